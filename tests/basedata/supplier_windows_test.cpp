/*
 * Drives the supplier list, its editor and query, the supplier picker and the hub window that
 * opens the picker. Callbacks are registered from the innermost window outwards where a click in
 * one window opens the next, since the inner callback must be in place by then. A choice or a
 * saved name travels back from the editor through the picker to the hub's box, or to the caller of
 * PickSupplier. The database is checked as well, because adding a supplier with an opening payable
 * also creates a numbered document.
 */
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "app/wolapreview.h"
#include "basedata/ghscxform.h"
#include "basedata/ghsszform.h"
#include "basedata/ghsszsform.h"
#include "basedata/gysglform.h"
#include "basedata/suppliers.h"
#include "basedata/xzghsform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetmodel.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/pageview.h"
#include "shopwindows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SupplierWindows : public WindowsFixture {
protected:
    // Writes the row directly with a payable of 0, so no opening document or payment number arises
    // as it would through the editor.
    void supplier(const QString& name, const QString& contact = {}, const QString& phone = {},
                  const QString& address = {})
    {
        shop.conn().exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址],[我方应付金额]) "
                         "values(:n,:c,:p,:a,0)",
                         {{"n", name}, {"c", contact}, {"p", phone}, {"a", address}});
    }
};

// Reads by row index without moving the current row, so a test can check the whole list and then
// still ask which row is current.
QStringList column(db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, name).toString();
    return out;
}

QList<int> widths(ui::DBGrid* grid, int columns)
{
    QList<int> out;
    for (int i = 0; i < columns; ++i) out << (grid->isColumnHidden(i) ? 0 : grid->columnWidth(i));
    return out;
}

} // namespace

TEST_F(SupplierWindows, CommandsNeedTheirRight)
{
    // This operator lacks all three rights, and each command has its own refusal, listed in the
    // order of the calls.
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N40"));
    EXPECT_FALSE(app::runCommand("N35"));
    EXPECT_FALSE(app::runCommand("N36"));
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行供货商设置！", "对不起，您无权进行供货商管理！",
                                         "对不起，您无权进行业务员管理！"}));
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

TEST_F(SupplierWindows, ListAddsWithAnOpeningPayableChangesWithoutAndProtectsTheDefault)
{
    // Taken while the editor shows the opening payable and compared in the later change, where
    // that part is hidden.
    int addHeight = 0;
    hook.onModal<TghsszForm>([&](TghsszForm* f) {
        EXPECT_EQ(f->windowTitle(), "供货商信息");
        EXPECT_EQ(widths(f->DBGrid1, 8), QList<int>({0, 120, 80, 100, 100, 150, 180, 0}));

        hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
            EXPECT_TRUE(e->CurrencyEdit1->isVisible());
            EXPECT_TRUE(e->Label6->isVisible());
            EXPECT_TRUE(e->Label7->isVisible());
            EXPECT_FALSE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->CallerMode, basedata::SupplierEditorCaller::SupplierList);
            EXPECT_EQ(e->CurrencyEdit1->value(), Money());
            addHeight = e->height();
            e->Edit1->setText(" 贝亲 ");
            e->Edit2->setText("李经理");
            e->Memo1->setPlainText("第一行\n第二行");
            e->CurrencyEdit1->setText("500");
            e->BitBtn1->click();
            EXPECT_FALSE(e->isVisible());
        });
        f->SpeedButton1->click();
        // The save posts its notice, and the list reads the new row only when events are
        // processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(column(f->list(), "供货商名称"), QStringList({"普通供货商", "贝亲"}));
        EXPECT_EQ(f->list()->field("供货商名称").asString(), "贝亲") << "the new supplier is the current row";
        // Row 1 is 贝亲, after the default supplier, and column 4 is the payable: the typed 500 is
        // shown with two decimals.
        EXPECT_EQ(f->DBGrid1->datasetModel()->cellText(1, 4), "500.00");

        hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
            EXPECT_EQ(e->Edit1->text(), "贝亲");
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->Memo1->toPlainText(), "第一行\n第二行");
            EXPECT_FALSE(e->CurrencyEdit1->isVisible());
            EXPECT_LT(e->height(), addHeight) << "the window shrinks without the opening payable";
            // The name cannot be changed, so the focus starts on the box after it.
            EXPECT_EQ(e->focusWidget(), e->Edit2);
            e->Edit2->setText("王经理");
            e->BitBtn1->click();
        });
        f->DBGrid1DblClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->list()->field("联系人").asString(), "王经理");

        ASSERT_TRUE(f->list()->locate("供货商名称", "普通供货商"));
        f->SpeedButton3->click();
        ASSERT_EQ(hook.messages.size(), 1u);
        EXPECT_EQ(hook.messages[0].text, "普通供货商为系统默认名称，不能删除！");
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
        ASSERT_TRUE(f->list()->locate("供货商名称", "贝亲"));
        // Serves the first click only. The second click falls back on the hook's default answer,
        // which goes through with the deletion.
        hook.answers = {ui::Answer::Cancel};
        f->SpeedButton3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该供货商信息？");
        EXPECT_EQ(count("select count(*) from [供货商]"), 2);
        f->SpeedButton3->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(column(f->list(), "供货商名称"), QStringList({"普通供货商"}));
    });
    EXPECT_TRUE(app::runCommand("N40"));
    EXPECT_FALSE(vekoralDMForm->ADODS_ghs->isOpen());
    EXPECT_EQ(count("select count(*) from [单据汇总] where [客户名称]='贝亲'"), 0) << "its opening went with it";
    // Deleting the supplier removes its opening document but leaves the number registered, so a
    // later payment cannot receive the same number.
    EXPECT_EQ(count("select count(*) from [供货商付款单号]"), 1);
}

