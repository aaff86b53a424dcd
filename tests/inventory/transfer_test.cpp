/*
 * Checks the posting of a warehouse transfer: the header and line rows it writes, the stock rows
 * it moves, the undoing after a failure and the checks made beforehand. A test builds an
 * InventoryShop, seeds goods and stock rows, makes a document with transfer() and line(), and
 * hands it to PostTransfer or CheckTransfer. Neither call is given a connection, so the shop has
 * to be set up before them, and the results are read back through it as column values joined by
 * "|". Posting and checking are tried apart: the posting tests never call CheckTransfer.
 */
#include "inventory/transfer.h"

#include "inventoryshop.h"

#include <gtest/gtest.h>

namespace {

// A transfer from 主仓库 to 分仓库 on 2024-05-06 by 张三, as the boxes show it.
inventory::TransferDocument transfer(QList<basedata::DocumentLine> lines)
{
    inventory::TransferDocument d;
    d.date = QDate(2024, 5, 6);
    d.outWarehouse = "主仓库";
    d.inWarehouse = "分仓库";
    d.handler = "张三";
    d.operatorName = "超级用户";
    d.lines = lines;
    return d;
}

basedata::DocumentLine line(const QString& goods, double q)
{
    // The amount is set back to an empty Money, so no result here can depend on a value that
    // documentLine puts there.
    basedata::DocumentLine l = documentLine(goods, q, "0");
    l.amount = Money();
    return l;
}

} // namespace

TEST(TransferPosting, WritesHeaderAndLinesAndMovesEachLineOutThenIn)
{
    InventoryShop s(false);
    s.goods("1001", 10, 2);
    s.goods("1002", 7, 3);
    s.goods("1003", 4, 4);
    s.stockRow("1001", "主仓库", 6, 2);
    s.stockRow("1001", "分仓库", 4, 2.5);
    s.stockRow("1003", "主仓库", 4, 4);
    // 1002 has no row on either side; 1001 twice; 1003 moves nothing.
    inventory::TransferDocument d = transfer({line("1001", 2), line("1002", 3), line("1001", 1.5), line("1003", 0)});
    // The blanks are there on purpose: the header must hold both warehouses and the handler
    // trimmed, while the prefix of the remark quotes the warehouses as typed, blanks included.
    d.outWarehouse = " 主仓库";
    d.inWarehouse = "分仓库 ";
    d.handler = " 张三 ";
    d.remark = "  补货 ";
    // The number is DB, the document's date as yymmdd and a four-digit counter, so the first
    // transfer of 2024-05-06 ends in 0001.
    EXPECT_EQ(inventory::PostTransfer(d), "DB2405060001");
    EXPECT_EQ(s.rows("select * from [调拨单]"),
              QStringList{"DB2405060001|主仓库|分仓库|2024-05-06|张三|超级用户|(\" 主仓库\"调入\"分仓库 \") 补货"});
    // Sorted by 编号 the lines come in the order of the document. The two lines of 1001 stay apart
    // instead of being summed to 3.5, and the line with quantity 0 is stored too.
    EXPECT_EQ(s.rows("select [调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色] "
                     "from [调拨单明细] order by [编号]"),
              (QStringList{"2024-05-06|DB2405060001|1001|商品1001|2|个|大号|白",
                           "2024-05-06|DB2405060001|1002|商品1002|3|个|大号|白",
                           "2024-05-06|DB2405060001|1001|商品1001|1.5|个|大号|白",
                           "2024-05-06|DB2405060001|1003|商品1003|0|个|大号|白"}));
    // Each line moves from what the line before left; the rows keep their prices.
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|2.5|2");
    // 4 + 2 + 1.5 = 7.5. The receiving row keeps its own price of 2.5 and does not take the 2 of
    // the sending row.
    EXPECT_EQ(s.warehouseRow("1001", "分仓库"), "0|7.5|2.5");
    // Missing rows are made at 期初库存 0 and 单价 0, also beyond the stock.
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|-3|0");
    EXPECT_EQ(s.warehouseRow("1002", "分仓库"), "0|3|0");
    EXPECT_EQ(s.warehouseRow("1003", "主仓库"), "0|4|4");
    // A quantity of 0 still makes the missing row on the receiving side.
    EXPECT_EQ(s.warehouseRow("1003", "分仓库"), "0|0|0");
    // The goods' totals never move.
    EXPECT_EQ(s.rows("select [库存数量] from [商品信息] order by [商品编号]"), (QStringList{"10", "7", "4"}));
    // A transfer is no sale and moves no money, so none of these tables may get a row.
    for (const char* t : {"单据汇总", "单据明细", "现金银行明细"}) EXPECT_EQ(s.count(t), 0) << t;

    // The next on the day counts on; an empty remark keeps the blank after the prefix.
    inventory::TransferDocument next = transfer({line("1001", 1)});
    EXPECT_EQ(inventory::PostTransfer(next), "DB2405060002");
    EXPECT_EQ(s.value("select [备注] from [调拨单] where [调拨单号]='DB2405060002'").toString(),
              "(\"主仓库\"调入\"分仓库\") ");
}

