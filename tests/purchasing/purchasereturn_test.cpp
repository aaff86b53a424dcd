/*
 * Posts purchase returns and checks what they leave in the tables: the negated document, stock and
 * cost, the supplier's payable and the cash book. A return is built with positive quantities and
 * amounts, and the posting turns the signs. Its checks run separately and report the first problem
 * found, while a stored receipt can be read back as the basis of a whole return. Posting such a
 * return marks the receipt, and the mark makes the next read refuse it. The moving average is also
 * tested alone, because the posted costs depend on its rounding.
 */
#include "purchasing/movingaverage.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/receipt.h"

#include "platform/db/dberror.h"
#include "purchaseshop.h"

#include <gtest/gtest.h>

using purchasing::PurchaseReturn;

namespace {

const QDate May6(2024, 5, 6);

// Builds a return that passes the checks as long as its goods exist. Without a refunded amount the
// whole sum counts as refunded, so nothing stays open with the supplier.
PurchaseReturn purchaseReturn(QList<basedata::DocumentLine> lines, const char* refunded = nullptr)
{
    PurchaseReturn r;
    r.party = "普通供货商";
    r.warehouse = "主仓库";
    r.handler = "张三";
    r.operatorName = "超级用户";
    r.remark = "退回次品";
    r.date = May6;
    // Due is the sum of the line amounts, so 4 × 6 and 2 × 5 give 34 and the header agrees with
    // its lines.
    for (const auto& l : lines) r.due += l.amount;
    r.paid = refunded ? yuan(refunded) : r.due;
    r.lines = lines;
    return r;
}

// A saved receipt straight into the tables, its header and lines as a receipt stores them.
void savedReceipt(PurchaseShop& s, const QString& number, int returned = 0)
{
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[经办人],[备注],"
           "[退货],[业务类型]) values(:n,'2024-05-02','普通供货商','主仓库',36,30,'李四','五月进货',:t,'采购进货')",
           {{"n", number}, {"t", returned}});
    // Each row holds goods number, name, quantity and amount; the price is amount by quantity, for
    // instance 20 / 4 = 5. The amounts add up to the header's 36. The order 1002, 1001, 1003 is
    // unsorted so that a reader's ordering shows.
    const char* lines[][4] = {{"1002", "商品1002", "2", "6"}, {"1001", "商品1001", "4", "20"}, {"1003", "商品1003", "1", "10"}};
    for (auto& l : lines)
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],"
               "[总金额]) values(:n,:b,:m,'个','大号','白',:p,1,:q,:t)",
               {{"n", number}, {"b", l[0]}, {"m", l[1]}, {"q", QString(l[2]).toDouble()},
                {"p", QString(l[3]).toDouble() / QString(l[2]).toDouble()}, {"t", QString(l[3]).toDouble()}});
}

} // namespace

// The new cost is (q0 × c0 − T) / (q0 − q), rounded to three decimals, where T is the amount of
// the line and not its price. The first case gives (50 − 24) / 6 = 4.333. Ties go to the even
// digit: 1.2975 becomes 1.298, but 1.2025 becomes 1.202.
TEST(ReturnCost, TheMovingAverageRunsBackwardsOnTheExactDecimal)
{
    struct Case {
        double q0;
        const char* c0;
        double q;
        const char* T;
        const char* cost;
    };
    const Case cases[] = {
        {10, "5", 4, "24", "4.333"},
        {10, "2.5", 3, "9", "2.286"},
        {6, "3", 2, "5", "3.250"},
        {4, "5", 4, "20", "5.000"},      // the whole stock back: the cost stays
        {3, "2", 5, "10", "2.000"},      // more than the stock
        {0, "0", 2, "10", "5.000"},
        // Ties a double puts on the wrong side: 5.19 / 4 = 1.2975, 4.81 / 4 = 1.2025.
        {6, "1", 2, "0.81", "1.298"},
        {6, "1", 2, "1.19", "1.202"},
        {3, "2.4567", 0, "0", "2.457"},  // a line of quantity 0 only rounds the cost
        {0, "2.4567", 0, "0", "2.4567"}, // ... unless nothing is in stock
    };
    for (const Case& c : cases) {
        // The function takes the change with its sign, so a return passes quantity and amount
        // negated. From an empty stock 2 pieces for 10 give −10 / −2 = 5, so a negative stock
        // still has a positive cost.
        const Money cost = purchasing::MovingAverageCost(c.q0, yuan(c.c0), -c.q, -yuan(c.T));
        EXPECT_EQ(cost, yuan(c.cost)) << c.q0 << " at " << c.c0 << " − " << c.q << " for " << c.T;
    }
}

