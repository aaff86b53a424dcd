/*
 * Posts purchase receipts through PostPurchaseReceipt and vets them through CheckPurchaseReceipt,
 * with no window open, then reads the outcome back from the tables with plain SQL. Each test makes
 * its own PurchaseShop, seeds the goods, suppliers or stock rows it needs, and builds its input
 * with receipt(). The expectations follow one posting across the number table, the lines, the
 * header, the cash book, the payable and the goods. Posting has to act as a unit: when a late step
 * fails, the tables written earlier must be as they were.
 */
#include "purchasing/receipt.h"

#include "platform/db/dberror.h"
#include "purchaseshop.h"

#include <gtest/gtest.h>

using purchasing::PurchaseReceipt;

namespace {

const QDate May2(2024, 5, 2);

// Sums the lines into due and takes a null paid as payment in full, which leaves no difference to
// explain. A test that passes another amount has to put due − paid into debt or discount itself
// before posting.
PurchaseReceipt receipt(QList<basedata::DocumentLine> lines, const char* paid = nullptr)
{
    PurchaseReceipt r;
    r.party = "普通供货商";
    r.warehouse = "主仓库";
    r.handler = "张三";
    r.operatorName = "超级用户";
    r.originalNumber = "GYS-001";
    r.remark = "五月进货";
    r.date = May2;
    for (const auto& l : lines) r.due += l.amount;
    r.paid = paid ? *Money::parse(QString::fromLatin1(paid)) : r.due;
    r.lines = lines;
    return r;
}

} // namespace

TEST(ReceiptPosting, PaidInFullWritesTheDocumentTheCashBookAndTheStock)
{
    PurchaseShop s;
    // A balance other than zero shows that the posting subtracts from the account instead of
    // overwriting it: 100 − 36 = 64.
    s.exec("update [帐户信息] set [累计余额]=100 where [现金及银行]='现金'");
    s.goods("1001", 10, 5);
    // The row's quantity and price differ from the goods' own 10 and 5, so a mix-up of the
    // warehouse row with the goods' totals would show below.
    s.stockRow("1001", "主仓库", 6, 4.5);
    s.goods("1002");
    PurchaseReceipt r = receipt({purchaseLine("1001", 4, "6.5"), purchaseLine("1002", 3, "3.333")});
    EXPECT_EQ(r.due, *Money::parse("36.00"));   // 26.00 + 10.00 (9.999 to the cent)

    // The number is CJ, the date as yymmdd and a four-digit counter, which starts at 0001 because
    // no number is stored for that day.
    EXPECT_EQ(purchasing::PostPurchaseReceipt(r), "CJ2405020001");

    EXPECT_EQ(s.value("select [单据号] from [进货单号] where [开单日期]='2024-05-02'").toString(), "CJ2405020001");
    // The lines in buffer order, discount 1.
    EXPECT_EQ(s.count("单据明细"), 2);
    // The subquery fixes the row order before group_concat joins the rows. Line totals are stored
    // rounded to the cent, so 3 × 3.333 = 9.999 appears as 10.0.
    EXPECT_EQ(s.value("select group_concat([商品编号]||'/'||[折扣率]||'/'||[数量]||'/'||[单价]||'/'||[总金额], ' ') "
                      "from (select * from [单据明细] order by rowid)").toString(),
              "1001/1.0/4.0/6.5/26.0 1002/1.0/3.0/3.333/10.0");
    // The header.
    EXPECT_EQ(s.value("select [开单日期]||[会员编号]||'|'||[客户名称]||'|'||[仓库名称]||'|'||[应付金额]||'|'||[实付金额]||'|'"
                      "||[欠款金额]||'|'||[优惠金额]||'|'||[经办人]||'|'||[操作员]||'|'||[原始单号]||'|'||[备注]||'|'"
                      "||[退货]||'|'||[业务类型]||'|'||[单据说明]||'|'||[销售类型]||'|'||[单据类型]||'|'||[客户对象] "
                      "from [单据汇总]").toString(),
              "2024-05-02|普通供货商|主仓库|36.0|36.0|0.0|0.0|张三|超级用户|GYS-001|五月进货|0|采购进货|进货支付||进货单|1");
    // Paid in full: the payable stays, the cash book shows −P and the cash account falls by it.
    EXPECT_EQ(s.value("select [我方应付金额] from [供货商] where [供货商名称]='普通供货商'").toDouble(), 0);
    EXPECT_EQ(s.value("select [日期]||'|'||[单据号]||'|'||[科目名称]||'|'||[单据类型]||'|'||[金额]||'|'||[经办人]||'|'"
                      "||[供货商/客户]||'|'||[备注] from [现金银行明细]").toString(),
              "2024-05-02|CJ2405020001|现金|采购进货|-36.0|张三|普通供货商|五月进货");
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 64);
    // The goods: stock, moving average, last price and date; the rest stays.
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 14);
    // The average weighs the old stock against the line's rounded total: (10 × 5 + 26) / 14 =
    // 5.42857, kept to three decimals.
    EXPECT_EQ(s.goodsValue("1001", "成本价"), 5.429);
    EXPECT_EQ(s.goodsValue("1001", "最近进价"), 6.5);
    EXPECT_EQ(s.value("select [进货日期] from [商品信息] where [商品编号]='1001'").toString(), "2024-05-02");
    // The preset price and the sales totals are no business of a receipt, so they must still hold
    // the values the goods started with.
    EXPECT_EQ(s.goodsValue("1001", "预设进价"), 9.9);
    EXPECT_EQ(s.goodsValue("1001", "销售总数"), 2);
    EXPECT_EQ(s.goodsValue("1001", "销售总额"), 40);
    // Here the line alone sets the average: 10.00 / 3 = 3.3333, kept as 3.333.
    EXPECT_EQ(s.goodsValue("1002", "成本价"), 3.333);
    // A warehouse row found keeps its price; a missing one is made with 0, q and p.
    EXPECT_EQ(s.value("select [期初库存]||'|'||[数量]||'|'||[单价] from [商品库存] where [商品编号]='1001'").toString(),
              "0.0|10.0|4.5");
    EXPECT_EQ(s.value("select [期初库存]||'|'||[数量]||'|'||[单价] from [商品库存] where [商品编号]='1002'").toString(),
              "0.0|3.0|3.333");
}

