/*
 * Checks the sales rankings by goods, by goods in one warehouse, and by goods and customer.
 * RankGoods or RankCustomers sets the range first, then table reopens the list and turns each row
 * into one string. RankGoods feeds one list without a warehouse and another with one, so the test
 * has to read the list that matches its call.
 */
#include "statistics/datasets.h"
#include "statistics/ranking.h"
#include "statisticsshop.h"

#include <gtest/gtest.h>

namespace {

// Sales and a return of May 2024 in both warehouses, by two customers.
void mayOfSales(StatisticsShop& s)
{
    // The second figure is the cost and the third the stock in all: 1001 costs 5 and has 50, split
    // below into 30 and 20.
    s.goods("1000", 1, 9);
    s.goods("1001", 5, 50);
    s.goods("1002", 2, 8);
    s.goods("1003", 1, 3);
    s.stockRow("1000", "主仓库", 9);
    s.stockRow("1001", "主仓库", 30);
    s.stockRow("1001", "分仓库", 20);
    s.stockRow("1002", "主仓库", 8);   // 1003 has no stock row in 主仓库
    s.document("XS1", "2024-05-03", "商品销售", {{"1001", 10, 100}, {"1002", 4, 20}, {"1000", 4, 8}}, "甲");
    s.document("XT1", "2024-05-04", "销售退货", {{"1001", 3, 30}}, "甲");
    s.document("XS2", "2024-05-05", "商品销售", {{"1001", 2, 20}, {"1003", 7, 14}}, "乙", "分仓库");
    s.document("XS3", "2024-05-06", "商品销售", {{"1003", 1, 2}}, "乙");
    s.document("XS4", "2024-06-01", "商品销售", {{"1002", 50, 100}}, "甲");   // after the range
    s.document("CJ1", "2024-05-03", "采购进货", {{"1002", 100, 200}});          // no sale
}

QStringList table(db::Dataset* ds)
{
    ds->reopen();
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < ds->fieldCount(); ++c) v << db::displayText(ds->value(r, c));
        out << v.join('|');
    }
    return out;
}

TEST(SalesRanking, NetOfReturnsAtTodaysCostLargestQuantityFirstTiesByNumber)
{
    StatisticsShop s(false);
    mayOfSales(s);
    // For 1001: 10 - 3 + 2 = 9 sold for 100 - 30 + 20 = 90, and 90 - 9 * 5 = 45 profit. 1000 and
    // 1002 tie at 4, so the number decides, although 1002 brought in more.
    statistics::RankGoods("2024-05-01", "2024-05-31");
    // 商品编号|商品名称|销售数量|总销售额|当前库存量|销售利润
    EXPECT_EQ(table(statistics::ADOQ_spxsph()), (QStringList{"1001|商品1001|9|90|50|45", "1003|商品1003|8|16|3|8",
                                                             "1000|商品1000|4|8|9|4", "1002|商品1002|4|20|8|12"}));
    s.cost("1001", 6);
    statistics::RankGoods("2024-05-01", "2024-05-31");
    // The new cost applies to sales already made: 90 - 9 * 6 = 36.
    EXPECT_EQ(table(statistics::ADOQ_spxsph()).first(), "1001|商品1001|9|90|50|36");
    // Backwards: nothing.
    statistics::RankGoods("2024-05-31", "2024-05-01");
    EXPECT_TRUE(table(statistics::ADOQ_spxsph()).isEmpty());
    EXPECT_EQ(s.count("单据汇总"), 6);   // the ranking writes nothing to the shop
}

TEST(SalesRanking, OneWarehouseHasItsDocumentsAndItsStockAndNotGoodsItHoldsNoRowOf)
{
    StatisticsShop s(false);
    mayOfSales(s);
    statistics::RankGoods("2024-05-01", "2024-05-31", "主仓库");
    // XS3 sold 1003 from here, but without a stock row it is left out.
    EXPECT_EQ(table(statistics::ADOQ_spxsphX()), (QStringList{"1001|商品1001|7|70|30|35", "1000|商品1000|4|8|9|4",
                                                              "1002|商品1002|4|20|8|12"}));
    statistics::RankGoods("2024-05-01", "2024-05-31", "分仓库");
    EXPECT_EQ(table(statistics::ADOQ_spxsphX()), QStringList{"1001|商品1001|2|20|20|10"});
    // The list of all warehouses stays as it was queried.
    statistics::RankGoods("2024-05-03", "2024-05-03");
    EXPECT_EQ(table(statistics::ADOQ_spxsph()).size(), 3);
    // Still the one row of 分仓库, as the call without a warehouse leaves this list's settings alone.
    EXPECT_EQ(table(statistics::ADOQ_spxsphX()).size(), 1);
}

TEST(SalesRanking, PerGoodsAndCustomerARowEach)
{
    StatisticsShop s(false);
    mayOfSales(s);
    s.document("XS5", "2024-05-07", "商品销售", {{"9999", 5, 50}}, "丙");   // goods without a row
    // With 5 sold, 9999 would come third if goods without a row were listed.
    statistics::RankCustomers("2024-05-01", "2024-05-31");
    // 商品编号|商品名称|客户名称|销售数量|总销售额|销售利润
    EXPECT_EQ(table(statistics::ADOQ_khxsph()),
              (QStringList{"1003|商品1003|乙|8|16|8", "1001|商品1001|甲|7|70|35", "1000|商品1000|甲|4|8|4",
                           "1002|商品1002|甲|4|20|12", "1001|商品1001|乙|2|20|10"}));
}

} // namespace

namespace {

TEST(SalesRanking, GoodsNumbersMatchWithoutCaseAsTheTablesCompareThem)
{
    StatisticsShop s(false);
    s.goods("AB01", 2, 5);
    s.document("XS1", "2024-05-03", "商品销售", {{"AB01", 2, 10}, {"ab01", 1, 5}, {"ZZ99", 4, 4}});
    statistics::RankGoods("2024-05-01", "2024-05-31");
    // Both spellings add up: 2 + 1 = 3 for 15, less 3 * 2 cost, is 9. ZZ99 has no goods row and
    // drops out.
    EXPECT_EQ(table(statistics::ADOQ_spxsph()), QStringList{"AB01|商品AB01|3|15|5|9"});
}

} // namespace