TEST(ReturnPosting, WritesTheDocumentNegatedAndTakesTheGoodsOutOfStock)
{
    PurchaseShop s;
    s.exec("update [帐户信息] set [累计余额]=100 where [现金及银行]='现金'");
    // The last number used that day ends in 0003, so the return must get 0004 and add it to this
    // table as a row of its own.
    s.exec("insert into [退货单号] values ('2024-05-06','CT2405060003')");
    s.goods("1001", 10, 5);
    // The warehouse row holds 6 while the goods record holds 10. The different figures show that
    // each is reduced from its own value: 6 − 4 = 2 and 10 − 4 = 6.
    s.stockRow("1001", "主仓库", 6, 4.5);
    s.goods("1002", 0, 0);
    PurchaseReturn r = purchaseReturn({purchaseLine("1001", 4, "6"), purchaseLine("1002", 2, "5")});
    // This field is filled in only to show that posting ignores it: 原始单号 is expected empty in the
    // header below.
    r.originalNumber = "不写入";

    EXPECT_EQ(purchasing::PostPurchaseReturn(r), "CT2405060004");

    EXPECT_EQ(s.rows("select [单据号] from [退货单号] order by rowid"), (QStringList{"CT2405060003", "CT2405060004"}));
    // Price and discount rate keep their sign; quantity and amount are negated, 4 × 6 = 24
    // becoming −24.
    EXPECT_EQ(s.rows("select [商品编号],[单价],[折扣率],[数量],[总金额] from [单据明细] order by rowid"),
              (QStringList{"1001|6|1|-4|-24", "1002|5|1|-2|-10"}));
    EXPECT_EQ(s.rows("select [开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[优惠金额],[经办人],"
                     "[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象] from [单据汇总]"),
              QStringList{"2024-05-06||普通供货商|主仓库|-34|-34|0|0|张三|超级用户||退回次品|0|采购退货|退货返还||退货单|1"});
    // Refunded in full: the payable stays, cash comes in.
    EXPECT_EQ(s.value("select [我方应付金额] from [供货商]").toDouble(), 0);
    EXPECT_EQ(s.rows("select [日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注] from [现金银行明细]"),
              QStringList{"2024-05-06|CT2405060004|现金|采购退货|34|张三|普通供货商|退回次品"});
    // The refund of 24 + 10 = 34 is added to the 100 the account started with.
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 134);
    // The goods: stock down, the cost backwards; the last price and date stay.
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 6);
    EXPECT_EQ(s.goodsValue("1001", "成本价"), 4.333);
    // 3 is the value the goods helper inserts; the return's own price of 6 must not replace it.
    EXPECT_EQ(s.goodsValue("1001", "最近进价"), 3);
    EXPECT_EQ(s.goodsValue("1002", "库存数量"), -2);
    // Goods with no stock and no cost take over the price of the line: −10 / −2 = 5.
    EXPECT_EQ(s.goodsValue("1002", "成本价"), 5);
    // A row found keeps its price; one missing is made with 0, −q and the line's price.
    EXPECT_EQ(s.rows("select [商品编号],[期初库存],[数量],[单价] from [商品库存] order by rowid"),
              (QStringList{"1001|0|2|4.5", "1002|0|-2|5"}));
}

TEST(ReturnPosting, TheRefundMovesThePayableByWhatIsNotRefunded)
{
    // The return is always 100. The stored debt is the refund less 100, and the payable moves by
    // that same figure: a refund of 70 stores −30 and takes 50 to 20, a refund of 120 stores 20
    // and takes it to 70.
    struct Case {
        const char* what;
        const char* refunded;
        const char* stored;   // 实付金额 as stored
        double payable;   // after, from 50
        double owed;      // 欠款金额 stored
        int cashLines;
        double cash;      // the cash account after, from 0
    };
    const Case cases[] = {
        {"refunded in full", "100", "-100", 50, 0, 1, 100},
        {"nothing refunded", "0", "0", -50, -100, 0, 0},
        {"part refunded", "70", "-70", 20, -30, 1, 70},
        {"more refunded", "120", "-120", 70, 20, 1, 120},
    };
    for (const Case& c : cases) {
        // A new shop for each case, so that payable and cash start from the same figures again.
        PurchaseShop s;
        s.exec("update [供货商] set [我方应付金额]=50 where [供货商名称]='普通供货商'");
        s.goods("1001", 20, 10);
        purchasing::PostPurchaseReturn(purchaseReturn({purchaseLine("1001", 10, "10")}, c.refunded));
        EXPECT_EQ(s.value("select [我方应付金额] from [供货商]").toDouble(), c.payable) << c.what;
        EXPECT_EQ(s.rows("select [应付金额],[实付金额],[欠款金额] from [单据汇总]"),
                  QStringList{QString("-100|%1|%2").arg(c.stored, db::displayText(c.owed))})
            << c.what;
        // A refund of zero writes no cash row at all, rather than one with amount 0.
        EXPECT_EQ(s.count("现金银行明细"), c.cashLines) << c.what;
        EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), c.cash) << c.what;
    }
}