TEST(ReceiptPosting, TheDifferenceIsADebtOrADiscountAndOnlyTheDebtMovesThePayable)
{
    // One way of settling the difference between due and paid on a receipt of 100, with the
    // balances and stored amounts expected afterwards.
    struct Case {
        const char* what;
        const char* paid;
        bool debt;          // the difference dialog's answer 1, else 2
        double payable;     // after, from 50
        double debtStored, discountStored;
        int cashLines;
        double cash;        // the cash account after, from 0
    };
    const Case cases[] = {
        {"nothing paid, booked as debt", "0", true, 150, 100, 0, 0, 0},
        {"part paid, the rest let off", "70", false, 50, 0, 30, 1, -70},
        {"paid more, booked as debt", "120", true, 30, -20, 0, 1, -120},
        {"paid more, booked as discount", "120", false, 50, 0, -20, 1, -120},
    };
    for (const Case& c : cases) {
        PurchaseShop s;
        s.exec("update [供货商] set [我方应付金额]=50 where [供货商名称]='普通供货商'");
        s.goods("1001");
        // The difference keeps its sign. Paying 120 on 100 gives −20, which as a debt lowers the
        // payable from 50 to 30 and as a discount leaves it at 50.
        PurchaseReceipt r = receipt({purchaseLine("1001", 10, "10")}, c.paid);
        (c.debt ? r.debt : r.discount) = r.due - r.paid;
        purchasing::PostPurchaseReceipt(r);
        // No supplier is named in the query because the shop starts with just this one.
        EXPECT_EQ(s.value("select [我方应付金额] from [供货商]").toDouble(), c.payable) << c.what;
        EXPECT_EQ(s.value("select [欠款金额] from [单据汇总]").toDouble(), c.debtStored) << c.what;
        EXPECT_EQ(s.value("select [优惠金额] from [单据汇总]").toDouble(), c.discountStored) << c.what;
        // A cash row is written only when money moved, so the case with nothing paid expects none.
        EXPECT_EQ(s.count("现金银行明细"), c.cashLines) << c.what;
        EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), c.cash) << c.what;
    }
}

TEST(ReceiptPosting, OneGoodsOnTwoLinesCompoundsAndMakesOneStockRow)
{
    PurchaseShop s;
    s.goods("1001", 10, 5);
    purchasing::PostPurchaseReceipt(receipt({purchaseLine("1001", 4, "6.5"), purchaseLine("1001", 6, "7")}));
    // 10 at 5 + 4 for 26 → 14 at 5.429; then + 6 for 42 → 20 at (14 × 5.429 + 42) / 20 = 5.9003.
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 20);
    // The second line starts from the already rounded 5.429, not from the exact quotient, and
    // 5.9003 is then rounded to 5.9.
    EXPECT_EQ(s.goodsValue("1001", "成本价"), 5.9);
    EXPECT_EQ(s.goodsValue("1001", "最近进价"), 7);
    // The first line makes the warehouse row at 6.5. The second finds it, adds 6 to the 4 and
    // leaves the price alone, so 7 never reaches it.
    EXPECT_EQ(s.value("select count(*)||'|'||sum([数量])||'|'||max([单价]) from [商品库存]").toString(), "1|10.0|6.5");
}

