/*
 * Drives the business analysis window TxsyyfxForm, its charts and its prints. Two tests open it
 * with the command N34, which adds the check of rights, the opening state based on today's date
 * and the release of charts and datasets on closing. The others call prepare on the shared
 * xsyyfxForm with a fixed date and time, so their expected texts do not depend on the day they
 * run. In both cases the buttons fill the tables, the charts follow the tables, and a print is
 * read back from the last preview.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "statistics/analysis.h"
#include "statistics/datasets.h"
#include "statistics/figureview.h"
#include "statistics/statchart.h"
#include "statistics/xsyyfxform.h"
#include "statisticsshop.h"

#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// The form in which dates are stored in the documents and shown in the window, so it serves for
// seeding and for comparing.
QString day(const QDate& d)
{
    return d.toString("yyyy-MM-dd");
}

// A snapshot of the labels by name, so that one comparison shows whether a click changed any of
// them. It includes the period, time and weekday, not just the figures.
QHash<QString, QString> sheet(TxsyyfxForm* f)
{
    QHash<QString, QString> out;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->objectName().startsWith("Label")) out.insert(l->objectName(), l->text());
    return out;
}

// Reads whichever preview is the latest, so it has to be called again after each print and not
// kept across one.
const report::Document& printed()
{
    return TWolaPreview::lastPreview()->document();
}

TEST(AnalysisWindow, TheCommandChecksTheRightAndOpensOnTodaysFiguresWhichBothButtonsGiveAgain)
{
    StatisticsShop s;
    const QDate today = QDate::currentDate();
    s.goods("1001", 2);
    // 45 today and 10 yesterday: the sheet shows 45 for today alone and 55 once the start date is
    // moved back a day.
    s.document("XS1", day(today).toLatin1(), "商品销售", {{"1001", 3, 45}});
    s.document("XS2", day(today.addDays(-1)).toLatin1(), "商品销售", {{"1001", 1, 10}});
    // A row left from an earlier use, checked twice: a refused command must leave it alone, and
    // opening the window must clear it.
    s.exec("insert into [营业分析按日] ([日期]) values('上次的')");
    // A newly added operator does not hold the right to this window, so no permission row is
    // needed for the refusal.
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(app::runCommand("N34"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行销售营业分析！");
    EXPECT_EQ(s.count("营业分析按日"), 1);   // refused: nothing prepared
    setOperator("超级用户");

    s.hook.onModal<TxsyyfxForm>([&](TxsyyfxForm* f) {
        EXPECT_EQ(f->windowTitle(), "营业分析");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->Label5->text(), "统计时间：" + day(today) + "至" + day(today));
        EXPECT_TRUE(f->Label6->text().startsWith("当前时间：" + day(today) + " "));
        EXPECT_EQ(f->Label7->text(), statistics::weekdayText(today));
        EXPECT_EQ(f->valueLabel("Label61")->text(), "1");
        EXPECT_EQ(f->valueLabel("Label64")->text(), "45元");
        EXPECT_EQ(s.count("营业分析按日") + s.count("营业分析按月"), 0);
        // 8.131's defaults.
        EXPECT_EQ(f->DateEdit1->text(), day(today).left(8) + "01");
        EXPECT_EQ(f->DateEdit3->text(), f->DateEdit1->text());
        EXPECT_EQ(f->DateEdit2->date(), today);
        EXPECT_EQ(f->DateEdit4->date(), today);
        EXPECT_TRUE(f->RadioButton4->isChecked());
        EXPECT_TRUE(f->RadioButton6->isChecked());
        EXPECT_TRUE(f->PageControl2->chartShown());
        EXPECT_EQ(f->ComboBox1->currentText(), "销售数量");
        EXPECT_EQ(f->RxSpinEdit1->value(), today.year());
        EXPECT_EQ(f->RxSpinEdit2->value(), 1);
        EXPECT_EQ(f->RxSpinEdit4->value(), today.month());
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0);

        // Taken before any click and used twice, to show that either button can bring back the
        // opening sheet.
        const QHash<QString, QString> opening = sheet(f);
        const QString time = f->Label6->text(), weekday = f->Label7->text();
        f->DateEdit1->setDate(today);
        f->DateEdit2->setDate(today);
        f->BitBtn1->click();
        // Equality here covers Label6 as well: recomputing the figures does not move the clock
        // text on.
        EXPECT_EQ(sheet(f), opening);
        f->DateEdit1->setDate(today.addDays(-1));
        f->BitBtn1->click();
        EXPECT_EQ(f->Label5->text(), "统计时间：" + day(today.addDays(-1)) + "至" + day(today));
        EXPECT_EQ(f->valueLabel("Label64")->text(), "55元");
        // Goes back to today's figures whatever the date boxes say. They still hold yesterday as
        // the start, so boxes and sheet differ after this click.
        f->BitBtn2->click();
        EXPECT_EQ(sheet(f), opening);   // Label6 and Label7 are the opening's
        EXPECT_EQ(f->DateEdit1->date(), today.addDays(-1));   // the boxes stay
        EXPECT_EQ(f->Label6->text(), time);
        EXPECT_EQ(f->Label7->text(), weekday);
        f->SpeedButton2->click();
    });
    EXPECT_TRUE(app::runCommand("N34"));
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TxsyyfxForm"});
}

TEST(AnalysisWindow, TheSheetPrintsWhatThePageShowsWithItsOwnCaptionsAndTheOperator)
{
    StatisticsShop s;
    xsyyfxForm->prepare(QDateTime(QDate(2024, 5, 6), QTime(8, 0, 0)));
    // Changes the label by hand, with no such figure in the database. The "2" can reach the paper
    // only if the print takes its values from the page and does not compute them again.
    xsyyfxForm->valueLabel("Label70")->setText("2");
    xsyyfxForm->SpeedButton1->click();
    const QStringList t = printed().texts();
    for (const char* expected : {"营业（综合）分析", "统计时间：2024-05-06至2024-05-06", "当前时间：2024-05-06 08:00:00",
                                 "星期一", "调拨单数：", "调拨数量：", "库存总数：", "库存总价：", "充值金额：",
                                 "操作员：超级用户", "0.00元"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
    for (const char* absent : {"调入数量：", "单据总数：", "库存总量：", "充值收费："})
        EXPECT_FALSE(t.contains(QString::fromUtf8(absent))) << absent;
    // Each value comes right after its caption in the printed texts, so the caption's position
    // finds it.
    const int at = int(t.indexOf("调拨数量："));
    EXPECT_EQ(t.value(at + 1), "2");
}

void salesDays(StatisticsShop& s)
{
    // With a cost of 10, the first day earns 32 − 30 = 2 and the return loses 15 − 10 = 5. These
    // give the totals checked in the print.
    s.goods("1001", 10);
    s.document("XS1", "2024-05-01", "商品销售", {{"1001", 3, 32}});
    s.document("XT1", "2024-05-02", "销售退货", {{"1001", 1, 15}});
    s.document("CJ1", "2024-05-03", "采购进货", {{"1001", 5, 50}});
}

TEST(AnalysisWindow, ByDayTheChartIsTheTablesColumnAndThePrintItsRowsOrTheChart)
{
    StatisticsShop s;
    salesDays(s);
    TxsyyfxForm* f = xsyyfxForm;
    f->prepare(QDateTime(QDate(2024, 5, 6), QTime(8, 0, 0)));
    f->DateEdit3->setDate(QDate(2024, 5, 1));
    f->DateEdit4->setDate(QDate(2024, 5, 3));
    f->BitBtn3->click();
    EXPECT_EQ(column(f->DBGrid1->dataset(), "日期"), (QStringList{"2024-05-03", "2024-05-02", "2024-05-01"}));
    // Bars of the chosen column, one set each, a return pointing down.
    EXPECT_EQ(f->DBChart1->kind(), statistics::ChartKind::Bar);
    EXPECT_EQ(f->DBChart1->labels(), (QStringList{"2024-05-03", "2024-05-02", "2024-05-01"}));
    // The values stand in the table's order, newest first: a purchase only, one piece returned,
    // three sold.
    EXPECT_EQ(f->DBChart1->values(), (QList<double>{0, -1, 3}));
    auto* bars = qobject_cast<QBarSeries*>(f->DBChart1->currentSeries());
    ASSERT_NE(bars, nullptr);
    // One set per day is what allows each bar its own colour, which is compared just below.
    EXPECT_EQ(bars->count(), 3);
    EXPECT_TRUE(bars->isLabelsVisible());
    EXPECT_NE(bars->barSets()[0]->color(), bars->barSets()[1]->color());
    auto* axis = qobject_cast<QValueAxis*>(f->DBChart1->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    // The axis has to reach below zero, or the bar of −1 for the return would be cut off.
    EXPECT_LT(axis->min(), -0.5);
    f->ComboBox1->setCurrentIndex(2);   // 销售利润, from the rows in the table
    f->ComboBox1->setCurrentIndex(1);   // 销售金额: two redraws, one series
    EXPECT_EQ(f->DBChart1->values(), (QList<double>{0, -15, 32}));
    // Every change of the column redraws the chart. A redraw that did not remove the old series
    // would leave several on top of each other.
    EXPECT_EQ(f->DBChart1->chart()->series().size(), 1);

    // On the chart page 打印 prints the chart: its title, the print time and its picture.
    f->SpeedButton3->click();
    ASSERT_EQ(printed().pageCount(), 1);
    const report::Page& chartPage = printed().pages[0];
    EXPECT_TRUE(chartPage.texts().contains("每日分析"));
    EXPECT_TRUE(chartPage.texts().filter("打印时间：").size() == 1);
    ASSERT_EQ(chartPage.count(report::PageItem::Kind::Image), 1);
    for (const report::PageItem& i : chartPage.items)
        if (i.kind == report::PageItem::Kind::Image) {
            // 277 mm / 25.4 × 300 is about 3271 pixels, so an image at screen resolution would
            // fail.
            EXPECT_GT(i.image.width(), 3000);   // 277 mm at 300 dpi
            // The image stores dots per metre as a whole number, so 300 dpi comes back slightly
            // off, hence the tolerance of 1.
            EXPECT_NEAR(i.image.dotsPerMeterX() * 0.0254, 300, 1);
            // A pixel value of 0 is fully transparent, which is what an image with nothing drawn
            // in it would have at its centre.
            EXPECT_NE(i.image.pixel(i.image.width() / 2, i.image.height() / 2), 0u);
        }

    f->RadioButton3->click();
    EXPECT_FALSE(f->PageControl2->chartShown());
    // The same button as before. Which page is shown decides whether the chart or the rows are
    // printed.
    f->SpeedButton3->click();
    const QStringList t = printed().texts();
    EXPECT_TRUE(t.contains("营业分析（按日）"));
    EXPECT_TRUE(t.contains("查询日期：2024-05-01至2024-05-03"));
    const int total = int(t.indexOf("汇总合计"));
    ASSERT_GE(total, 0);
    // The caption and the seven columns after the date. Sales are 3 − 1 = 2 pieces and 32 − 15 =
    // 17, the cost is 30 − 10 = 20 and the profit 17 − 20 = −3. The margin is not totalled and
    // prints as dashes.
    EXPECT_EQ(t.mid(total, 8), (QStringList{"汇总合计", "5", "50", "2", "17", "20", "-3", "--------"}));

    // N < 0: silently empty, and so are the chart and the print.
    f->DateEdit3->setDate(QDate(2024, 5, 4));
    f->BitBtn3->click();
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0);
    EXPECT_TRUE(f->DBChart1->labels().isEmpty());
    f->SpeedButton3->click();
    EXPECT_TRUE(printed().texts().contains("汇总合计"));
    EXPECT_TRUE(printed().texts().contains("--------"));
    EXPECT_TRUE(s.hook.messages.empty());
}

TEST(AnalysisWindow, AFailedRebuildShowsTheDatabasesTextAndKeepsTheLastRows)
{
    StatisticsShop s;
    salesDays(s);
    TxsyyfxForm* f = xsyyfxForm;
    f->prepare(QDateTime(QDate(2024, 5, 6), QTime(8, 0, 0)));
    f->DateEdit3->setDate(QDate(2024, 5, 1));
    f->DateEdit4->setDate(QDate(2024, 5, 3));
    f->BitBtn3->click();
    s.exec("create temp trigger refuse before insert on [营业分析按日] begin select raise(abort,'磁盘已满'); end");
    // The shorter range would leave one row if the rebuild succeeded, so the three rows and three
    // bars below can only be the earlier ones.
    f->DateEdit4->setDate(QDate(2024, 5, 1));
    f->BitBtn3->click();
    EXPECT_TRUE(s.hook.lastText().contains("磁盘已满"));
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 3);
    EXPECT_EQ(f->DBChart1->labels().size(), 3);
}

TEST(AnalysisWindow, ByMonthThePrintNamesTheMonthsAsTheSpinsHoldThemAndClosingReleasesTheCharts)
{
    StatisticsShop s;
    salesDays(s);
    s.hook.onModal<TxsyyfxForm>([&](TxsyyfxForm* f) {
        f->RxSpinEdit1->setValue(2023);
        f->RxSpinEdit2->setValue(11);
        f->RxSpinEdit3->setValue(2024);
        f->RxSpinEdit4->setValue(5);
        f->BitBtn4->click();
        // The range runs over the turn of the year, but all the documents are from May 2024, and
        // months without any get no row.
        EXPECT_EQ(column(f->DBGrid2->dataset(), "统计月份"), QStringList{"2024-05"});
        EXPECT_EQ(f->DBChart2->labels(), QStringList{"2024-05"});
        f->RadioButton5->click();
        f->SpeedButton6->click();
        const QStringList t = printed().texts();
        EXPECT_TRUE(t.contains("营业分析（按月）"));
        // The print gives the months as plain numbers, "5月" and not "05月", unlike the table's
        // 2024-05.
        EXPECT_TRUE(t.contains("查询日期：2023年11月至2024年5月"));
        f->SpeedButton8->click();
    });
    EXPECT_TRUE(app::runCommand("N34"));
    // The form object still exists after closing and can be inspected. Its chart must have let go
    // of its series and both analysis datasets must be closed.
    EXPECT_EQ(xsyyfxForm->DBChart2->currentSeries(), nullptr);
    EXPECT_FALSE(statistics::ADODS_yyfxay()->isOpen());
    EXPECT_FALSE(statistics::ADODS_yyfxar()->isOpen());
}

} // namespace