TEST(ReturnPosting, OneGoodsOnTwoLinesCompoundsAndAWholeReturnMarksItsReceipt)
{
    PurchaseShop s;
    s.goods("1001", 10, 5);
    savedReceipt(s, "CJ2405020001");
    PurchaseReturn r = purchaseReturn({purchaseLine("1001", 4, "6"), purchaseLine("1001", 2, "2.5"),
                                       purchaseLine("1001", 0, "1")});
    // This is the number that marks the receipt as returned. The mark does not depend on the lines
    // matching: the receipt also holds 1002 and 1003, which are not returned here.
    r.originalDocNo = "CJ2405020001";
    const QString number = purchasing::PostPurchaseReturn(r);
    // 10 at 5 − 4 for 24 → 6 at 4.333; − 2 for 5 → 4 at (26 − 5) / 4 = 5.2495 → 5.25 (rounded 25.998 − 5);
    // then a line of 0 leaves it.
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 4);
    EXPECT_EQ(s.goodsValue("1001", "成本价"), 5.25);
    // One row for the goods in this warehouse: the first line creates it at −4, the second takes
    // it to −6, and the line of 0 changes nothing.
    EXPECT_EQ(s.rows("select [数量] from [商品库存]"), QStringList{"-6"});
    EXPECT_EQ(s.rows("select [数量],[总金额] from [单据明细] where [单据号]=:n order by rowid", {{"n", number}}),
              (QStringList{"-4|-24", "-2|-5", "0|0"}));
    // The receipt is marked; the return itself keeps no original number.
    EXPECT_EQ(s.rows("select [单据号],[退货],[原始单号] from [单据汇总] order by rowid"),
              (QStringList{"CJ2405020001|1|", number + "|0|"}));
    // Reading the receipt again closes the circle: the mark set by the posting is what refuses a
    // second whole return.
    EXPECT_EQ(purchasing::ReadWholeReturn("CJ2405020001").refusal, "该单据已经进行过整单退货，不能重复退货！");
}

TEST(ReturnPosting, AFailureAfterTheLinesLeavesNothingWrittenNorTheReceiptMarked)
{
    PurchaseShop s;
    s.goods("1001", 10, 5);
    savedReceipt(s, "CJ2405020001");
    // The trigger makes the cash row fail at a point where the document's lines are written
    // already. It needs a refund above zero to fire, which the full refund of purchaseReturn
    // gives.
    s.exec("create trigger [refuse] before insert on [现金银行明细] begin select raise(abort, '现金帐被锁定'); end");
    PurchaseReturn r = purchaseReturn({purchaseLine("1001", 4, "6")});
    r.originalDocNo = "CJ2405020001";
    // A quote and a statement inside the remark: stored as plain text they change nothing, while
    // pasted into the SQL they would end the string early.
    r.remark = "'); delete from [商品信息]; --";
    EXPECT_THROW(purchasing::PostPurchaseReturn(r), db::DbError);
    // The number table is empty too, so the failed attempt has not used up a document number.
    for (const char* t : {"退货单号", "现金银行明细", "商品库存"}) EXPECT_EQ(s.count(t), 0) << t;
    // The one header and the three lines are those of the saved receipt.
    EXPECT_EQ(s.count("单据汇总"), 1);
    EXPECT_EQ(s.count("单据明细"), 3);
    EXPECT_EQ(s.value("select [退货] from [单据汇总]").toInt(), 0);
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 10);
    // Once the cash book takes it, the same return posts once, its texts kept as typed.
    s.exec("drop trigger [refuse]");
    purchasing::PostPurchaseReturn(r);
    // Numbers of returns begin with CT, which picks the new document and passes over the CJ
    // receipt.
    EXPECT_EQ(s.value("select [备注] from [单据汇总] where [单据号] like 'CT%'").toString(), r.remark);
    EXPECT_EQ(s.count("商品信息"), 1);
}