TEST_F(SupplierWindows, QueryAndsItsBoxesAndThePrintCountsWhatIsListed)
{
    supplier("好孩子", "王经理", "0512-1", "昆山");
    // The quote and the percent sign are there for the queries below, which must treat both as
    // ordinary characters.
    supplier("贝亲", "李's", "021-9", "上海%路");
    supplier("好孩子二厂", "李四", "0512-2", "昆山");
    hook.onModal<TghsszForm>([&](TghsszForm* f) {
        auto query = [&](const QStringList& boxes) {
            hook.onModal<TghscxForm>([&](TghscxForm* q) {
                EXPECT_TRUE(q->Edit1->text().isEmpty());
                QLineEdit* edits[] = {q->Edit1, q->Edit2, q->Edit3, q->Edit4};
                for (int i = 0; i < boxes.size(); ++i) edits[i]->setText(boxes[i]);
                q->BitBtn1->click();
            });
            f->SpeedButton4->click();
            return column(f->list(), "供货商名称");
        };
        EXPECT_EQ(query({"好孩子", "", "", "昆山"}), QStringList({"好孩子", "好孩子二厂"}));
        // 好孩子 fits two suppliers and 李 fits 贝亲 and 好孩子二厂; only 好孩子二厂 meets both.
        EXPECT_EQ(query({"好孩子", "李"}), QStringList({"好孩子二厂"}));
        EXPECT_EQ(query({"", "'s", "", "%"}), QStringList({"贝亲"})) << "quote and % as typed";
        // An asterisk is no wildcard either: no name contains one, so the list is empty.
        EXPECT_EQ(query({"*"}), QStringList());
        // Leaves the two suppliers with 0512 numbers for the print. The filter is dropped only
        // after printing, so the preview must have kept its two rows when the list is back to
        // four.
        query({"", "", "0512"});
        f->SpeedButton6->click();
        f->SpeedButton5->click();
        EXPECT_EQ(f->list()->recordCount(), 4);
    });
    app::runCommand("N40");
    ASSERT_NE(TWolaPreview::lastPreview(), nullptr);
    const QStringList texts = TWolaPreview::lastPreview()->document().texts();
    // Positions 0 and 1 are the title and the time of printing, so the column headings begin at 2.
    EXPECT_EQ(texts.mid(2, 6), QStringList({"供货商名称", "联系人", "联系电话", "应付金额", "联系地址", "备注"}));
    EXPECT_TRUE(texts[1].startsWith("打印时间："));
    EXPECT_TRUE(texts.contains("记录数：2"));
    EXPECT_TRUE(texts.contains("好孩子二厂"));
    EXPECT_FALSE(texts.contains("贝亲"));
    EXPECT_TRUE(texts.contains("0.00"));
}

