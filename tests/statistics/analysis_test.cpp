/*
 * Checks the figures behind the statistics windows directly against the database, with no window
 * opened. everyKind seeds a day for the business sheet, where ComputeBusinessFigures reads a
 * period and BusinessSheetTexts turns the result into label texts. analysisDays seeds the daily
 * analysis, where a rebuild replaces the contents of a table that is then read back in rowid
 * order, so the order of writing is tested too. The last test takes the database back to an older
 * schema, upgrades it and inspects the query plan that the indexes are meant to give.
 */
#include "app/schema.h"
#include "platform/db/dberror.h"
#include "statistics/analysis.h"
#include "statisticsshop.h"

#include <gtest/gtest.h>

namespace {

using statistics::BusinessSheetTexts;
using statistics::ComputeBusinessFigures;

const QDate Day(2024, 5, 6);

// Every kind the sheet reads on 2024-05-06, and a purchase the day after.
void everyKind(StatisticsShop& s)
{
    // The 2.5 is also the cost on the two stock rows below: 6 + 4 = 10 pieces are worth 25.
    s.goods("1001", 2.5);
    s.document("CJ1", "2024-05-06", "采购进货", {{"1001", 10, 100}});
    s.document("CT1", "2024-05-06", "采购退货", {{"1001", 2, 20}});
    // One day past the period. If the end date were not respected, the purchases would show 11
    // pieces and 109.
    s.document("CJ2", "2024-05-07", "采购进货", {{"1001", 1, 9}});
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[应付金额],[实付金额],[业务类型],[单据说明],[客户对象]) "
           "values('GF1','2024-05-06',0,50,'现金','现金',1)");
    s.document("XS1", "2024-05-06", "商品销售", {{"1001", 3, 45}});
    // Paid 40 and owed 5 together make the sale's 45. The payment rows further down split it the
    // same way: cash 30 and credit card 10 are the paid part, stored value 5 the owed part.
    s.exec("update [单据汇总] set [实付金额]=40,[欠款金额]=5 where [单据号]='XS1'");
    s.document("XS2", "2024-05-06", "商品销售", {{"1001", 1, 15}});   // paid by WeChat
    s.document("XT1", "2024-05-06", "销售退货", {{"1001", 1, 15}});
    // A return is stored with negative amounts: −13 paid back and −2 owed make up its 15.
    s.exec("update [单据汇总] set [实付金额]=-13,[欠款金额]=-2 where [单据号]='XT1'");
    // A member top-up: a header without a number, and its row, late on the end day.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[应付金额],[实付金额],[业务类型],[单据说明],[客户对象]) "
           "values('','2024-05-06',100,100,'会员充值','现金',2)");
    // The end day counts up to midnight. A plain comparison with '2024-05-06' would lose this row
    // because of its time, and the next row, at 00:00 on the following day, must stay out. The
    // sheet shows 100, not 107.
    s.exec("insert into [会员充值] ([会员卡号],[交费日期],[交费金额]) values('800001','2024-05-06 23:30:00',100)");
    s.exec("insert into [会员充值] ([会员卡号],[交费日期],[交费金额]) values('800001','2024-05-07 00:00:00',7)");
    for (const auto& [way, amount] : {std::pair{"现金", 30}, {"信用卡", 10}, {"储值卡", 5}, {"微信", 15}})
        s.exec("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values('2024-05-06','XS1',:a,:w)",
               {{"a", amount}, {"w", QString::fromUtf8(way)}});
    s.exec("insert into [调拨单] ([调拨单号],[调拨日期]) values('DB1','2024-05-06')");
    // The two quantities add up to 2.5, an exact half, which shows how the sheet rounds: to the
    // even neighbour 2, not up to 3.
    s.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[数量]) values('2024-05-06','DB1',1.5),('2024-05-06','DB1',1)");
    s.exec("insert into [报损单] ([报损单号],[报损日期]) values('BS1','2024-05-06')");
    s.exec("insert into [报损单明细] ([报损日期],[报损单号],[数量],[总金额]) values('2024-05-06','BS1',2,7.5)");
    s.exec("insert into [报溢单] ([报溢单号],[报溢日期]) values('BY1','2024-05-06')");
    s.exec("insert into [报溢单明细] ([报溢日期],[报溢单号],[数量],[总金额]) values('2024-05-06','BY1',0.00001,3.25)");
    s.stockRow("1001", "主仓库", 6, 2.5);
    s.stockRow("1001", "分仓库", 4, 2.5);
}