TEST(ReturnChecks, RefuseInTheirOrder)
{
    PurchaseShop s;
    s.goods("1001");
    using Box = purchasing::PurchaseProblem::Box;
    // Most cases break two things at once, and the message and the box tell which check came
    // first. Blank fields are checked before the supplier is looked up: a missing handler is
    // reported even when the supplier is unknown.
    struct Case {
        const char* what;
        std::function<void(PurchaseReturn&)> change;
        QString message;
        Box box;
    };
    const Case cases[] = {
        {"no lines before all else", [](PurchaseReturn& r) { r.lines.clear(); r.party.clear(); },
         "单据中没有业务发生不能保存！", Box::None},
        {"no supplier before no warehouse", [](PurchaseReturn& r) { r.party.clear(); r.warehouse.clear(); },
         "供货商名称不能为空！", Box::Supplier},
        {"no warehouse before no handler", [](PurchaseReturn& r) { r.warehouse.clear(); r.handler.clear(); },
         "出货仓库不能为空！", Box::Warehouse},
        {"no handler before an unknown supplier", [](PurchaseReturn& r) { r.handler.clear(); r.party = "没有这家"; },
         "经办人不能为空！", Box::Handler},
        {"an unknown supplier, a negative refund being no refusal",
         [](PurchaseReturn& r) { r.party = "没有这家"; r.paid = yuan("-1"); }, "供货商名称不正确，请重新输入！",
         Box::Supplier},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one change does not carry over into the next.
        PurchaseReturn r = purchaseReturn({purchaseLine("1001", 1, "1")});
        c.change(r);
        const auto problem = purchasing::CheckPurchaseReturn(r);
        // Fatal when no problem is found, because the optional is dereferenced next.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->message, c.message) << c.what;
        EXPECT_EQ(problem->box, c.box) << c.what;
        EXPECT_FALSE(problem->warning) << c.what;
    }
    // The unchanged return passes, which proves that the refusals above come from the changes
    // alone.
    EXPECT_FALSE(purchasing::CheckPurchaseReturn(purchaseReturn({purchaseLine("1001", 1, "1")})).has_value());
}

TEST(WholeReturnReading, TheReceiptsLinesAsStoredNumberedInOrder)
{
    PurchaseShop s;
    savedReceipt(s, "CJ2405020001");
    savedReceipt(s, "CJ2405020002", 1);
    // A fourth line under the other number, which must not turn up among the lines read for the
    // first receipt.
    s.exec("insert into [单据明细] ([单据号],[商品编号],[数量]) values ('CJ2405020002','9',1)");

    const purchasing::WholeReturnRead read = purchasing::ReadWholeReturn("CJ2405020001");
    ASSERT_TRUE(read.receipt.has_value());
    EXPECT_TRUE(read.refusal.isEmpty());
    const purchasing::WholeReturn& w = *read.receipt;
    EXPECT_EQ(w.number, "CJ2405020001");
    EXPECT_EQ(w.supplier + "|" + w.warehouse + "|" + w.handler + "|" + w.remark, "普通供货商|主仓库|李四|五月进货");
    EXPECT_EQ(w.due, yuan("36"));
    EXPECT_EQ(w.paid, yuan("30"));
    QStringList lines;
    for (const auto& l : w.lines)
        lines << QString("%1 %2 %3 %4 %5").arg(l.number).arg(l.goodsNumber).arg(l.quantity).arg(l.price.toString(2),
                                                                                               l.amount.toString(2));
    // Lines are numbered from 1 in the order they were stored, not by goods number, and quantities
    // and amounts stay positive as in the receipt.
    EXPECT_EQ(lines, (QStringList{"1 1002 2 3.00 6.00", "2 1001 4 5.00 20.00", "3 1003 1 10.00 10.00"}));

    // Refused when returned already; nothing, silently, without a header or a number.
    const auto returned = purchasing::ReadWholeReturn("CJ2405020002");
    EXPECT_FALSE(returned.receipt.has_value());
    EXPECT_EQ(returned.refusal, "该单据已经进行过整单退货，不能重复退货！");
    // Only the header goes; its lines remain in the table. They are not enough to make a receipt,
    // and the result carries neither receipt nor refusal, so a caller has to allow for both being
    // empty.
    s.exec("delete from [单据汇总] where [单据号]='CJ2405020001'");
    for (const char* number : {"CJ2405020001", ""}) {
        const auto none = purchasing::ReadWholeReturn(number);
        EXPECT_FALSE(none.receipt.has_value()) << number;
        EXPECT_TRUE(none.refusal.isEmpty()) << number;
    }
}