TEST(TransferPosting, OneWarehouseOnBothSidesEndsWhereItStarted)
{
    InventoryShop s(false);
    s.goods("1001", 10, 2);
    s.goods("1002", 10, 2);
    s.stockRow("1001", "主仓库", 6, 2);
    // Out and in hit the same row one after the other: 6 - 4 = 2, then 2 + 4 = 6. If both sides
    // were worked out from the stock read at the start, the second write would leave 10.
    inventory::TransferDocument d = transfer({line("1001", 4), line("1002", 2.5)});
    d.inWarehouse = "主仓库";
    inventory::PostTransfer(d);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|6|2");
    // Made at minus the quantity, then brought back to 0.
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|0|0");
    EXPECT_EQ(s.value("select [备注] from [调拨单]").toString(), "(\"主仓库\"调入\"主仓库\") ");
    EXPECT_EQ(s.count("调拨单明细"), 2);
}

TEST(TransferPosting, AFailureLeavesNothingAndTheNextSaveTakesTheSameNumber)
{
    InventoryShop s(false);
    s.goods("1001", 10, 2);
    s.goods("1002", 10, 2);
    s.stockRow("1001", "主仓库", 6, 2);
    // Only the line of 1002 is refused, so the line of 1001 gets through before it. In SQLite
    // raise(abort) takes back just the failing statement; what was written earlier goes away only
    // if the whole posting is rolled back.
    s.exec("create trigger [refuse] before insert on [调拨单明细] when new.[商品编号]='1002' "
           "begin select raise(abort, '明细被锁定'); end");
    inventory::TransferDocument d = transfer({line("1001", 2), line("1002", 1)});
    // A remark with a quote and a statement in it has to be stored as plain text, as the last
    // check of this test shows.
    d.remark = "'); delete from [商品库存]; --";
    EXPECT_THROW(inventory::PostTransfer(d), db::DbError);
    for (const char* t : {"调拨单", "调拨单明细"}) EXPECT_EQ(s.count(t), 0) << t;
    // Still 6 and not 4: the 2 taken out for 1001 are back, and no row for 分仓库 stays behind.
    EXPECT_EQ(s.rows("select [收货仓库],[数量] from [商品库存]"), QStringList{"主仓库|6"});
    s.exec("drop trigger [refuse]");
    EXPECT_EQ(inventory::PostTransfer(d), "DB2405060001");
    // The stored remark begins with the prefix naming the two warehouses, so only its end can be
    // compared.
    EXPECT_TRUE(s.value("select [备注] from [调拨单]").toString().endsWith(d.remark.trimmed()));
}

TEST(TransferChecks, RefuseInTheirOrderAndNeverCompareWarehousesOrStock)
{
    InventoryShop s(false);
    s.goods("1001", 0, 2);
    using Box = inventory::TransferProblem::Box;
    struct Step {
        // Applied to the document as the step before left it. Each change mends just the fault
        // reported last, so the steps cannot be reordered or run alone.
        std::function<void(inventory::TransferDocument&)> change;
        const char* text;   // nullptr: it may be posted
        Box box;
        // Tells a refusal about a goods line from the one for an empty document, as both come with
        // Box::None.
        bool aboutLine;
    };
    inventory::TransferDocument d = transfer({});
    // One blank and one empty text: both have to count as missing.
    d.outWarehouse = " ";
    d.inWarehouse = "";
    d.handler = " ";
    // The second step brings one good line, one without a number and one with unknown goods.
    // removeAt(1) then takes out the faulty one each time: 1001, "", 9999 becomes 1001, 9999 and
    // at last 1001 alone.
    const Step steps[] = {
        {[](auto&) {}, "单据中没有业务发生不能保存！", Box::None, false},
        {[](auto& x) { x.lines = {line("1001", 5), line("", 1), line("9999", 1)}; }, "调出仓库不能为空！",
         Box::OutWarehouse, false},
        {[](auto& x) { x.outWarehouse = "主仓库"; }, "调入仓库不能为空！", Box::InWarehouse, false},
        {[](auto& x) { x.inWarehouse = "主仓库"; }, "经办人不能为空！", Box::Handler, false},
        {[](auto& x) { x.handler = "张三"; }, "该行商品编号为空，请核查！", Box::None, true},
        {[](auto& x) { x.lines.removeAt(1); }, "该行商品编号不正确，请核查！", Box::None, true},
        // The same warehouse twice and more than the stock of 0: nothing refuses.
        {[](auto& x) { x.lines.removeAt(1); }, nullptr, Box::None, false},
    };
    for (const Step& step : steps) {
        step.change(d);
        const auto p = inventory::CheckTransfer(d);
        if (!step.text) {
            EXPECT_FALSE(p) << p->text.toStdString();
            continue;
        }
        // Stops here when nothing was refused, because the lines below read through p.
        ASSERT_TRUE(p) << step.text;
        EXPECT_EQ(p->text, QString::fromUtf8(step.text));
        EXPECT_EQ(p->box, step.box) << step.text;
        EXPECT_EQ(p->aboutLine, step.aboutLine) << step.text;
    }
}
