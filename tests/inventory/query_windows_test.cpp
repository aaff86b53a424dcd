/*
 * Checks the query page of the loss and overflow window against documents posted by the fixture. A
 * query takes one kind and a date range and fills three views: documents with the lines of the
 * current one, sums per goods with the documents behind the current goods, and single lines. Radio
 * buttons choose the view, and printing follows the current row of the chosen view. The test
 * drives the page from inside the modal window, which it opens twice to see what a new opening
 * starts with.
 */
#include "app/runcommand.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyquerypage.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

using inventory::LossKind;
using inventory::LossQueryPage;

namespace {

struct LossQuery : ::testing::Test {
    InventoryShop s;
    LossQuery()
    {
        s.goods("1001", 10, 2);
        s.goods("1002", 10, 3);
        // Two losses of 1001 in May, the second on the range's last day; one in April; one overflow.
        post(LossKind::Loss, QDate(2024, 5, 6), {lossLine("1001", 2), lossLine("1002", 1)});
        post(LossKind::Loss, QDate(2024, 5, 31), {lossLine("1001", 1.5, "再破")});
        // Outside May: if the range let it in, the sum for 1001 would be 12.5 instead of 3.5.
        post(LossKind::Loss, QDate(2024, 4, 30), {lossLine("1001", 9)});
        post(LossKind::Overflow, QDate(2024, 5, 10), {lossLine("1002", 4)});
    }
    void TearDown() override { TWolaPreview::closeAll(); }
    void post(LossKind kind, const QDate& date, QList<basedata::DocumentLine> lines)
    {
        inventory::LossDocument d = lossDocument(kind, lines);
        d.date = date;
        inventory::PostLossOverflowDocument(d);
    }
    // The page of the window as the command opens it, ranged over May.
    void onPage(const std::function<void(LossQueryPage*)>& step)
    {
        // Registered before the command, since runCommand does not return while the modal window
        // is open. The callback holds step by reference, which works because it runs before onPage
        // returns.
        s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
            f->PageControl1->setCurrentIndex(1);
            LossQueryPage* q = f->QueryPage;
            // Setting the dates loads nothing by itself; a step has to click BitBtn2 or change the
            // kind.
            q->DateEdit2->setDate(QDate(2024, 5, 1));
            q->DateEdit3->setDate(QDate(2024, 5, 31));
            step(q);
            f->close();
        });
        app::runCommand("N23");
    }
};

} // namespace

TEST_F(LossQuery, QueryFillsTheThreeViewsOfTheKindOverTheRange)
{
    onPage([&](LossQueryPage* q) {
        EXPECT_EQ(q->pages()->currentIndex(), 0);
        EXPECT_EQ(q->Label10->text(), "报损时间：");
        EXPECT_EQ(q->DBGrid2->dataset()->recordCount(), 0);   // nothing until 查询
        q->BitBtn2->click();
        // Newest first, and the first row becomes the current one: the label and the line of 1.5
        // below belong to BS2405310001.
        EXPECT_EQ(column(q->DBGrid2->dataset(), "报损单号"), (QStringList{"BS2405310001", "BS2405060001"}));
        EXPECT_EQ(q->Label9->text(), "BS2405310001");
        EXPECT_EQ(column(q->DBGrid3->dataset(), "数量"), QStringList{"1.5"});
        EXPECT_TRUE(q->DBGrid3->isColumnHidden(0));
        // 1001 sums to 2 + 1.5 = 3.5 and 1002 to 1. The first goods is current, so DBGrid5 lists
        // the two documents that hold 1001.
        EXPECT_EQ(column(q->DBGrid4->dataset(), "报损数量"), (QStringList{"3.5", "1"}));
        EXPECT_EQ(q->Label15->text(), "商品1001");
        EXPECT_EQ(column(q->DBGrid5->dataset(), "报损单号"), (QStringList{"BS2405310001", "BS2405060001"}));
        EXPECT_EQ(column(q->DBGrid6->dataset(), "商品编号"), (QStringList{"1001", "1001", "1002"}));
        EXPECT_EQ(q->DBGrid6->columnWidth(8), 200);

        // 查看单据 from the summary's goods lines prints the whole document.
        q->RadioButton2->click();
        // Rows count from 0, so this is the second, BS2405060001. The view lists it for its 1001
        // line, but the page must show 1002 as well.
        q->DBGrid5->dataset()->moveTo(1);
        q->SpeedButton3->click();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        expectLabels(page, {{"QRLabel1", "商品报损单"}, {"QRLabel6", "BS2405060001"}, {"QRLabel7", "破损"}}, "summary");
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1001", "1002"}));
        TWolaPreview::closeAll();

        // The other kind relabels the range and queries at once.
        q->ComboBox4->setCurrentIndex(1);
        EXPECT_EQ(q->Label10->text(), "报溢时间：");
        EXPECT_EQ(column(q->DBGrid2->dataset(), "报溢单号"), QStringList{"BY2405100001"});
        EXPECT_EQ(column(q->DBGrid4->dataset(), "报溢数量"), QStringList{"4"});
        // Switches to the single lines, so the print now starts from the current row of DBGrid6,
        // the one overflow line.
        q->RadioButton3->click();
        q->SpeedButton3->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "商品报溢单"}, {"QRLabel6", "BY2405100001"}},
                     "overflow lines");

        // A range without documents: empty views and captions.
        q->DateEdit2->setDate(QDate(2023, 1, 1));
        q->DateEdit3->setDate(QDate(2023, 1, 31));
        // The new dates take effect with this click. The two labels must be cleared along with the
        // grids, or they would go on naming rows of the earlier query.
        q->BitBtn2->click();
        EXPECT_EQ(q->DBGrid2->dataset()->recordCount(), 0);
        EXPECT_EQ(q->DBGrid4->dataset()->recordCount(), 0);
        EXPECT_TRUE(q->Label9->text().isEmpty());
        EXPECT_TRUE(q->Label15->text().isEmpty());
    });
    // The next opening is a loss query again, empty.
    onPage([&](LossQueryPage* q) {
        // The first opening ended on overflows in the line view; neither choice may carry over.
        EXPECT_EQ(q->ComboBox4->currentIndex(), 0);
        EXPECT_EQ(q->Label10->text(), "报损时间：");
        EXPECT_TRUE(q->RadioButton1->isChecked());
        EXPECT_EQ(q->DBGrid2->dataset()->recordCount(), 0);
        // Even before a query the empty dataset has its fields, with the loss number first.
        EXPECT_EQ(q->DBGrid2->dataset()->fieldIndex("报损单号"), 0);
    });
}
