/*
 * Checks the printed goods movement statistics: rows are written into 商品变动统计, the report is
 * printed for a range, and its first page is compared item by item. The rows hold finished figures
 * and no dates, so the range given to the print is checked in the heading alone.
 */
#include "inventory/spbdtjreportform.h"
#include "inventoryshop.h"
#include "printedpage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct MovementStatistics : ::testing::Test {
    InventoryShop s;
    // Runs after each test even when a check has failed, so no preview is left for the next one.
    void TearDown() override { TWolaPreview::closeAll(); }
    void statistics(const QString& goods, const QString& name, double stock, double in, double back, Money bought,
                    double sold, double returned, Money takings)
    {
        // No columns are named, so the thirteen values must follow the table's column order. The
        // net quantities are worked out here: 6 in and 1 back are stored as 5.
        s.exec("insert into [商品变动统计] values(:b,:n,'个','大号',:k,:i,:t,:ih,:ij,:x,:xt,:xh,:xj)",
               {{"b", goods}, {"n", name}, {"k", stock}, {"i", in}, {"t", back}, {"ih", in - back},
                {"ij", bought.toDouble()}, {"x", sold}, {"xt", returned}, {"xh", sold - returned},
                {"xj", takings.toDouble()}});
    }
};

} // namespace

TEST_F(MovementStatistics, ThePrintShowsTheRangeTheTimeTheCountAndTheSumsOfTheStatistics)
{
    // 1002 goes in first, yet the page must list 1001 first. The sums cover both rows: net
    // purchases 5 + 2 = 7, amounts 12.5 + 100.1 = 112.6, takings 29.85 + 0.05 = 29.9.
    statistics("1002", "奶瓶", 4, 6, 1, yuan("12.5"), 3, 0.5, yuan("29.85"));
    statistics("1001", "一个名字很长很长很长很长很长很长的婴儿推车", 10, 2, 0, yuan("100.1"), 1, 0, yuan("0.05"));
    const report::Page& page = firstPage(inventory::PrintGoodsMovementStatistics("2024-05-01", "2024-05-31"));
    expectLabels(page, {{"QRLabel1", "商品变动情况"}, {"QRLabel2", "查询日期：2024-05-01 至 2024-05-31"},
                        {"QRLabel23", "记录数：2"}, {"QRExpr1", "14"}, {"QRExpr2", "8"}, {"QRExpr3", "1"},
                        {"QRExpr4", "7"}, {"QRExpr5", "112.6"}, {"QRExpr6", "4"}, {"QRExpr7", "0.5"},
                        {"QRExpr8", "3.5"}, {"QRExpr9", "29.9"}},
                 "two goods");
    EXPECT_TRUE(QRegularExpression("^打印时间：\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d    $")
                    .match(page.find("QRLabel3")->text)
                    .hasMatch())
        << page.find("QRLabel3")->text.toStdString();
    EXPECT_EQ(page.find("QRLabel3")->alignment & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1001", "1002"}));
    EXPECT_EQ(cells(page, "QRDBText9"), (QStringList{"0", "0.5"}));
    // The name keeps to its fixed width on a row of the usual height.
    const report::PageItem* name = page.find("QRDBText2");
    EXPECT_NEAR(name->rect.width(), 23.8, 1e-6);
    EXPECT_NEAR(name->rect.height(), 6.6, 1e-6);
    EXPECT_NEAR(page.find("QRDBText1")->rect.height(), 6.6, 1e-6);
}

TEST_F(MovementStatistics, NoStatisticsStillPrintTheTitleTheLabelsAndZeroSums)
{
    const report::Page& page = firstPage(inventory::PrintGoodsMovementStatistics("2024-06-01", "2024-06-30"));
    expectLabels(page, {{"QRLabel1", "商品变动情况"}, {"QRLabel2", "查询日期：2024-06-01 至 2024-06-30"},
                        {"QRLabel23", "记录数：0"}, {"QRExpr1", "0"}, {"QRExpr9", "0"}},
                 "empty");
    // The captions must be printed even when there are no rows to go with them.
    EXPECT_NE(page.findText("商品进货统计"), nullptr);
    EXPECT_NE(page.findText("合计金额"), nullptr);
}
