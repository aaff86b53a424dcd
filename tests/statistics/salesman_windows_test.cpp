/*
 * Tests the salesman statistics window: its sales page with documents, summary and lines, its
 * filter dialog, and its performance page with chart, customers and prints. SalesmanShop supplies
 * two salesmen's documents. Each test registers a handler for the modal window and then opens it
 * by menu or command, so the checks run while it is up. Queries go through the form's own boxes
 * and buttons, and results are read from the grids' datasets, the captions and the last print
 * preview.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "app/wolapreview.h"
#include "basedata/ywyglform.h"
#include "members/xzhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "statistics/datasets.h"
#include "statistics/statchart.h"
#include "statistics/ywyxscxform.h"
#include "statistics/ywyxsmxpage.h"
#include "statistics/ywyxstjform.h"
#include "statisticsshop.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using View = ui::ThreeViewQuery::View;

// Reads the newest preview at each call, so it belongs directly after the print it checks, and at
// least one preview must have been shown.
QStringList printedTexts()
{
    return TWolaPreview::lastPreview()->document().texts();
}

// May: 张三 sells to 王芳 at 主仓库 and takes part back; 李四 sells to 陈'明 at 分仓库.
struct SalesmanShop : StatisticsShop {
    // 张三 nets 8 of 1001 for 80 and 2 of 1002 for 6, together 86; 李四 has 1 of 1001 for 12. 王五 has
    // no documents, so he shows how an employee without sales is listed.
    SalesmanShop()
    {
        exec("insert into [员工信息] ([员工姓名]) values('王五')");
        goods("1001", 4, 30);
        goods("1002", 1, 9);
        sale("XS1", "2024-05-03", "商品销售", {{"1001", 10, 100}, {"1002", 2, 6}}, "王芳", "主仓库", "张三");
        sale("XT1", "2024-05-05", "销售退货", {{"1001", 2, 20}}, "王芳", "主仓库", "张三");
        // The apostrophe would end a text literal if the name were pasted into a statement; the
        // filter test searches for it.
        sale("XS2", "2024-05-07", "商品销售", {{"1001", 1, 12}}, "陈'明", "分仓库", "李四");
    }
    // document() leaves the handler and the description unset, so they are added by an update once
    // the header row is there. The number's prefix decides the description: XT means a return, any
    // other number a sale.
    void sale(const QString& number, const char* date, const char* kind, std::initializer_list<Line> lines,
              const char* customer, const char* warehouse, const char* handler)
    {
        document(number, date, kind, lines, QString::fromUtf8(customer), QString::fromUtf8(warehouse));
        const bool back = number.startsWith("XT");
        exec("update [单据汇总] set [经办人]=:j,[单据说明]=:s where [单据号]=:n",
             {{"n", number}, {"j", QString::fromUtf8(handler)}, {"s", back ? QString("退货支出") : QString("销售付款")}});
    }
};

// Queries May on the sales page. It leaves the box on the given salesman, and later clicks and
// prints read that box again.
void query(TywyxstjForm* f, const char* salesman)
{
    TywyxsmxPage* p = f->SalesPage;
    p->fromBox()->setDate(QDate(2024, 5, 1));
    p->toBox()->setDate(QDate(2024, 5, 31));
    p->ComboBox1->setCurrentIndex(p->ComboBox1->findText(QString::fromUtf8(salesman)));
    p->queryButton()->click();
}

TEST(SalesmanSalesWindow, TheHubAndTheCommandCheckTheRightAndOpenOnEmptyLists)
{
    SalesmanShop s;
    ASSERT_EQ(app::addOperator("赵六", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("赵六");
    // The right is checked before the window is made: the refusal appears and no modal form is
    // recorded.
    ywyglForm->N2Click();
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行业务员销售统计！");
    EXPECT_FALSE(s.hook.modalsShown.contains("TywyxstjForm"));

    setOperator("超级用户");
    // A row left from an earlier run. Opening the window must clear it, which the empty grid in
    // the handler and the count at the end both check.
    app::conn().exec("insert into [业务员业绩] ([业务员名称]) values('旧')");
    const QDate today = QDate::currentDate();
    s.hook.onModal<TywyxstjForm>([&](TywyxstjForm* f) {
        TywyxsmxPage* p = f->SalesPage;
        EXPECT_EQ(f->windowTitle(), "业务员销售统计");
        // Both salesman boxes offer the same names and start on index 0, 所有业务员, so a query without
        // a choice covers everyone.
        for (QComboBox* box : {p->ComboBox1, f->ComboBox2}) {
            QStringList names;
            for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
            EXPECT_EQ(names, (QStringList{"所有业务员", "张三", "李四", "王五"}));
            EXPECT_EQ(box->currentIndex(), 0);
        }
        EXPECT_EQ(p->fromBox()->text(), today.toString("yyyy-MM-01"));
        EXPECT_EQ(f->DateEdit4->date(), today);
        for (ui::DBGrid* g : {p->documentsGrid(), p->documentLinesGrid(), p->summaryGrid(), p->goodsLinesGrid(),
                              p->allLinesGrid(), f->DBGrid6, f->DBGrid7})
            EXPECT_EQ(g->dataset()->recordCount(), 0) << g->objectName().toStdString();
        EXPECT_EQ(p->documentsGrid()->columnWidth(9), 148);
        EXPECT_TRUE(p->documentLinesGrid()->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid6->columnWidth(0), 161);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(p->tabs()->currentIndex(), 0);
    });
    ywyglForm->N2Click();
    EXPECT_TRUE(s.hook.modalsShown.contains("TywyxstjForm"));
    EXPECT_EQ(app::conn().scalar("select count(*) from [业务员业绩]").toInt(), 0);
}

TEST(SalesmanSalesWindow, OneSalesmansQueryFollowsTheCurrentDocumentAndNetsTheSummaryAtTodaysCost)
{
    SalesmanShop s;
    s.hook.onModal<TywyxstjForm>([&](TywyxstjForm* f) {
        TywyxsmxPage* p = f->SalesPage;
        s.cost("1001", 5);   // the profit at today's cost price
        query(f, "张三");
        db::Dataset* docs = p->documentsGrid()->dataset();
        // Newest first: the return of 5 May stands above the sale of 3 May and is the current row
        // after the query, so caption and lines belong to it.
        EXPECT_EQ(column(docs, "单据号"), (QStringList{"XT1", "XS1"}));
        EXPECT_EQ(p->documentCaption()->text(), "XT1  张三  王芳");
        EXPECT_EQ(column(p->documentLinesGrid()->dataset(), "商品编号"), (QStringList{"1001"}));
        // By the keyboard as by a click.
        p->documentsGrid()->setFocus();
        // The step down makes XS1 current, and both the caption and the lines have to follow
        // without a click.
        QTest::keyClick(p->documentsGrid(), Qt::Key_Down);
        EXPECT_EQ(p->documentCaption()->text(), "XS1  张三  王芳");
        EXPECT_EQ(column(p->documentLinesGrid()->dataset(), "商品编号"), (QStringList{"1001", "1002"}));

        db::Dataset* summary = p->summaryGrid()->dataset();
        EXPECT_EQ(summary, statistics::ADOQ_ywyxshzX());
        // field() reads the current row, so the summary must stand on 1001 before the figures are
        // checked.
        ASSERT_TRUE(summary->locate("商品编号", "1001"));
        // 10 sold less 2 returned is 8, and 100 less 20 is 80. At cost 5 the profit is 80 - 8 × 5
        // = 40; at the 4 the goods were entered with it would be 48.
        EXPECT_EQ(summary->field("销售数量").asFloat(), 8);
        EXPECT_EQ(summary->field("销售总金额").asMoney(), Money::fromInt(80));
        EXPECT_EQ(summary->field("利润").asMoney(), Money::fromInt(40));
        EXPECT_EQ(p->goodsCaption()->text(), "商品1001");
        EXPECT_EQ(column(p->goodsLinesGrid()->dataset(), "单据号"), (QStringList{"XT1", "XS1"}));
        // One row per document line, not per document: XS1 has two lines and so appears twice.
        EXPECT_EQ(column(p->allLinesGrid()->dataset(), "单据号"), (QStringList{"XT1", "XS1", "XS1"}));

        // Another salesman chosen without 查询: the goods' lines follow the box, the lists stay.
        p->ComboBox1->setCurrentIndex(p->ComboBox1->findText("李四"));
        // Stands for a click on the row already current. Only this makes the goods' lines load
        // again, now with 李四 from the box, whose one sale of 1001 is XS2.
        emit p->summaryGrid()->cellClicked(summary->recNo(), 0);
        EXPECT_EQ(column(p->goodsLinesGrid()->dataset(), "单据号"), (QStringList{"XS2"}));
        EXPECT_EQ(docs->recordCount(), 2);

        query(f, "所有业务员");
        // All salesmen have a summary dataset of their own, apart from the one for a single
        // salesman, so the grid changes its dataset here.
        EXPECT_EQ(p->summaryGrid()->dataset(), statistics::ADOQ_ywyxshz());
        ASSERT_TRUE(p->summaryGrid()->dataset()->locate("商品编号", "1001"));
        // 8 from 张三 and 1 from 李四.
        EXPECT_EQ(p->summaryGrid()->dataset()->field("销售数量").asFloat(), 9);
        EXPECT_EQ(column(p->goodsLinesGrid()->dataset(), "单据号"), (QStringList{"XS2", "XT1", "XS1"}));
    });
    EXPECT_TRUE(app::runCommand("N32"));
}

TEST(SalesmanSalesWindow, ViewingADocumentPerSubPageAndThePrints)
{
    SalesmanShop s;
    s.hook.onModal<TywyxstjForm>([&](TywyxstjForm* f) {
        TywyxsmxPage* p = f->SalesPage;
        const auto shown = [&] { return TWolaPreview::lastPreview(); };
        // Nothing on empty lists.
        TWolaPreview* before = shown();
        f->SpeedButton2->click();
        EXPECT_EQ(shown(), before);

        query(f, "张三");
        f->SpeedButton2->click();
        // The document viewed is that of the current row, here XT1, so it opens as a return.
        EXPECT_TRUE(printedTexts().contains("顾客退货单"));
        p->tabs()->setCurrentIndex(1);   // the goods' lines, not the summary
        // Rows count from 0, so this is the second line of the goods, from XS1, and the view has
        // to change to a sales document.
        p->goodsLinesGrid()->dataset()->moveTo(1);
        f->SpeedButton2->click();
        EXPECT_TRUE(printedTexts().contains("商品销售单"));
        // The third tab has its own current row, the XT1 line at the top, so a return is shown
        // again.
        p->tabs()->setCurrentIndex(2);
        f->SpeedButton2->click();
        EXPECT_TRUE(printedTexts().contains("顾客退货单"));

        struct Case {
            int tab;
            const char* title;
            const char* count;
        };
        // 张三 has 2 documents, 2 goods and 3 lines; each tab prints its own list and count.
        for (const Case& c : {Case{0, "（张三）销售明细单据表", "记录数：2"}, Case{1, "（张三）商品销售汇总表", "记录数：2"},
                              Case{2, "（张三）商品销售明细表", "记录数：3"}}) {
            p->tabs()->setCurrentIndex(c.tab);
            f->SpeedButton3->click();
            const QStringList t = printedTexts();
            EXPECT_TRUE(t.contains(c.title)) << c.title;
            EXPECT_TRUE(t.contains(c.count)) << c.title;
            EXPECT_TRUE(t.contains("查询日期：2024-05-01至2024-05-31")) << c.title;
        }
        EXPECT_TRUE(printedTexts().contains("销售单号"));

        // The summary print binds the summary the box names now.
        p->ComboBox1->setCurrentIndex(0);
        // Only 张三 has been queried so far, so the summary for all salesmen has no rows yet. The
        // title and the count 0 together show that the box, not the last query, picks the list
        // printed.
        p->tabs()->setCurrentIndex(1);
        f->SpeedButton3->click();
        EXPECT_TRUE(printedTexts().contains("（所有业务员）商品销售汇总表"));
        EXPECT_TRUE(printedTexts().contains("记录数：0")) << "the all-salesmen summary is still the opening's";
    });
    EXPECT_TRUE(app::runCommand("N32"));
}

TEST(SalesmanSalesWindow, TheFilterNarrowsDocumentsAndLinesAndReplacesTheSalesmanOfTheQuery)
{
    SalesmanShop s;
    // One setting of the filter dialog and the document numbers it must leave. An empty text means
    // the box is not touched; kind is the index in the document kind box, where 1 keeps sales and
    // 2 returns.
    struct Case {
        const char* customer;
        const char* warehouse;
        const char* salesman;
        int kind;
        QStringList documents, lines;
    };
    const Case cases[] = {
        {"", "", "", 0, {"XS2", "XT1", "XS1"}, {"XS2", "XT1", "XS1", "XS1"}},   // all: 查询's salesman too goes
        {"陈'", "", "", 0, {"XS2"}, {"XS2"}},
        {"", "分仓库", "", 0, {"XS2"}, {"XS2"}},
        {"", "", "张三", 0, {"XT1", "XS1"}, {"XT1", "XS1", "XS1"}},
        {"", "", "", 1, {"XS2", "XS1"}, {"XS2", "XS1", "XS1"}},
        {"", "", "", 2, {"XT1"}, {"XT1"}},
        {"王", "主仓库", "张三", 1, {"XS1"}, {"XS1", "XS1"}},
    };
    s.hook.onModal<TywyxstjForm>([&](TywyxstjForm* f) {
        TywyxsmxPage* p = f->SalesPage;
        for (const Case& c : cases) {
            // Every case starts from 李四's list, which holds XS2 alone. Rows of 张三 can then only
            // appear if the filter drops the salesman of the query.
            query(f, "李四");
            // Registered anew for each case, before the button that opens the dialog, because the
            // handler fills in that case's values.
            s.hook.onModal<TywyxscxForm>([&](TywyxscxForm* d) {
                EXPECT_EQ(d->ComboBox3->currentText(), "所有单据");
                d->Edit1->setText(QString::fromUtf8(c.customer));
                if (*c.warehouse) d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(QString::fromUtf8(c.warehouse)));
                if (*c.salesman) d->ComboBox2->setCurrentIndex(d->ComboBox2->findText(QString::fromUtf8(c.salesman)));
                d->ComboBox3->setCurrentIndex(c.kind);
                d->BitBtn1->click();
            });
            f->SpeedButton1->click();
            const QString what = QString("%1/%2/%3/%4").arg(c.customer, c.warehouse, c.salesman).arg(c.kind);
            EXPECT_EQ(column(p->documentsGrid()->dataset(), "单据号"), c.documents) << what.toStdString();
            EXPECT_EQ(column(p->allLinesGrid()->dataset(), "单据号"), c.lines) << what.toStdString();
            // The filter makes the first document current again, so the caption must not stay on
            // the one shown before.
            EXPECT_TRUE(p->documentCaption()->text().startsWith(c.documents.first())) << what.toStdString();
            // The filter reaches the documents and all lines but not the summary, whose goods'
            // lines remain those of 李四's query.
            EXPECT_EQ(column(p->goodsLinesGrid()->dataset(), "单据号"), (QStringList{"XS2"})) << "the summary stays";
        }
        // 取消 changes nothing; the member picker hands its name to the customer box.
        query(f, "李四");
        s.hook.onModal<TxzhyForm>([](TxzhyForm* m) { m->reject(); });
        s.hook.onModal<TywyxscxForm>([&](TywyxscxForm* d) {
            d->SpeedButton9->click();
            // Returns alone would list XT1, so XS2 still showing afterwards proves that the
            // cancelled choice was dropped.
            d->ComboBox3->setCurrentIndex(2);
            d->BitBtn2->click();
        });
        f->SpeedButton1->click();
        EXPECT_EQ(column(p->documentsGrid()->dataset(), "单据号"), (QStringList{"XS2"}));
    });
    EXPECT_TRUE(app::runCommand("N32"));
}

TEST(SalesmanSalesWindow, ThePerformanceQueryDrawsOneSeriesListsTheCustomersAndPrints)
{
    SalesmanShop s;
    s.hook.onModal<TywyxstjForm>([&](TywyxstjForm* f) {
        f->DateEdit3->setDate(QDate(2024, 5, 1));
        f->DateEdit4->setDate(QDate(2024, 5, 31));
        // Nothing to print of a salesman while the table is empty; the statistics print then counts 0.
        TWolaPreview* before = TWolaPreview::lastPreview();
        f->N2->trigger();
        EXPECT_EQ(TWolaPreview::lastPreview(), before);
        f->N1->trigger();
        EXPECT_TRUE(printedTexts().contains("记录数：0"));

        f->BitBtn2->click();
        // The second click repeats the rebuild on a filled table: the rows must not double and the
        // chart must not gain a second series.
        f->BitBtn2->click();
        db::Dataset* table = f->DBGrid6->dataset();
        EXPECT_EQ(column(table, "业务员名称"), (QStringList{"张三", "李四", "王五"}));
        // 张三 has 100 + 6 - 20 = 86. 王五 sold nothing and still gets a row and a bar of 0.
        EXPECT_EQ(column(table, "合计金额"), (QStringList{"86", "12", "0"}));
        EXPECT_EQ(f->DBChart1->chart()->series().size(), 1);
        EXPECT_EQ(f->DBChart1->values(), (QList<double>{86, 12, 0}));
        // The query leaves the first row current, so the label and the customer list show 张三
        // without a click.
        EXPECT_EQ(f->Label12->text(), "张三");
        EXPECT_EQ(column(f->DBGrid7->dataset(), "客户名称"), (QStringList{"王芳"}));

        // A click reads the dates as they stand now.
        f->DateEdit3->setDate(QDate(2024, 5, 6));
        // The row is made current first and the click signalled after, as the handler's result is
        // checked against that row. XS2 of 7 May lies within the range from 6 May too.
        table->moveTo(1);
        emit f->DBGrid6->cellClicked(1, 0);
        EXPECT_EQ(f->Label12->text(), "李四");
        EXPECT_EQ(column(f->DBGrid7->dataset(), "客户名称"), (QStringList{"陈'明"}));
        f->DateEdit3->setDate(QDate(2024, 5, 1));

        f->N1->trigger();
        QStringList t = printedTexts();
        for (const char* text : {"业务员业绩统计", "销售商品往来金额", "结帐金额", "业务员提成", "记录数：3",
                                 "查询日期：2024-05-01至2024-05-31"})
            EXPECT_TRUE(t.contains(text)) << text;
        // Prints the customers of the salesman picked by the click, here one row.
        f->N2->trigger();
        t = printedTexts();
        EXPECT_TRUE(t.contains("业务员业绩明细（李四）"));
        EXPECT_TRUE(t.contains("记录数：1"));

        // One employee chosen: his row alone. A failed rebuild keeps the last rows.
        f->ComboBox2->setCurrentIndex(f->ComboBox2->findText("王五"));
        f->BitBtn2->click();
        EXPECT_EQ(column(table, "业务员名称"), (QStringList{"王五"}));
        // The trigger refuses every insertion, so the next rebuild fails after the old rows are to
        // be replaced.
        app::conn().exec("create temp trigger refuse before insert on [业务员业绩] "
                         "begin select raise(abort,'refused'); end");
        f->ComboBox2->setCurrentIndex(0);
        f->BitBtn2->click();
        // The window catches the failure and reports its text; the handler then goes on with the
        // window still open.
        EXPECT_TRUE(s.hook.lastText().contains("refused"));
        EXPECT_EQ(column(table, "业务员名称"), (QStringList{"王五"}));
        // The grid could still hold old rows in memory, so the table itself is counted as well.
        EXPECT_EQ(app::conn().scalar("select count(*) from [业务员业绩]").toInt(), 1);
    });
    EXPECT_TRUE(app::runCommand("N32"));
}

} // namespace