TEST(BusinessSheet, EveryFigureInItsFormOverADayOfEveryKind)
{
    StatisticsShop s(false);
    everyKind(s);
    // The same date as start and end gives a period of one whole day.
    const QHash<QString, QString> t = BusinessSheetTexts(ComputeBusinessFigures(Day, Day));
    const std::pair<const char*, const char*> expected[] = {
        {"Label53", "1"}, {"Label54", "1"}, {"Label55", "10"}, {"Label56", "100元"},
        {"Label57", "2"}, {"Label58", "20元"}, {"Label59", "8"}, {"Label60", "80元"},      // returns positive, 合计 net
        {"Label61", "2"}, {"Label62", "1"}, {"Label63", "4"}, {"Label64", "60元"},
        {"Label65", "1"}, {"Label66", "15元"}, {"Label67", "3"}, {"Label68", "45元"},
        {"Label69", "1"}, {"Label70", "2"}, {"Label71", "2"},                               // 2.5 half to even
        {"Label72", "1"}, {"Label73", "1"}, {"Label74", "2"}, {"Label75", "7.5元"},
        {"Label76", "0.00001"}, {"Label77", "3.25元"},                                      // never "1e-05"
        {"Label78", "10"}, {"Label79", "25元"},
        {"Label80", "3"}, {"Label81", "4"},                                                 // paid ≠ 0, the top-up too
        {"Label86", "100.00元"},                                                            // 23:30 on the end day
        {"Label82", "80"}, {"Label83", "130"}, {"Label84", "145"}, {"Label85", "142"},
        {"Label87", "3.00元"},    // 储值卡 5 and the return's owed −2
        {"Label88", "10.00元"},
        {"Label98", "17.00元"},   // 现金 30 and the return's paid −13; WeChat in none
        {"Label99", "30.00元"},
    };
    // A label that is absent gives an empty text here, so it fails as well as a wrong one.
    for (const auto& [label, text] : expected) EXPECT_EQ(t.value(label), QString::fromUtf8(text)) << label;
    // Catches the opposite case, a label that is filled but has no expected text in the table
    // above.
    EXPECT_EQ(t.size(), int(std::size(expected)));
}

TEST(BusinessSheet, ADayWithoutDocumentsShowsZerosInEachFormAndTheStockOfEveryPeriod)
{
    StatisticsShop s(false);
    everyKind(s);
    // A period with no documents in it. The three groups below differ only in form: a bare "0",
    // "0元" and "0.00元".
    const QHash<QString, QString> t = BusinessSheetTexts(ComputeBusinessFigures(QDate(2024, 6, 1), QDate(2024, 6, 1)));
    for (const char* l : {"Label53", "Label55", "Label57", "Label59", "Label63", "Label69", "Label70", "Label74", "Label80"})
        EXPECT_EQ(t.value(l), "0") << l;
    for (const char* l : {"Label56", "Label58", "Label60", "Label64", "Label68", "Label75", "Label77"})
        EXPECT_EQ(t.value(l), "0元") << l;
    for (const char* l : {"Label82", "Label83", "Label84", "Label85"}) EXPECT_EQ(t.value(l), "0") << l;
    for (const char* l : {"Label86", "Label87", "Label88", "Label98", "Label99"}) EXPECT_EQ(t.value(l), "0.00元") << l;
    // Stock has no date, so these two figures are the same as for the day full of documents.
    EXPECT_EQ(t.value("Label78"), "10");
    EXPECT_EQ(t.value("Label79"), "25元");
}

