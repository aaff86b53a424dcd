/*
 * Drives a small HubForm subclass through the two ways a hub is brought up to date: change notices
 * from vekoralDMForm, and being shown for a subject. SampleHub builds a documents grid and a lines
 * grid over fixed SQL and counts its loads and figure refreshes, which the tests compare with the
 * notices and subjects they sent. A TestShop is created before the hub, whose constructor takes
 * its datasets from vekoralDMForm.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/hubform.h"
#include "platform/ui/listreopener.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const char* DocumentsSql = "select 'D1' as [单据号] union all select 'D2'";
// D1 has one line and D2 has two, so the record count tells which document the lines list is
// showing.
const char* LinesSql = "select [单据号], [商品] from (select 'D1' as [单据号], 'a' as [商品] union all "
                       "select 'D2', 'b' union all select 'D2', 'c') where [单据号]=:djh";

// A hub of one documents list and its lines, counting its loads and figures.
class SampleHub : public ui::HubForm {
    Q_OBJECT
public:
    SampleHub()
    {
        picker = new QPushButton("查询", this);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(subjectRow("名称：", "请点击查询按钮", {picker}));
        documents = vekoralDMForm->dataset("hubDocuments", DocumentsSql);
        lines = vekoralDMForm->dataset("hubLines", LinesSql);
        // This panel names a table and a key column and gets a reopener; the lines panel names
        // neither, and reopener() returns null for it.
        grid = addPanel(this, "DBGrid1", documents, {"单据汇总"}, "单据号");
        layout->addWidget(grid);
        layout->addWidget(addPanel(this, "DBGrid2", lines));
        pairDocumentsAndLines(grid, "单据号", lines, "djh");
        setFigureTables({"单据汇总", "供货商"});
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &SampleHub::tablesChanged);
    }
    void prepare() override
    {
        documents->open();
        // The lines list starts open but empty; it fills when a document's number is bound to djh.
        reopenWith(lines, "djh", NoRows);
    }
    using HubForm::reopener;
    using HubForm::showSubject;
    using HubForm::subjectBox;

    QPushButton* picker;
    ui::DBGrid* grid;
    db::Dataset* documents;
    db::Dataset* lines;
    QStringList loads;
    int figures = 0;

protected:
    // Keeps every subject in order, repeats included, so a load skipped for an unchanged subject
    // would show.
    void loadSubject() override { loads << subject(); }
    void refreshFigures() override { ++figures; }
};

} // namespace

#include "hubform_test.moc"

TEST(HubForm, NoticesReachThePanelsAndTheFiguresOncePerBurstAndOnlyWhileShown)
{
    TestShop shop;
    SampleHub hub;
    hub.prepare();
    int reopenings = 0;
    QObject::connect(hub.reopener(hub.documents), &ui::ListReopener::reopened, [&] { ++reopenings; });
    EXPECT_EQ(hub.reopener(hub.lines), nullptr);

    // Closed, the hub lets other windows' lists be.
    announce({"单据汇总"});
    EXPECT_EQ(reopenings, 0);
    EXPECT_EQ(hub.figures, 0);

    hub.show();
    // Three notices with no event handled in between make one burst. Two of them name the
    // documents table and all three name a figure table, yet one reopening and one refresh are
    // expected.
    emit vekoralDMForm->tablesChanged({"单据汇总"});
    emit vekoralDMForm->tablesChanged({"供货商"});
    emit vekoralDMForm->tablesChanged({"单据汇总", "单据明细"});
    EXPECT_EQ(hub.figures, 0) << "the figures wait for the writer to be done";
    QCoreApplication::processEvents();
    EXPECT_EQ(reopenings, 1);
    EXPECT_EQ(hub.figures, 1);

    // This table is not among the figure tables, so nothing moves. The next one is, but it doesn't
    // belong to the documents list, so reopenings stays at 1.
    announce({"单据明细"});
    EXPECT_EQ(hub.figures, 1);
    announce({"供货商"});
    EXPECT_EQ(hub.figures, 2);
    EXPECT_EQ(reopenings, 1);
}

TEST(HubForm, TheSubjectIsLoadedAtEachHandingOverAndAClickedDocumentShowsItsLines)
{
    TestShop shop;
    ScriptedHook hook;
    SampleHub hub;
    // The handler has to be set before prepareAndShow(), because the checks run while the hub is
    // shown modally.
    hook.onModal<SampleHub>([&](SampleHub* h) {
        EXPECT_EQ(h->focusWidget(), h->picker);
        EXPECT_TRUE(h->subjectBox()->isReadOnly());
        h->showSubject("甲");
        h->showSubject("甲");
        h->showSubject("乙");
        EXPECT_EQ(h->loads, QStringList({"甲", "甲", "乙"}));

        EXPECT_EQ(h->lines->recordCount(), 0);
        // Row 1 is D2 with two lines; going back to row 0 proves that the lines are replaced, not
        // added to.
        h->documents->moveTo(1);
        h->showCurrentDocumentLines();
        EXPECT_EQ(h->lines->recordCount(), 2);
        h->documents->moveTo(0);
        h->showCurrentDocumentLines();
        ASSERT_EQ(h->lines->recordCount(), 1);
        EXPECT_EQ(h->lines->field("商品").asString(), "a");
        h->reject();
    });
    hub.prepareAndShow();
    EXPECT_EQ(hook.modalsShown, QStringList({"SampleHub"}));
    // Closing closes every panel's list.
    EXPECT_FALSE(hub.documents->isOpen());
    EXPECT_FALSE(hub.lines->isOpen());
}