TEST_F(SupplierWindows, ThePickerSearchesAnyColumnAndHandsTheChoiceToTheHub)
{
    supplier("好孩子", "王经理", "0512-1", "昆山");
    supplier("贝亲", "李's", "021-9", "上海%路");
    // Runs inside the hub's click on BitBtn2 below, so it has to be registered before the hub
    // opens.
    hook.onModal<TxzghsForm>([&](TxzghsForm* x) {
        EXPECT_EQ(x->CallerMode, TxzghsForm::Caller::SupplierHub);
        EXPECT_EQ(widths(x->DBGrid1, 5), QList<int>({0, 120, 100, 100, 168}));
        // The list follows the text at once, without a button. The three searches hit the contact,
        // the phone and the address in turn, and the last one also needs its outer spaces ignored.
        x->Edit1->setText("'s");
        EXPECT_EQ(column(vekoralDMForm->ADODS_xzghs, "供货商名称"), QStringList({"贝亲"}));
        x->Edit1->setText("0512");
        EXPECT_EQ(column(vekoralDMForm->ADODS_xzghs, "供货商名称"), QStringList({"好孩子"}));
        x->Edit1->setText(" 上海% ");
        EXPECT_EQ(column(vekoralDMForm->ADODS_xzghs, "供货商名称"), QStringList({"贝亲"}));
        // Chooses the current row, which is 贝亲, the only one the last search left.
        x->BitBtn3->click();
    });
    hook.onModal<TgysglForm>([&](TgysglForm* g) {
        g->BitBtn2->click();
        EXPECT_EQ(g->Edit1->text(), "贝亲");
        EXPECT_EQ(g->Label9->text(), "贝亲");
        EXPECT_EQ(g->Label12->text(), "上海%路");
    });
    app::runCommand("N35");
    // The dataset is shared, so a search left on it would still restrict the next picker.
    EXPECT_FALSE(vekoralDMForm->ADODS_xzghs->isOpen());
    EXPECT_FALSE(vekoralDMForm->ADODS_xzghs->isFiltered());
}

TEST_F(SupplierWindows, TheEditorOpenedFromThePickerHandsTheSavedNameOver)
{
    supplier("好孩子", "王经理");
    struct Case {
        const char* what;
        TxzghsForm::Caller mode;
        bool change;
        QString name;           // typed into the editor (adding)
        QString hubShows;       // the hub's box afterwards
    };
    const Case cases[] = {
        {"added for the hub", TxzghsForm::Caller::SupplierHub, false, "贝亲", "贝亲"},
        {"changed for the hub", TxzghsForm::Caller::SupplierHub, true, "", "好孩子"},
        {"added for a window not built: nothing is written", TxzghsForm::Caller::AccountsSecond, false, "爱婴", ""},
    };
    for (const Case& c : cases) {
        hook.modalsShown.clear();
        // Stays empty in the hub cases, where the name arrives in the hub's own box; only the
        // direct call to PickSupplier fills it.
        std::optional<QString> handed;
        hook.onModal<TxzghsForm>([&](TxzghsForm* x) {
            hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
                EXPECT_EQ(e->CallerMode, basedata::supplierEditorCallerFor(c.mode)) << c.what;
                // The editor's caller values lie one above the picker's, because the editor has a
                // caller of its own in front. A value inserted in one enumeration alone would
                // break the conversion.
                EXPECT_EQ(int(e->CallerMode), int(c.mode) + 1) << c.what;
                if (c.change) {
                    EXPECT_EQ(e->Edit2->text(), "王经理") << c.what;
                    EXPECT_FALSE(e->CurrencyEdit1->isVisible()) << c.what;
                    e->Edit3->setText("0512");
                } else {
                    EXPECT_TRUE(e->CurrencyEdit1->isVisible()) << c.what;
                    e->Edit1->setText(c.name);
                }
                e->BitBtn1->click();
                EXPECT_FALSE(e->isVisible()) << c.what;
                // The picker is already hidden while the editor's callback is still running, as a
                // saved supplier counts as chosen.
                EXPECT_FALSE(x->isVisible()) << c.what << ": the picker closes with the editor";
            });
            if (c.change) {
                ASSERT_TRUE(vekoralDMForm->ADODS_xzghs->locate("供货商名称", "好孩子"));
                x->BitBtn2->click();
            } else {
                x->BitBtn1->click();
            }
        });
        hook.onModal<TgysglForm>([&](TgysglForm* g) {
            // Only the hub has a button for its own mode. The other mode calls PickSupplier from
            // within the open hub, so the next check can show that the hub's box was left alone.
            if (c.mode == TxzghsForm::Caller::SupplierHub) g->BitBtn2->click();
            else handed = basedata::PickSupplier(c.mode);
            EXPECT_EQ(g->Edit1->text(), c.hubShows) << c.what;
        });
        app::runCommand("N35");
        // The names are in the order of opening, and each window appears once: saving does not
        // bring the picker up a second time.
        EXPECT_EQ(hook.modalsShown, QStringList({"TgysglForm", "TxzghsForm", "TghsszsForm"})) << c.what;
        if (c.mode != TxzghsForm::Caller::SupplierHub) {
            EXPECT_EQ(handed.value_or(""), c.name) << c.what;
        }
    }
    // 爱婴 is saved too, although no window takes the name over.
    EXPECT_EQ(count("select count(*) from [供货商] where [供货商名称] in ('贝亲','爱婴')"), 2);
    EXPECT_EQ(count("select count(*) from [供货商] where [供货商名称]='好孩子' and [联系电话]='0512'"), 1);
    EXPECT_FALSE(TxzghsForm::hasTarget(TxzghsForm::Caller::AccountsSecond));
}