TEST(BusinessSheet, TheHeadingNamesThePeriodTheTimeAndTheWeekdaySundayFirst)
{
    EXPECT_EQ(statistics::periodText("2024-05-01", "2024-05-06"), "统计时间：2024-05-01至2024-05-06");
    // Hours, minutes and seconds are padded to two digits: 9:5:7 becomes 09:05:07.
    EXPECT_EQ(statistics::clockText(QDateTime(QDate(2024, 5, 6), QTime(9, 5, 7))), "当前时间：2024-05-06 09:05:07");
    const char* week[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // Qt numbers the days from Monday as 1 to Sunday as 7, while this list starts with Sunday.
    // Running through all seven days catches a shift by one.
    for (int i = 0; i < 7; ++i)   // 2024-05-05 was a Sunday
        EXPECT_EQ(statistics::weekdayText(QDate(2024, 5, 5).addDays(i)), QString::fromUtf8(week[i]));
}

// A day of each case the table by day knows.
void analysisDays(StatisticsShop& s)
{
    // The second argument is the cost price. With sales of 32, costs of 31 and 29 give margins
    // that end in an exact half at the third decimal, which tests the rounding.
    s.goods("1001", 10);
    s.goods("1003", 31);
    s.goods("1004", 29);
    s.document("XS1", "2024-05-01", "商品销售", {{"1003", 1, 32}});                   // 1 on 32
    s.document("CJ1", "2024-05-02", "采购进货", {{"1001", 10, 100}});                 // cancelled out
    s.document("CT1", "2024-05-02", "采购退货", {{"1001", 10, 100}});
    s.document("CJ2", "2024-05-03", "采购进货", {{"1001", 5, 50}});                   // purchase only
    s.document("XT1", "2024-05-04", "销售退货", {{"1001", 2, 30}});                   // return only
    s.document("XS2", "2024-05-05", "商品销售", {{"9999", 1, 50}});                   // goods without a row
    s.document("XS3", "2024-05-06", "商品销售", {{"1004", 1, 32}});                   // 3 on 32
    s.document("XS4", "2024-05-07", "商品销售", {{"1004", 1, 32}});                   // after the range
}

const char* const DayRows = "select * from [营业分析按日] order by rowid";

TEST(AnalysisByDay, ARowPerDayWithFiguresNewestFirstWithItsCostAndMargin)
{
    StatisticsShop s(false);
    analysisDays(s);
    statistics::RebuildDailyAnalysis(QDate(2024, 5, 1), QDate(2024, 5, 6));
    // The columns are date, purchased quantity and amount, sold quantity and amount, cost, profit
    // and margin in percent. 3 / 32 is 9.375 and becomes 9.38, 1 / 32 is 3.125 and becomes 3.12:
    // halves go to the even digit. A return gives −10 / −30 = 33.33, and a day without sales has
    // margin 0. The 2nd, which cancels out, and the 5th, whose goods have no row, are left out.
    EXPECT_EQ(s.rows(DayRows), (QStringList{"2024-05-06|0|0|1|32|29|3|9.38",
                                            "2024-05-04|0|0|-2|-30|-20|-10|33.33",
                                            "2024-05-03|5|50|0|0|0|0|0",
                                            "2024-05-01|0|0|1|32|31|1|3.12"}));
    // Today's cost price: the profit of every past day moves with it.
    s.cost("1003", 30);
    statistics::RebuildDailyAnalysis(QDate(2024, 5, 1), QDate(2024, 5, 1));
    // One row is left because a rebuild replaces the whole table, not just the days asked for.
    // With the cost at 30 the profit is 2, and 2 / 32 is 6.25.
    EXPECT_EQ(s.rows(DayRows), QStringList{"2024-05-01|0|0|1|32|30|2|6.25"});
    // A range that runs backwards empties the table.
    statistics::RebuildDailyAnalysis(QDate(2024, 5, 2), QDate(2024, 5, 1));
    EXPECT_EQ(s.count("营业分析按日"), 0);
}

TEST(AnalysisByMonth, MonthsFromTheEndBackEachWithItsOwnYearAndWholeFebruary)
{
    StatisticsShop s(false);
    s.goods("1001", 10);
    s.document("XS1", "2023-11-30", "商品销售", {{"1001", 1, 12}});
    s.document("CJ1", "2023-12-01", "采购进货", {{"1001", 4, 40}});
    s.document("XS2", "2024-02-29", "商品销售", {{"1001", 2, 25}});
    s.document("XS3", "2024-02-01", "商品销售", {{"1001", 1, 15}});
    s.document("XS4", "2024-03-01", "商品销售", {{"1001", 1, 99}});   // after the range
    statistics::RebuildMonthlyAnalysis(2023, 11, 2024, 2);
    // February takes in both the 1st and the leap day: 15 + 25 = 40 for 3 pieces costing 30, so
    // the profit is 10 and the margin 25. January has no documents and so no row, and the sale of
    // 1 March stays out.
    EXPECT_EQ(s.rows("select * from [营业分析按月] order by rowid"),
              (QStringList{"2024-02|0|0|3|40|30|10|25", "2023-12|4|40|0|0|0|0|0", "2023-11|0|0|1|12|10|2|16.67"}));
    // The start lies one month after the end, which empties the table just as a backward range of
    // days does.
    statistics::RebuildMonthlyAnalysis(2024, 3, 2024, 2);
    EXPECT_EQ(s.count("营业分析按月"), 0);
}

TEST(AnalysisByDay, AFailedRebuildKeepsTheLastRowsAndRaisesTheDatabasesText)
{
    StatisticsShop s(false);
    analysisDays(s);
    statistics::RebuildDailyAnalysis(QDate(2024, 5, 1), QDate(2024, 5, 6));
    const QStringList before = s.rows(DayRows);
    // The trigger makes the first insert of the rebuild fail. A temporary trigger exists only on
    // the connection that made it, so this works because the rebuild writes through the same
    // connection. RAISE(ABORT) undoes just the failing statement, so rows removed before it come
    // back only if the whole rebuild is one transaction.
    s.exec("create temp trigger refuse before insert on [营业分析按日] begin select raise(abort,'磁盘已满'); end");
    try {
        statistics::RebuildDailyAnalysis(QDate(2024, 5, 6), QDate(2024, 5, 6));
        // Without this a rebuild that raised nothing would slip past the catch block, and its
        // checks would not run.
        ADD_FAILURE() << "the rebuild went through";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("磁盘已满")) << e.message().toStdString();
    }
    EXPECT_EQ(s.rows(DayRows), before);
}