TEST(ReceiptPosting, NumbersFollowTheLastOfTheDateAndQuotesAreKeptAsTyped)
{
    PurchaseShop s;
    s.goods("1001");
    s.supplier("O'Neil's 供货");
    // The stored counter stands at 7 with a single row present, so the next number must come from
    // the last number and not from a count of rows, which would give 0002.
    s.exec("insert into [进货单号] values ('2024-05-02','CJ2405020007')");
    PurchaseReceipt r = receipt({purchaseLine("1001", 1, "1")});
    r.party = "O'Neil's 供货";
    r.originalNumber = "a'b";
    // Typed text has to reach the tables as data. Were this remark run as part of a statement, the
    // count of goods at the end would no longer be 1.
    r.remark = "'); delete from [商品信息]; --";
    EXPECT_EQ(purchasing::PostPurchaseReceipt(r), "CJ2405020008");
    EXPECT_EQ(s.value("select [客户名称]||'|'||[原始单号]||'|'||[备注] from [单据汇总]").toString(),
              "O'Neil's 供货|a'b|'); delete from [商品信息]; --");
    EXPECT_EQ(s.count("商品信息"), 1);
}

TEST(ReceiptPosting, AFailureAfterTheLinesLeavesNothingWritten)
{
    PurchaseShop s;
    s.goods("1001", 10, 5);
    // The receipt is paid in full, so posting it must insert a cash row, and this trigger makes
    // that insert fail.
    s.exec("create trigger [refuse] before insert on [现金银行明细] begin select raise(abort, '现金帐被锁定'); end");
    try {
        purchasing::PostPurchaseReceipt(receipt({purchaseLine("1001", 4, "6.5")}));
        // Without this line the test would pass when nothing is thrown, because the catch block
        // would just be skipped.
        ADD_FAILURE() << "the posting went through";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("现金帐被锁定")) << e.message().toStdString();
    }
    // The number table is in the list too: a failed posting must not use up a number.
    for (const char* t : {"进货单号", "单据明细", "单据汇总", "现金银行明细", "商品库存"}) EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 10);
    EXPECT_EQ(s.goodsValue("1001", "成本价"), 5);
}

TEST(ReceiptChecks, RefuseInTheirOrderWithTheFirstFailure)
{
    PurchaseShop s;
    s.goods("1001");
    using Box = purchasing::PurchaseProblem::Box;
    // A change that spoils a valid receipt, and the one problem that must be reported for it. Most
    // changes spoil two things at once, which is what shows the order of the checks.
    struct Case {
        const char* what;
        std::function<void(PurchaseReceipt&)> change;
        QString message;
        Box box;
        // Set for problems found in a line, which belong to no box; the problems of the header are
        // not warnings.
        bool warning;
    };
    const Case cases[] = {
        {"no lines, and everything else wrong too",
         [](PurchaseReceipt& r) { r.lines.clear(); r.party.clear(); r.warehouse.clear(); },
         "单据中没有业务发生不能保存！", Box::None, false},
        {"no supplier before no warehouse", [](PurchaseReceipt& r) { r.party.clear(); r.warehouse.clear(); },
         "供货商名称不能为空！", Box::Supplier, false},
        {"no warehouse before no handler", [](PurchaseReceipt& r) { r.warehouse.clear(); r.handler.clear(); },
         "收货仓库不能为空！", Box::Warehouse, false},
        {"no handler before an unknown supplier", [](PurchaseReceipt& r) { r.handler.clear(); r.party = "没有这家"; },
         "经办人不能为空！", Box::Handler, false},
        {"a payment below zero before an unknown supplier",
         [](PurchaseReceipt& r) { r.paid = yuan("-0.01"); r.party = "没有这家"; },
         "实付金额不能为负数，请重新输入！", Box::Paid, false},
        {"an unknown supplier before the lines",
         [](PurchaseReceipt& r) { r.party = "没有这家"; r.lines[0].goodsNumber.clear(); },
         "供货商名称不正确，请重新输入！", Box::Supplier, false},
        {"a line without goods number", [](PurchaseReceipt& r) { r.lines[1].goodsNumber = " "; },
         "该行商品编号为空，请核查！", Box::None, true},
        {"a line whose goods is gone, before a later empty one",
         [](PurchaseReceipt& r) { r.lines[0].goodsNumber = "9999"; r.lines[1].goodsNumber.clear(); },
         "该行商品编号不正确，请核查！", Box::None, true},
    };
    for (const Case& c : cases) {
        // A fresh receipt for each case keeps one case's damage out of the next.
        PurchaseReceipt r = receipt({purchaseLine("1001", 1, "1"), purchaseLine("1001", 2, "1")});
        c.change(r);
        const auto problem = purchasing::CheckPurchaseReceipt(r);
        // An assertion that stops the test, since the lines below dereference the problem.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->message, c.message) << c.what;
        EXPECT_EQ(problem->box, c.box) << c.what;
        EXPECT_EQ(problem->warning, c.warning) << c.what;
    }
    // The supplier is compared without case, as stored text is.
    PurchaseReceipt r = receipt({purchaseLine("1001", 1, "1")});
    s.supplier("Abc母婴");
    r.party = "abc母婴";
    EXPECT_FALSE(purchasing::CheckPurchaseReceipt(r).has_value());
}
