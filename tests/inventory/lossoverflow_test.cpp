/*
 * Checks the posting of stock losses and overflows against a shop database that each posting test
 * builds for itself. The tests seed goods and warehouse rows, post a document, then read the
 * tables back as text with the fields joined by a bar. One posting writes a header and its lines,
 * and shifts both the goods' total stock and the row of the document's warehouse, down for a loss
 * and up for an overflow. The amount rounding and the checks on a document's entries are tested
 * without a database.
 */
#include "inventory/lossoverflow.h"

#include "platform/db/dberror.h"
#include "inventoryshop.h"

#include <gtest/gtest.h>

using inventory::LossKind;

TEST(LossAmount, IsTheLineToWholeCentsHalvesToEven)
{
    struct Case {
        double q;
        const char* cost;
        const char* amount;
    };
    // Several products fall exactly on half a cent, where the even cent wins: 5 × 0.125 = 0.625
    // gives 0.62, while 7 × 0.125 = 0.875 gives 0.88. Costs are given as strings because 1.005 has
    // no exact double, and a product just under 3.015 would round to 3.01.
    const Case cases[] = {
        {5, "0.125", "0.62"}, {7, "0.125", "0.88"}, {3, "1.005", "3.02"}, {1, "0.125", "0.12"},
        {3, "0.125", "0.38"}, {0, "3.5", "0"},      {2.5, "0.1", "0.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inventory::LossLineAmount(c.q, yuan(c.cost)), yuan(c.amount)) << c.q << " at " << c.cost;
}

TEST(LossPosting, LossAndOverflowWriteTheirOwnTablesAndMoveStockTheirWay)
{
    InventoryShop s(false);
    s.goods("1001", 10, 0.125);
    s.goods("1002", 4, 2);
    // The two prices differ so that the result tells which one values a line: five at the goods'
    // 0.125 give 0.62, five at this row's 0.1 would give 0.5.
    s.stockRow("1001", "主仓库", 6, 0.1);
    s.stockRow("1002", "主仓库", 4, 2);

    const QString bs = inventory::PostLossOverflowDocument(
        lossDocument(LossKind::Loss, {lossLine("1001", 5, "碎了"), lossLine("1002", 0)}));
    EXPECT_EQ(bs, "BS2405060001");
    EXPECT_EQ(s.rows("select * from [报损单]"), QStringList{"BS2405060001|2024-05-06|主仓库|张三|超级用户|破损"});
    EXPECT_EQ(s.rows("select [报损日期],[报损单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],[颜色],"
                     "[备注] from [报损单明细] order by [编号]"),
              (QStringList{"2024-05-06|BS2405060001|1001|商品1001|0.125|5|0.62|个|大号|白|碎了",
                           "2024-05-06|BS2405060001|1002|商品1002|2|0|0|个|大号|白|"}));
    EXPECT_EQ(s.stock("1001"), 5);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|1|0.1");   // the row keeps its own price
    EXPECT_EQ(s.stock("1002"), 4);                            // quantity 0 moves nothing
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|4|2");

    const QString by = inventory::PostLossOverflowDocument(lossDocument(LossKind::Overflow, {lossLine("1001", 7)}));
    EXPECT_EQ(by, "BY2405060001");   // counted apart from the losses
    EXPECT_EQ(s.rows("select [报溢单号],[单价],[数量],[总金额] from [报溢单明细]"),
              QStringList{"BY2405060001|0.125|7|0.88"});
    // Total stock runs 10 - 5 + 7 = 12 and the warehouse row 6 - 5 + 7 = 8.
    EXPECT_EQ(s.stock("1001"), 12);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|8|0.1");
    EXPECT_EQ(s.count("报溢单"), 1);
    // Nothing but stock moves.
    for (const char* t : {"单据汇总", "单据明细", "现金银行明细"}) EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]='1001'").toDouble(), 0.125);

    // The last four digits count per kind and per day: the overflow in between uses up no loss
    // number, and a new date starts again at 0001.
    EXPECT_EQ(inventory::PostLossOverflowDocument(lossDocument(LossKind::Loss, {lossLine("1001", 1)})),
              "BS2405060002");
    inventory::LossDocument nextDay = lossDocument(LossKind::Loss, {lossLine("1001", 1)});
    nextDay.date = QDate(2024, 5, 7);
    EXPECT_EQ(inventory::PostLossOverflowDocument(nextDay), "BS2405070001");
}

TEST(LossPosting, EachLineReadsTheStockAfreshAndMissingRowsAreInserted)
{
    InventoryShop s(false);
    s.goods("1001", 3, 1.5);
    s.stockRow("1001", "主仓库", 2, 1);
    // One goods twice, beyond the stock; a goods gone from the catalogue; a warehouse without its row.
    inventory::PostLossOverflowDocument(
        lossDocument(LossKind::Loss, {lossLine("1001", 4), lossLine("1001", 1), lossLine("9999", 2)}));
    EXPECT_EQ(s.count("报损单明细"), 3);
    // The lines come off one after the other: 3 - 4 - 1 = -2 in total and 2 - 4 - 1 = -3 in the
    // warehouse. If the second line worked from the stock read before the first, it would leave 2.
    // Posting does not stop at zero.
    EXPECT_EQ(s.stock("1001"), -2);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|-3|1");
    EXPECT_EQ(s.rows("select [单价],[总金额] from [报损单明细] where [商品编号]='9999'"), QStringList{"0|0"});
    EXPECT_EQ(s.warehouseRow("9999", "主仓库"), "0|-2|0");   // valued 0, the warehouse stock still moves
    EXPECT_EQ(s.count("商品信息"), 1);

    // Picked from 主仓库, posted after the warehouse was changed: 分仓库 moves.
    inventory::LossDocument d = lossDocument(LossKind::Overflow, {lossLine("1001", 2)});
    d.warehouse = "分仓库";
    inventory::PostLossOverflowDocument(d);
    // The inserted row takes the goods' cost 1.5, not the price 1 of the 主仓库 row.
    EXPECT_EQ(s.warehouseRow("1001", "分仓库"), "0|2|1.5");
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|-3|1");
    EXPECT_EQ(s.stock("1001"), 0);
}

TEST(LossPosting, AFailureLeavesNothingAndTheNextSaveTakesTheSameNumber)
{
    InventoryShop s(false);
    s.goods("1001", 10, 1);
    s.goods("1002", 10, 1);
    s.stockRow("1001", "主仓库", 10);
    // Refuses the line of 1002 but not that of 1001, so the posting fails partway. It has to be
    // undone as a whole: a header, line or stock change left behind would break the counts below,
    // and number 0001 must stay free for the next try.
    s.exec("create trigger [refuse] before insert on [报损单明细] when new.[商品编号]='1002' "
           "begin select raise(abort, '明细被锁定'); end");
    inventory::LossDocument d = lossDocument(LossKind::Loss, {lossLine("1001", 2), lossLine("1002", 1)});
    // The quote and the delete statement must reach the table as plain text, with both goods still
    // there at the end.
    d.remark = "'); delete from [商品信息]; --";
    EXPECT_THROW(inventory::PostLossOverflowDocument(d), db::DbError);
    for (const char* t : {"报损单", "报损单明细"}) EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(s.stock("1001"), 10);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|10|1");
    s.exec("drop trigger [refuse]");
    EXPECT_EQ(inventory::PostLossOverflowDocument(d), "BS2405060001");
    EXPECT_EQ(s.value("select [备注] from [报损单]").toString(), d.remark.trimmed());
    EXPECT_EQ(s.count("商品信息"), 2);
}

TEST(LossChecks, RefuseInTheirOrder)
{
    // Starts with three faults at once; each one mended uncovers the next message. A warehouse of
    // one blank counts as empty.
    inventory::LossDocument d = lossDocument(LossKind::Loss, {});
    d.warehouse = " ";
    d.handler = "";
    using Box = inventory::LossProblem::Box;
    auto problem = [](const inventory::LossDocument& x) {
        const auto p = inventory::CheckLossDocument(x);
        return p ? std::make_pair(p->text, p->box) : std::make_pair(QString(), Box::None);
    };
    EXPECT_EQ(problem(d), std::make_pair(QString("单据中没有业务发生不能保存！"), Box::None));
    d.lines = {lossLine("1001", 1)};
    EXPECT_EQ(problem(d), std::make_pair(QString("仓库名称不能为空！"), Box::Warehouse));
    d.warehouse = "主仓库";
    EXPECT_EQ(problem(d), std::make_pair(QString("经办人不能为空！"), Box::Handler));
    d.handler = "张三";
    EXPECT_FALSE(inventory::CheckLossDocument(d));
}