TEST(StatisticsSchema, AnOlderFileGetsTheCoveringIndexesAndThePeriodsReadThroughThem)
{
    StatisticsShop s(false);
    // The names spell out the table and the columns in order. Another column in either index means
    // another name, which has to be changed here too.
    const char* covering[] = {"ix_单据汇总_开单日期_业务类型_单据号_仓库名称_客户名称_客户对象_应付金额_实付金额_欠款金额_经办人", "ix_单据明细_单据号_商品编号_数量_总金额"};
    for (const char* ix : covering) s.exec(QStringLiteral("drop index [%1]").arg(QString::fromUtf8(ix)));
    // Format 5's narrower index of the documents goes.
    const QString format5 = "ix_单据汇总_开单日期_业务类型_单据号_仓库名称_客户名称_客户对象_应付金额_实付金额_欠款金额";
    // It differs from the first covering index only by lacking 经办人 at the end. The upgrade must
    // remove it, not just add the new one beside it.
    s.exec("create index [" + format5 + "] on [单据汇总] ([开单日期],[业务类型],[单据号],[仓库名称],[客户名称],[客户对象],[应付金额],[实付金额],[欠款金额])");
    s.exec("PRAGMA user_version = 4");
    {
        // The file as start-up opens it again.
        db::Connection older;
        // A second connection to the file the shop already has open. The block closes it before
        // the shop's own connection looks at the result.
        older.open(s.shop.databasePath(), TestShop::DatabasePassword);
        ASSERT_EQ(older.userVersion(), 4);
        app::upgradeSchema(older);
        EXPECT_EQ(older.scalar("PRAGMA user_version").toInt(), app::SchemaVersion);
    }
    for (const char* ix : covering)
        EXPECT_EQ(s.value("select count(*) from sqlite_master where name=:n", {{"n", QString::fromUtf8(ix)}}).toInt(), 1) << ix;
    EXPECT_EQ(s.value("select count(*) from sqlite_master where name=:n", {{"n", format5}}).toInt(), 0);
    // A period's lines come from the two indexes alone, without a sort.
    const QStringList plan = s.rows(
        "explain query plan select d.[商品编号],d.[数量],d.[总金额] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
        "where h.[开单日期]>='2024-05-01' and h.[开单日期]<='2024-05-31' and h.[业务类型] in ('商品销售','销售退货')");
    // One entry for the headers and one for the lines. SQLite says COVERING INDEX when all the
    // columns needed are in the index and the table itself is not read, so a column added to this
    // query but not to the index would break the check.
    EXPECT_EQ(plan.filter("COVERING INDEX").size(), 2) << plan.join('\n').toStdString();
    EXPECT_EQ(plan.filter("TEMP B-TREE").size(), 0);
}

} // namespace
