/*
 * Tests the sales ranking window, its charts and its prints against a small May 2024 shop, and the
 * chart class alone with a long list. The window tests fill the shop with mayOfSales(), work the
 * form's own boxes and buttons, and read back the grids' datasets, the chart's labels and values
 * and the last print preview. The first test opens the window through its command; the next three
 * use the global xsspphForm directly and so call prepare() before their first query.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "inventory/jthckform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "statistics/datasets.h"
#include "statistics/figureview.h"
#include "statistics/ranking.h"
#include "statistics/statchart.h"
#include "statistics/xsspphform.h"
#include "statisticsshop.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The expected figures follow from these rows. Over all warehouses 1001 nets 10 - 3 + 2 = 9 pieces
// for 90, 1003 has 7 for 14, and 1002 has 4 + 1 = 5 for 20. At costs of 5, 1 and 2 apiece the
// profits are 45, 7 and 10. A change to one row moves the orders, sums and percentages checked
// below.
void mayOfSales(StatisticsShop& s)
{
    s.goods("1001", 5, 50);
    s.goods("1002", 2, 8);
    s.goods("1003", 1, 3);
    // The warehouse stock of 30 differs from the 50 on the goods record, so a test can tell which
    // of the two a list shows.
    s.stockRow("1001", "主仓库", 30);
    s.stockRow("1002", "主仓库", 8);
    s.document("XS1", "2024-05-03", "商品销售", {{"1001", 10, 100}, {"1002", 4, 20}}, "甲");
    s.document("XT1", "2024-05-04", "销售退货", {{"1001", 3, 30}}, "甲");
    s.document("XS2", "2024-05-05", "商品销售", {{"1001", 2, 20}, {"1003", 7, 14}}, "乙", "分仓库");
    s.document("XS3", "2024-05-06", "商品销售", {{"1002", 1, 0}}, "乙");   // a gift: no amount
}

// Works the goods page only. The warehouse must be one the box holds, since findText gives -1 for
// an unknown text and that clears the choice. Leaving out the goods text empties the filter an
// earlier query may have set.
void query(TxsspphForm* f, const char* warehouse, const char* goods = "")
{
    f->DateEdit1->setDate(QDate(2024, 5, 1));
    f->DateEdit2->setDate(QDate(2024, 5, 31));
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QString::fromUtf8(warehouse)));
    f->Edit1->setText(QString::fromUtf8(goods));
    f->BitBtn1->click();
}

// Needs a preview shown earlier, because the result of lastPreview() is dereferenced at once.
// Fetch it again after each print.
const report::Document& printed()
{
    return TWolaPreview::lastPreview()->document();
}

TEST(RankingWindow, TheCommandChecksTheRightAndOpensOnEmptyListsBarsAndTheAmount)
{
    StatisticsShop s;
    mayOfSales(s);
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(app::runCommand("N33"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行商品销售排行操作！");
    setOperator("超级用户");
    const QDate today = QDate::currentDate();
    // The checks run while the window is up, inside the runCommand call further down, so this
    // handler has to be registered before that command.
    s.hook.onModal<TxsspphForm>([&](TxsspphForm* f) {
        EXPECT_EQ(f->windowTitle(), "商品销售排行");
        QStringList warehouses;
        for (int i = 0; i < f->ComboBox1->count(); ++i) warehouses << f->ComboBox1->itemText(i);
        EXPECT_EQ(warehouses, (QStringList{"所有仓库", "主仓库", "分仓库"}));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f->DateEdit1->text(), today.toString("yyyy-MM-01"));
        EXPECT_EQ(f->DateEdit4->date(), today);
        EXPECT_EQ(f->DS_spxsph(), statistics::ADOQ_spxsph());
        EXPECT_EQ(f->DBGrid1->dataset()->fieldNames(),
                  (QStringList{"商品编号", "商品名称", "销售数量", "总销售额", "当前库存量", "销售利润"}));
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid2->dataset()->fieldNames().value(2), "客户名称");
        EXPECT_EQ(f->DBGrid2->dataset()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 195);
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_EQ(f->ComboBox2->currentText(), "总销售额");
        EXPECT_EQ(f->DBChart1->currentSeries(), nullptr);   // nothing until a query or a redraw
        // 进货参考 and 退货参考 open the reference lists on their own page.
        QList<int> pages;
        // One handler serves both clicks and collects the page each opens on, in order: 0 for
        // SpeedButton2, 1 for SpeedButton3.
        s.hook.onModal<TjthckForm>([&](TjthckForm* r) { pages << r->PageControl1->currentIndex(); r->close(); });
        f->SpeedButton2->click();
        f->SpeedButton3->click();
        EXPECT_EQ(pages, (QList<int>{0, 1}));
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_FALSE(f->PageControl2->chartShown());
        // A chart has to exist before the window closes, or the later check that closing released
        // it would prove nothing.
        query(f, "所有仓库");
        EXPECT_NE(f->DBChart1->currentSeries(), nullptr);
        f->SpeedButton6->click();
    });
    EXPECT_TRUE(app::runCommand("N33"));
    EXPECT_EQ(xsspphForm->DBChart1->currentSeries(), nullptr);   // released on close
    EXPECT_FALSE(statistics::ADOQ_spxsph()->isOpen());
}

TEST(RankingWindow, TheChartPlotsTheListShownAsBarsOrAPieOfTheChosenColumn)
{
    StatisticsShop s;
    mayOfSales(s);
    TxsspphForm* f = xsspphForm;
    f->prepare(QDate(2024, 5, 31));
    query(f, "所有仓库");
    // The list runs by net quantity, 9, 7 and 5, not by amount, which is why the amounts plotted
    // below read 90, 14, 20.
    EXPECT_EQ(column(f->DBGrid1->dataset(), "商品编号"), (QStringList{"1001", "1003", "1002"}));
    EXPECT_EQ(f->DBChart1->kind(), statistics::ChartKind::Bar);
    EXPECT_EQ(f->DBChart1->labels(), (QStringList{"商品1001", "商品1003", "商品1002"}));
    EXPECT_EQ(f->DBChart1->values(), (QList<double>{90, 14, 20}));
    // The redraw takes the rows already loaded: the order stays and only the figures change, for
    // instance 1001 from 90 to 90 - 9 × 5 = 45.
    f->ComboBox2->setCurrentIndex(f->ComboBox2->findText("销售利润"));   // no new query
    EXPECT_EQ(f->DBChart1->values(), (QList<double>{45, 7, 10}));
    f->RadioButton2->click();
    EXPECT_EQ(f->DBChart1->kind(), statistics::ChartKind::Pie);
    // Shares of the total profit 45 + 7 + 10 = 62: 45 / 62 is 72.6%, 7 / 62 is 11.3% and 10 / 62
    // is 16.1%.
    EXPECT_EQ(f->DBChart1->labels(), (QStringList{"商品1001 72.6%", "商品1003 11.3%", "商品1002 16.1%"}));
    auto* pie = qobject_cast<QPieSeries*>(f->DBChart1->currentSeries());
    ASSERT_NE(pie, nullptr);
    EXPECT_TRUE(pie->slices()[0]->isLabelVisible());
    f->RadioButton1->click();
    EXPECT_EQ(f->DBChart1->kind(), statistics::ChartKind::Bar);
    // Each drawing must replace the series before it; bars, pie and bars again still leave one.
    EXPECT_EQ(f->DBChart1->chart()->series().size(), 1);
    // The goods text keeps the goods whose number or name holds it: the chart then shows only those.
    query(f, "所有仓库", "1003");
    EXPECT_EQ(column(f->DBGrid1->dataset(), "商品编号"), QStringList{"1003"});
    EXPECT_EQ(f->DBChart1->labels(), QStringList{"商品1003"});
}

TEST(RankingWindow, APieLeavesOutSlicesOfNothingAndTheCustomersPageHasASliceARow)
{
    StatisticsShop s;
    mayOfSales(s);
    s.document("XT2", "2024-05-07", "销售退货", {{"1003", 7, 14}}, "乙", "分仓库");   // all of 1003 back
    TxsspphForm* f = xsspphForm;
    f->prepare(QDate(2024, 5, 31));
    f->RadioButton2->setChecked(true);
    query(f, "所有仓库");
    // 1003 nets 7 - 7 = 0 and keeps its row in the list, but gets no slice. The other two share
    // 110: 90 / 110 is 81.8% and 20 / 110 is 18.2%.
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 3);
    EXPECT_EQ(f->DBChart1->labels(), (QStringList{"商品1001 81.8%", "商品1002 18.2%"}));

    // The customers page has its own dates and query button, which query() does not touch. The pie
    // chosen above holds for its chart too.
    f->DateEdit3->setDate(QDate(2024, 5, 1));
    f->DateEdit4->setDate(QDate(2024, 5, 31));
    f->BitBtn2->click();
    EXPECT_EQ(column(f->DBGrid2->dataset(), "客户名称"), (QStringList{"甲", "甲", "乙", "乙", "乙"}));
    // The quantities add up to 14, so 7 of them make 50.0%. Slices carry the customer's name
    // without the goods, hence 甲 and 乙 twice each.
    f->ComboBox3->setCurrentIndex(f->ComboBox3->findText("销售数量"));
    EXPECT_EQ(f->DBChart2->kind(), statistics::ChartKind::Pie);
    // 1001 甲 7, 1002 甲 4, 1001 乙 2, 1002 乙 1; 1003 乙 nets 0.
    EXPECT_EQ(f->DBChart2->labels(), (QStringList{"甲 50.0%", "甲 28.6%", "乙 14.3%", "乙 7.1%"}));
    f->SpeedButton7->click();
    const QStringList t = printed().texts();
    EXPECT_TRUE(t.contains("商品销售客户排行统计"));
    EXPECT_TRUE(t.contains("查询日期：2024-05-01至2024-05-31"));
    EXPECT_TRUE(t.contains("记录数：5"));
}

TEST(RankingWindow, PrintsNameTheWarehouseAndCountTheRowsOfTheListLastQueried)
{
    StatisticsShop s;
    mayOfSales(s);
    TxsspphForm* f = xsspphForm;
    f->prepare(QDate(2024, 5, 31));
    query(f, "主仓库");
    // One warehouse is listed from a dataset of its own; all warehouses together come from
    // ADOQ_spxsph.
    EXPECT_EQ(f->DS_spxsph(), statistics::ADOQ_spxsphX());
    // That warehouse's documents and stock.
    EXPECT_EQ(column(f->DBGrid1->dataset(), "当前库存量"), (QStringList{"30", "8"}));
    f->SpeedButton1->click();
    QStringList t = printed().texts();
    EXPECT_TRUE(t.contains("商品销售排行统计"));
    EXPECT_TRUE(t.contains("仓库名称：主仓库"));
    EXPECT_TRUE(t.contains("记录数：2"));
    // The box changed without a new 查询: the print and the redraw keep to the list shown.
    f->ComboBox1->setCurrentIndex(0);
    f->RadioButton2->click();
    // Still 1001 and 1002; a list over all warehouses would bring 1003 as a third.
    EXPECT_EQ(f->DBChart1->labels().size(), 2);
    f->SpeedButton1->click();
    t = printed().texts();
    EXPECT_TRUE(t.contains("仓库名称：主仓库"));
    EXPECT_TRUE(t.contains("记录数：2"));
    // The count is of the rows the filter leaves.
    query(f, "所有仓库", "商品1002");
    f->SpeedButton1->click();
    t = printed().texts();
    EXPECT_TRUE(t.contains("仓库名称：所有仓库"));
    EXPECT_TRUE(t.contains("记录数：1"));
    // An empty list prints with the count 0; on the chart page the chart prints.
    query(f, "分仓库", "没有的");
    f->SpeedButton1->click();
    EXPECT_TRUE(printed().texts().contains("记录数：0"));
    // The tab in front decides what the same print button prints.
    f->PageControl2->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(f->PageControl2->chartShown());
    f->SpeedButton1->click();
    EXPECT_EQ(printed().pages[0].count(report::PageItem::Kind::Image), 1);
    EXPECT_TRUE(printed().texts().contains("商品销售基本排行"));
}

} // namespace

namespace {

// Fifty goods more than the chart takes, each sold once for 1, so every share is easy to work out:
// with MaxPoints at 200 there are 250 goods.
TEST(StatChart, ALongListDrawsItsFirstPointsAndAPieKeepsTheWholeInOneMoreSlice)
{
    StatisticsShop s(false);
    const int goods = statistics::StatChart::MaxPoints + 50;
    for (int g = 0; g < goods; ++g) {
        // Padding to four digits makes the text order of the numbers their numeric order, so the
        // first label can be foretold as 0000.
        const QString number = QStringLiteral("%1").arg(g, 4, 10, QChar('0'));
        s.exec("insert into [商品信息] ([商品编号],[商品名称],[成本价]) values(:b,:b,0)", {{"b", number}});
        s.exec("insert into [单据明细] ([单据号],[商品编号],[数量],[总金额]) values('XS1',:b,1,1)", {{"b", number}});
    }
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型]) values('XS1','2024-05-06','商品销售')");
    // Both ends of the range count: the only document is dated on this one day, and all its goods
    // must be listed.
    statistics::RankGoods("2024-05-06", "2024-05-06");
    db::Dataset* list = statistics::ADOQ_spxsph();
    list->reopen();
    ASSERT_EQ(list->recordCount(), goods);
    statistics::StatChart chart(nullptr, "DBChart1", "商品销售基本排行");
    chart.draw(statistics::ChartKind::Bar, list, "商品名称", "总销售额");
    EXPECT_EQ(chart.labels().size(), statistics::StatChart::MaxPoints);
    EXPECT_EQ(chart.labels().first(), "0000");
    chart.draw(statistics::ChartKind::Pie, list, "商品名称", "总销售额");
    const QStringList slices = chart.labels();
    // The pie keeps 199 goods and gives its last place to 其他, so it stays within MaxPoints. One
    // line of 250 is 0.4%.
    ASSERT_EQ(slices.size(), statistics::StatChart::MaxPoints);
    EXPECT_EQ(slices.first(), "0000 0.4%");
    EXPECT_EQ(slices.last(), "其他 20.4%");   // the last 51 of 250
    // Axes belong to the chart and not to the series, so they have to be taken off separately; the
    // bars drawn earlier needed them.
    chart.release();
    EXPECT_EQ(chart.currentSeries(), nullptr);
    EXPECT_TRUE(chart.chart()->axes().isEmpty());
}

} // namespace
