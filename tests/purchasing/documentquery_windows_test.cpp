/*
 * Checks the receipt query window and the purchase return query page: what they find, sum, print
 * and hand on. The fixture posts four receipts and keeps the numbers it gets back, which serve as
 * expected results. A test then prepares the shared query window over May 2024, sets a search
 * text, runs the query and reads the datasets behind the grids. To act on another row it moves the
 * dataset and, where a click matters, emits the grid's signal itself. The return tests store
 * negative documents directly and use a page that stands alone, with no return window around it.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "purchaseshop.h"
#include "purchasing/cgdjcxform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/cgthquerypage.h"
#include "purchasing/receipt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

const QDate May(int day) { return QDate(2024, 5, day); }

// Receipts of May 2024: two of 宏达婴童 (one from 二仓库 by 王五), one of a
// supplier whose name holds a quote, "*" and "%", and one of April outside the range.
struct DocumentQuery : ::testing::Test {
    PurchaseShop s;
    // Numbers given out by the posting. They carry the document's date, so from the newest down
    // they run 31, 10 and 2 May, although hongda2 was posted before odd.
    QString hongda1, hongda2, odd, april;

    DocumentQuery()
    {
        s.exec("insert into [仓库] ([仓库名称]) values ('二仓库')");
        for (const char* name : {"宏达婴童", "乐'乐*玩%具"}) s.supplier(QString::fromUtf8(name));
        s.goods("1001");
        // 7 in stock, to which the receipts add 1 and 4, so the summary later shows 12.
        s.goods("1002", 7);
        // 2 × 5 + 1 × 3 = 13 here and 4 × 2.5 = 10 for hongda2 make the 23.00 that the printed
        // lists total for this supplier in May.
        hongda1 = receipt("宏达婴童", May(2), {purchaseLine("1001", 2, "5"), purchaseLine("1002", 1, "3")});
        hongda2 = receipt("宏达婴童", May(31), {purchaseLine("1002", 4, "2.5")}, "二仓库", "王五");
        odd = receipt("乐'乐*玩%具", May(10), {purchaseLine("1001", 1, "6")});
        // One day before the range, so the May lists leave it out; it turns up when the find
        // dialog searches from 1 April.
        april = receipt("宏达婴童", QDate(2024, 4, 30), {purchaseLine("1001", 9, "1")});
    }
    // A preview left open could be taken by lastPreview for one of the next test's own.
    void TearDown() override { TWolaPreview::closeAll(); }

    // Goes through the real posting, so the stock changes as well, and returns the new number. The
    // due amount is summed from the lines and paid in full, which leaves no debt.
    QString receipt(const QString& supplier, const QDate& date, QList<basedata::DocumentLine> lines,
                    const QString& warehouse = "主仓库", const QString& operatorName = "超级用户")
    {
        purchasing::PurchaseReceipt r;
        r.party = supplier;
        r.warehouse = warehouse;
        r.handler = "张三";
        r.operatorName = operatorName;
        r.date = date;
        r.lines = lines;
        for (const auto& l : lines) r.due += l.amount;
        r.paid = r.due;
        return purchasing::PostPurchaseReceipt(r);
    }

    // The query prepared as N13 prepares it, over May, searching `text`.
    TcgdjcxForm* query(const QString& text)
    {
        // The tests share one window, so it is prepared anew before dates and text are set, and
        // what an earlier search left does not carry over. BitBtn2 then fills the lists.
        TcgdjcxForm* f = cgdjcxForm;
        f->prepare(TcgdjcxForm::Caller::MainWindow);
        f->DateEdit1->setDate(May(1));
        f->DateEdit2->setDate(May(31));
        f->Edit1->setText(text);
        f->BitBtn2->click();
        return f;
    }
    db::Dataset* list(ui::DBGrid* grid) { return grid->dataset(); }
};

} // namespace

TEST_F(DocumentQuery, N13NeedsItsRightAndOpensOnTheLastMonthWithEmptyLists)
{
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    int shown = 0;
    s.hook.onModal<TcgdjcxForm>([&](TcgdjcxForm* f) {
        ++shown;
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate().addDays(-30));
        EXPECT_EQ(f->DateEdit2->date(), QDate::currentDate());
        EXPECT_EQ(f->Edit1->text(), "");
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->CallerMode, TcgdjcxForm::Caller::MainWindow);
        // Open but empty: the lists are ready before the first query, yet show no rows until the
        // user asks for them.
        for (ui::DBGrid* g : {f->DBGrid1, f->DBGrid2, f->DBGrid3, f->DBGrid4, f->DBGrid5}) {
            EXPECT_TRUE(g->dataset()->isOpen()) << g->objectName().toStdString();
            EXPECT_TRUE(g->dataset()->isEmpty()) << g->objectName().toStdString();
        }
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(0)) << "the lines grid shows goods columns only";
        f->SpeedButton6->click();
    });
    EXPECT_FALSE(app::runCommand("N13"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行采购单据查询！");
    // The operator already has a row for this right, switched off, so an update is enough. The
    // next command reads it again.
    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='采购单据查询'");
    EXPECT_TRUE(app::runCommand("N13"));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(cgdjcxForm->DBGrid1->dataset()->isOpen()) << "closing closes the lists";
}

// Documents and lines match a part of the supplier's name or of the number; the summary wants the
// whole name or an empty text. So 宏达 finds two documents but leaves the summary empty.
TEST_F(DocumentQuery, TheSearchTextFindsPartiesAndNumbersLiterallyAndTheSummaryOnlyByTheWholeName)
{
    struct Case {
        QString text;
        QStringList documents;   // newest number first
        int lines;
        QStringList summary;     // goods, by number
    };
    // hongda1 has two lines and the others one each, 4 in all. Taken as wildcards, * and % would
    // find all three documents instead of odd alone, and 乐乐 shows that the signs between the
    // characters are not skipped.
    const Case cases[] = {
        {"", {hongda2, odd, hongda1}, 4, {"1001", "1002"}},
        {"宏达", {hongda2, hongda1}, 3, {}},
        {"宏达婴童", {hongda2, hongda1}, 3, {"1001", "1002"}},
        {"'", {odd}, 1, {}},
        {"*", {odd}, 1, {}},
        {"%", {odd}, 1, {}},
        {"乐'乐*玩%具", {odd}, 1, {"1001"}},
        {hongda2.left(6), {hongda2, odd, hongda1}, 4, {}},   // the prefix with the year and month
        {hongda2.left(8), {hongda2}, 1, {}},
        {"乐乐", {}, 0, {}},
    };
    for (const Case& c : cases) {
        TcgdjcxForm* f = query(c.text);
        const std::string what = c.text.toStdString();
        EXPECT_EQ(column(list(f->DBGrid1), "单据号"), c.documents) << what;
        EXPECT_EQ(list(f->DBGrid5)->recordCount(), c.lines) << what;
        EXPECT_EQ(column(list(f->DBGrid3), "商品编号"), c.summary) << what;
        // An empty string when no document is expected. The labels then have to be empty too, not
        // left over from the search before.
        const QString first = c.documents.value(0);
        EXPECT_EQ(f->Label4->text(),
                  first.isEmpty() ? QString() : first + "    " + list(f->DBGrid1)->field("供货商名称").asString())
            << what;
        // Each row of the lines grid has to belong to the first document. How many rows there are
        // is taken from the grid itself, so this checks the number and not the count.
        EXPECT_EQ(column(list(f->DBGrid2), "单据号"),
                  first.isEmpty() ? QStringList() : QStringList(list(f->DBGrid2)->recordCount(), first))
            << what;
        EXPECT_EQ(f->Label6->text(), c.summary.isEmpty() ? QString() : "商品" + c.summary.first()) << what;
    }
}

TEST_F(DocumentQuery, TheSummarySumsAndDrillsDownWhileTheViewsSwitchWithoutQuerying)
{
    TcgdjcxForm* f = query("宏达婴童");
    db::Dataset* summary = list(f->DBGrid3);
    ASSERT_TRUE(summary->locate("商品编号", "1002"));
    // 1 piece for 3 in hongda1 and 4 for 10 in hongda2 give 5 pieces and 13. The stock is the
    // present one, 7 + 5 = 12, and not a sum over the range.
    EXPECT_EQ(summary->field("数量").asFloat(), 5);
    EXPECT_EQ(summary->field("总金额").asMoney(), yuan("13"));
    EXPECT_EQ(summary->field("库存数量").asFloat(), 12) << "the stock now";
    // Sent by hand, since locate moves the row without a click on the grid.
    emit f->DBGrid3->cellClicked(summary->recNo(), 0);
    EXPECT_EQ(f->Label6->text(), "商品1002");
    EXPECT_EQ(column(list(f->DBGrid4), "单据号"), (QStringList{hongda2, hongda1}));

    // A receipt of another supplier of the same goods: kept out while the summary is the supplier's.
    receipt("乐'乐*玩%具", May(20), {purchaseLine("1002", 1, "1")});
    emit f->DBGrid3->cellClicked(summary->recNo(), 0);
    EXPECT_EQ(list(f->DBGrid4)->recordCount(), 2);

    // The documents' lines follow the clicked document.
    list(f->DBGrid1)->moveTo(1);
    // Row 1 is the second document, hongda1, because the list runs from the newest number down.
    emit f->DBGrid1->cellClicked(1, 0);
    EXPECT_EQ(f->Label4->text(), hongda1 + "    宏达婴童");
    EXPECT_EQ(column(list(f->DBGrid2), "商品编号"), (QStringList{"1001", "1002"}));

    // Money sums exactly: 0.1 + 0.2 is 0.3, not a double's near miss.
    s.goods("1003");
    receipt("宏达婴童", May(3), {purchaseLine("1003", 1, "0.1"), purchaseLine("1003", 1, "0.2")});
    f = query("宏达婴童");
    ASSERT_TRUE(list(f->DBGrid3)->locate("商品编号", "1003"));
    // The text is compared because adding 0.1 and 0.2 as doubles gives 0.30000000000000004, which
    // a comparison with a tolerance would let pass.
    EXPECT_EQ(db::displayText(list(f->DBGrid3)->field("总金额").value()), "0.3");
    f = query("");   // every supplier again

    f->RadioButton3->click();
    EXPECT_EQ(f->PageControl1->currentIndex(), 2);
    // Posted after the last query, so it has to stay unseen. That query found the fixture's 4 May
    // lines, 1 of 20 May and 2 of 3 May, 7 in all; a fresh one would count 8.
    receipt("宏达婴童", May(4), {purchaseLine("1001", 1, "1")});
    f->RadioButton1->click();
    f->RadioButton3->click();
    EXPECT_EQ(list(f->DBGrid5)->recordCount(), 7) << "switching shows the last query's rows";
}

TEST_F(DocumentQuery, TheListPrintsTakeTheViewsListAsShownWithTheRangeAndTheCount)
{
    struct Case {
        // A function and not a button, because the table is built before the window is fetched.
        // The lambdas capture nothing and so convert to plain function pointers.
        QRadioButton* (*radio)(TcgdjcxForm*);
        const char* title;
        const char* count;
        const char* firstField;
        QStringList firstCells;
        Labels more;
    };
    // The supplier has 2 documents, 2 goods and 3 lines in May. The record count on each print has
    // to equal its number of cells, and all three lists total the same 23.00.
    const Case cases[] = {
        {[](TcgdjcxForm* f) { return f->RadioButton1; }, "采购进货单据汇总表", "QRLabel14", "QRDBText2",
         {"宏达婴童", "宏达婴童"}, {{"sum5", "23.00"}}},
        {[](TcgdjcxForm* f) { return f->RadioButton2; }, "采购进货商品汇总表", "QRLabel12", "QRDBText1",
         {"1001", "1002"}, {{"sum7", "23.00"}}},
        {[](TcgdjcxForm* f) { return f->RadioButton3; }, "采购进货商品明细表", "QRLabel13", "QRDBText1",
         {"2024-05-31", "2024-05-02", "2024-05-02"}, {{"QRLabel5", "进货单号"}, {"sum9", "23.00"}}},
    };
    for (const Case& c : cases) {
        TcgdjcxForm* f = query("宏达婴童");
        // The chosen view decides which of the lists SpeedButton3 prints.
        c.radio(f)->click();
        TWolaPreview::closeAll();
        f->SpeedButton3->click();
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        expectLabels(p, {{"QRLabel1", c.title}, {"QRLabel2", "查询日期：2024-05-01至2024-05-31"},
                         {c.count, QString("记录数：%1").arg(c.firstCells.size())}}, c.title);
        expectLabels(p, c.more, c.title);
        // Only the start can be compared, since the time of printing follows it.
        EXPECT_TRUE(p.find("QRLabel3")->text.startsWith("打印时间：")) << c.title;
        EXPECT_EQ(cells(p, c.firstField), c.firstCells) << c.title;
    }
}

TEST_F(DocumentQuery, ReprintsTakeTheSelectedViewsRowOrTheClickedGridAndNothingFromAnEmptyList)
{
    TcgdjcxForm* f = query("");
    // Gives the number on the latest preview, or an empty string if none is open. It closes them
    // all, so an empty result later means that the last click printed nothing.
    auto printed = [] {
        const TWolaPreview* p = TWolaPreview::lastPreview();
        const QString number = p ? firstPage(p).find("QRLabel23")->text : QString();
        TWolaPreview::closeAll();
        return number;
    };
    f->SpeedButton2->click();
    EXPECT_EQ(printed(), hongda2);
    // 1001 is in hongda1 and in odd. The newer one, odd of 10 May, stands first and is what the
    // goods view reprints.
    emit f->DBGrid3->cellClicked(0, 0);   // goods 1001: newest receipt of it first
    f->RadioButton2->click();
    f->SpeedButton2->click();
    EXPECT_EQ(printed(), odd);
    // The last row belongs to the oldest receipt, hongda1. The signal below names row 0, yet the
    // reprint takes the dataset's current row, and it does so although the goods view is selected.
    list(f->DBGrid5)->last();
    emit f->DBGrid5->cellDoubleClicked(0, 0);   // whatever view is chosen
    EXPECT_EQ(printed(), hongda1);

    f = query("没有的");
    // Each view takes its number from a list of its own, so each has to cope with an empty one.
    for (QRadioButton* r : {f->RadioButton1, f->RadioButton2, f->RadioButton3}) {
        r->click();
        f->SpeedButton2->click();
        EXPECT_EQ(printed(), "");
    }
}

TEST_F(DocumentQuery, TheFindDialogAndsItsCriteriaOverItsOwnDatesAndLeavesTheWindowsDates)
{
    struct Case {
        const char* supplier;
        const char* warehouse;   // nullptr: 所有仓库
        const char* operatorName;
        QStringList documents;
    };
    s.exec("insert into [操作人员] ([操作人员],[操作密码]) values ('王五','x')");
    // An empty supplier means all of them, and blanks around the text are dropped. The criteria
    // must hold together: 宏达 with 二仓库 gives hongda2, but adding 超级用户 gives nothing, because 王五
    // entered that receipt.
    const Case cases[] = {
        {"", nullptr, nullptr, {hongda2, odd, hongda1, april}},
        {" 宏达 ", nullptr, nullptr, {hongda2, hongda1, april}},
        {"宏达", "二仓库", nullptr, {hongda2}},
        {"宏达", nullptr, "超级用户", {hongda1, april}},
        {"*", "主仓库", "超级用户", {odd}},
        {"宏达", "二仓库", "超级用户", {}},
    };
    for (const Case& c : cases) {
        TcgdjcxForm* f = query("");
        s.hook.onModal<TcgthgjcxForm>([&](TcgthgjcxForm* d) {
            EXPECT_EQ(d->ComboBox1->itemText(0), "所有仓库");
            EXPECT_EQ(d->ComboBox2->itemText(0), "所有操作员");
            EXPECT_EQ(d->CallerMode, TcgthgjcxForm::Caller::DocumentQuery);
            d->Edit1->setText(c.supplier);
            if (c.warehouse) d->ComboBox1->setCurrentText(c.warehouse);
            if (c.operatorName) d->ComboBox2->setCurrentText(c.operatorName);
            d->DateEdit1->setDate(QDate(2024, 4, 1));
            d->DateEdit2->setDate(May(31));
            d->BitBtn1->click();
        });
        f->SpeedButton1->click();
        EXPECT_EQ(column(list(f->DBGrid1), "单据号"), c.documents) << c.supplier;
        EXPECT_EQ(f->DateEdit1->date(), May(1)) << "the window's dates stay";
        // The lines view keeps May's 4 lines; taking over the dialog's dates would add the April
        // line and make 5.
        EXPECT_EQ(list(f->DBGrid5)->recordCount(), 4) << "the other views stay";
        EXPECT_EQ(f->Label4->text().section(' ', 0, 0), c.documents.value(0));
    }
    // A later 查询 takes the window's dates again, without the dialog's criteria.
    cgdjcxForm->BitBtn2->click();
    EXPECT_EQ(list(cgdjcxForm->DBGrid1)->recordCount(), 3);
}

TEST_F(DocumentQuery, WholeReturnTakesTheSelectedViewsReceiptAndFromTheReturnWindowClosesTheQuery)
{
    TcgdjcxForm* f = query("");
    QStringList calls;
    f->SpeedButton4->click();   // nothing set: nothing happens
    // Puts a recorder in place of the real start of a return, so the test sees the number and mode
    // handed over and no window opens. The mode is 2 from the main window and 1 from the return
    // window.
    f->WholeReturn = [&](const QString& number, int mode) {
        calls << QString("%1/%2").arg(number).arg(mode);
        return true;
    };
    f->RadioButton3->click();
    // The last line belongs to hongda1, while the documents view stands on hongda2, so the result
    // shows which view was asked.
    list(f->DBGrid5)->last();
    f->SpeedButton4->click();
    EXPECT_EQ(calls, QStringList{hongda1 + "/2"});
    EXPECT_EQ(f->currentDocumentNumber(), hongda1);

    f = query("没有的");
    f->SpeedButton4->click();
    EXPECT_EQ(calls.size(), 1) << "an empty list starts nothing";

    // Only the start date is moved. The first row is again the newest receipt, hongda2, and its
    // whole return goes out with mode 1.
    s.hook.onModal<TcgdjcxForm>([&](TcgdjcxForm* q) {
        q->DateEdit1->setDate(May(1));
        q->BitBtn2->click();
        q->SpeedButton4->click();
    });
    purchasing::OpenPurchaseDocumentQuery(1);
    EXPECT_EQ(calls.last(), hongda2 + "/1");
    EXPECT_FALSE(cgdjcxForm->isVisible());
    EXPECT_FALSE(list(cgdjcxForm->DBGrid1)->isOpen());
    // The function refers to calls, a local of this test, while the window lives on, so it has to
    // be removed before the test ends.
    f->WholeReturn = nullptr;
}

// ---- the purchase return query ----

namespace {

// A return as the return posting stores it: amounts and lines negative.
void storeReturn(PurchaseShop& s, const QString& number, const QDate& date, const QString& supplier,
                 const QString& operatorName = "超级用户")
{
    // The due amount of -14.95 is the sum of the two lines, -10 and -4.95, and splits into -2.45
    // paid and -12.5 owed.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
           "[优惠金额],[经办人],[操作员],[备注],[退货],[业务类型],[单据说明],[单据类型],[客户对象]) values "
           "(:n,:d,'',:s,'主仓库',-14.95,-2.45,-12.5,0,'李四',:o,'',0,'采购退货','退货返还','退货单',1)",
           {{"n", number}, {"d", date.toString("yyyy-MM-dd")}, {"s", supplier}, {"o", operatorName}});
    // The price stays positive and the sign sits in quantity and amount: -1.5 × 3.3 = -4.95. 1002
    // comes before 1001, so stored order can be told from sorted order.
    for (const auto& [goods, q, price, amount] :
         {std::tuple{"1002", -2.0, 5.0, -10.0}, std::tuple{"1001", -1.5, 3.3, -4.95}})
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
               "values (:n,:b,'退回的',:p,1,:q,:t)",
               {{"n", number}, {"b", goods}, {"p", price}, {"q", q}, {"t", amount}});
}

} // namespace

// Every list, the sums and the reprint have to turn the stored sign; one that missed it would show
// -14.95 where 14.95 is expected.
TEST_F(DocumentQuery, TheReturnQueryTurnsTheSignsBackAndSearchesAsTheReceiptsDo)
{
    storeReturn(s, "CT2405310001", May(31), "宏达婴童");
    storeReturn(s, "CT2405100001", May(10), "乐'乐*玩%具");
    purchasing::ReturnQueryPage page;
    page.prepare();
    EXPECT_TRUE(page.DBGrid2->dataset()->isOpen() && page.DBGrid2->dataset()->isEmpty());
    EXPECT_TRUE(page.DBGrid3->isColumnHidden(6)) << "the discount rate";
    // The box names are one off from the receipt query: here DateEdit2 is the start and DateEdit3
    // the end of the range.
    page.DateEdit2->setDate(May(1));
    page.DateEdit3->setDate(May(31));
    page.BitBtn5->click();

    db::Dataset* docs = page.DBGrid2->dataset();
    EXPECT_EQ(column(docs, "单据号"), (QStringList{"CT2405310001", "CT2405100001"})) << "no receipts";
    EXPECT_EQ(column(docs, "应收金额"), (QStringList{"14.95", "14.95"}));
    EXPECT_EQ(column(docs, "实收金额").first(), "2.45");
    EXPECT_EQ(column(docs, "欠款金额").first(), "12.5");
    EXPECT_EQ(page.Label18->text(), "CT2405310001    宏达婴童");
    EXPECT_EQ(column(page.DBGrid3->dataset(), "数量"), (QStringList{"2", "1.5"})) << "as stored, turned";
    EXPECT_EQ(column(page.DBGrid3->dataset(), "总金额"), (QStringList{"10", "4.95"}));
    db::Dataset* summary = page.DBGrid4->dataset();
    // Both returns hold the same lines, so the sums double: 2 × 1.5 = 3 pieces of 1001 for 9.9 and
    // 2 × 2 = 4 of 1002 for 20. The goods stand in number order here, unlike the lines.
    EXPECT_EQ(column(summary, "数量"), (QStringList{"3", "4"}));
    EXPECT_EQ(column(summary, "总金额"), (QStringList{"9.9", "20"}));
    // The drill-down starts on the first goods, 1001, with one row for each of the two returns.
    EXPECT_EQ(column(page.DBGrid5->dataset(), "数量"), (QStringList{"1.5", "1.5"}));
    EXPECT_EQ(column(page.DBGrid6->dataset(), "总金额"), (QStringList{"10", "4.95", "10", "4.95"}));

    page.Edit3->setText("*");
    page.BitBtn5->click();
    EXPECT_EQ(column(docs, "单据号"), QStringList{"CT2405100001"});
    EXPECT_EQ(page.DBGrid6->dataset()->recordCount(), 2);
    EXPECT_TRUE(page.DBGrid4->dataset()->isEmpty()) << "the summary wants the whole name";

    // 查看单据 re-prints the return positive.
    page.SpeedButton3->click();
    expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "采购退货单"}, {"QRLabel23", "CT2405100001"},
                                                          {"QRLabel44", "此单欠款金额：12.5000元"}}, "return");

    int exits = 0;
    // The page closes its lists itself but leaves closing the window to whoever holds it, and this
    // signal is the request.
    QObject::connect(&page, &purchasing::ReturnQueryPage::exitRequested, [&] { ++exits; });
    page.SpeedButton4->click();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(docs->isOpen());
    EXPECT_FALSE(docs->isFiltered());
}

TEST_F(DocumentQuery, TheReturnQuerysFindDialogUsesItsOwnDatesAndTurnsTheLines)
{
    storeReturn(s, "CT2405310001", May(31), "宏达婴童");
    // Its date lies within the dialog's range, so it is the operator chosen there that has to keep
    // it out.
    storeReturn(s, "CT2404200001", QDate(2024, 4, 20), "宏达婴童", "王五");
    purchasing::ReturnQueryPage page;
    page.prepare();
    // Kept to show that the dates entered in the dialog do not flow back into the page.
    const QDate from = page.DateEdit2->date();
    s.hook.onModal<TcgthgjcxForm>([&](TcgthgjcxForm* d) {
        EXPECT_EQ(d->CallerMode, TcgthgjcxForm::Caller::ReturnQuery);
        EXPECT_EQ(d->DateEdit1->date(), QDate::currentDate().addDays(-30));
        // The supplier picker hands its choice to the dialog's box.
        s.hook.onModal<TxzghsForm>([](TxzghsForm* picker) { picker->handOver("宏达"); });
        // Opens the picker as a second modal window above the dialog, so its handler had to be
        // registered first.
        d->SpeedButton1->click();
        EXPECT_EQ(d->Edit1->text(), "宏达");
        d->DateEdit1->setDate(QDate(2024, 4, 1));
        d->DateEdit2->setDate(May(31));
        d->ComboBox2->setCurrentText("超级用户");
        d->BitBtn1->click();
    });
    page.SpeedButton2->click();
    EXPECT_EQ(column(page.DBGrid2->dataset(), "单据号"), QStringList{"CT2405310001"});
    EXPECT_EQ(page.Label18->text(), "CT2405310001    宏达婴童");
    EXPECT_EQ(column(page.DBGrid3->dataset(), "总金额"), (QStringList{"10", "4.95"}));
    EXPECT_EQ(page.DateEdit2->date(), from);
    page.closeLists();
}