TEST_F(SupplierWindows, TheEditorAndThePickerAreWorkedFromTheKeyboard)
{
    bool stayedOpen = false;
    hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
        // Looks up the focused widget at each press. Enter cannot be used to leave the memo,
        // because there it begins a new line.
        auto tab = [e] { QTest::keyClick(e->focusWidget(), Qt::Key_Tab); };
        // The leading Enter leaves the name empty on purpose. The next three Enters lead on to the
        // memo, and the one after "line one" is part of its text.
        operatorTypes(e, "\nLi\n021\nShanghai\nline one\nline two");
        EXPECT_EQ(e->Memo1->toPlainText(), "line one\nline two") << "Enter writes a new line in the memo";
        tab();
        EXPECT_EQ(e->focusWidget(), e->CurrencyEdit1);
        // Enter in the amount box saves. The empty name is refused, the editor stays and the focus
        // returns to the name box.
        operatorTypes(e, "-20.5\n");
        stayedOpen = e->isVisible();
        EXPECT_EQ(hook.lastText(), "供货商名称不能为空！");
        EXPECT_EQ(e->focusWidget(), e->Edit1);
        // Only the name is typed again; the Enters pass over the other boxes, which must have kept
        // their contents for the counts below.
        operatorTypes(e, "Pigeon\n\n\n\n");
        tab();
        operatorTypes(e, "\n");
    });
    basedata::OpenSupplierEditorForAdd(basedata::SupplierEditorCaller::SupplierList);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(count("select count(*) from [供货商] where [供货商名称]='Pigeon' and [联系地址]='Shanghai' and "
                    "[我方应付金额]=-20.5"),
              1);
    // The opening document carries the same sign as the payable, so a credit of 20.5 is recorded
    // as -20.5.
    EXPECT_EQ(count("select count(*) from [单据汇总] where [客户名称]='Pigeon' and [欠款金额]=-20.5"), 1);

    supplier("Pigeon Two");
    QString chosen;
    hook.onModal<TxzghsForm>([&](TxzghsForm* x) {
        EXPECT_EQ(x->focusWidget(), x->Edit1);
        // The search ignores case: pigeon finds both Pigeon and Pigeon Two.
        operatorTypes(x, "pigeon\n");
        EXPECT_EQ(x->focusWidget(), x->DBGrid1) << "Enter goes from the search to the list";
        // Moves from Pigeon to Pigeon Two, so the Enter that follows must take the row reached in
        // the grid and not the first match.
        QTest::keyClick(x->DBGrid1, Qt::Key_Down);
        operatorTypes(x, "\n");
        chosen = x->Chosen;
    });
    EXPECT_EQ(basedata::PickSupplier(TxzghsForm::Caller::PurchaseReceipt).value_or(""), "Pigeon Two");
}
