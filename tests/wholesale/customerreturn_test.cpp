/*
 * Posts wholesale customer returns into a database prepared by WholesaleShop, then reads the
 * tables back as text with the fields joined by "|", so signs, rounding and row order are all
 * fixed. One worked example feeds the tests of posting, refund split, rollback and checks, while
 * the points test builds its own shop for each case because levels and rates differ there.
 * PostCustomerReturn gives back the document number and throws when the database refuses a write.
 * CheckCustomerReturn looks only at the filled-in return and names the first thing that stops it.
 */
#include "platform/db/dberror.h"
#include "platform/money.h"
#include "wholesale/customerreturn.h"
#include "wholesaleshop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The day shows up in every number made here: 2024-05-06 gives the prefix XT240506, followed by
// four digits.
const QDate ReturnDay(2024, 5, 6);

// The worked example: a member with 50 on the card, 300 spent over 7 visits
// and 120 points brings back 2 × 30.00 at 0.9 (54.00) into 主仓库 and one
// points goods at 20.00 earning 5, held nowhere there.
struct Example {
    WholesaleShop s{false};

    Example()
    {
        s.goods("2001", 30, 10);
        s.goods("2002", 20, 1);
        s.stockRow("2001", "主仓库", 6);
        s.pointsGoods("2002", 5);
        s.points(true, 10);
        s.member({"1001", "无卡客户", 50, 300, 7, 120});
    }

    // Only the cash paid back varies. The due amount is set by hand to match the two lines, 2 × 30
    // × 0.9 + 20 = 74, so a test that replaces the lines must set it again.
    wholesale::CustomerReturn back(const char* paid)
    {
        wholesale::CustomerReturn r;
        r.party = "会员1001";
        r.partyNumber = "1001";
        r.warehouse = "主仓库";
        r.handler = "张三";
        r.remark = "退回";
        r.operatorName = "超级用户";
        r.date = ReturnDay;
        r.lines = {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")};
        r.due = yuan("74");
        r.paid = yuan(paid);
        return r;
    }
};

// The tables a posting adds rows to and that start out empty, so after a failed posting a count of
// 0 in each shows that nothing stayed behind.
const char* const DocumentTables[] = {"销售退货单号", "单据明细", "单据汇总", "会员结帐", "现金银行明细"};

} // namespace

TEST(CustomerReturnPosting, TheWorkedExampleWritesEachTableNegated)
{
    Example e;
    WholesaleShop& s = e.s;
    // With 0003 already used on that day the posting must go on to 0004 and record it as well.
    s.exec("insert into [销售退货单号] values ('2024-05-06','XT2405060003')");   // a till return of the day
    const QString number = wholesale::PostCustomerReturn(e.back("60"));

    EXPECT_EQ(number, "XT2405060004");
    EXPECT_EQ(s.rows("select [开单日期],[单据号] from [销售退货单号] order by rowid").last(), "2024-05-06|XT2405060004");
    // Quantity and amount are negated while price and discount stay positive: 2 × 30 × 0.9 is
    // stored as -2 and -54.
    EXPECT_EQ(s.rows("select [单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额] "
                     "from [单据明细] order by rowid"),
              (QStringList{number + "|2001|商品2001|大号|白|个|30|0.9|-2|-54",
                           number + "|2002|商品2002|大号|白|个|20|1|-1|-20"}));
    // The header keeps the same sign rule: due -74, paid -60, and the 14 not paid in cash as -14.
    // 原始单号 stays empty because the return names no sale.
    EXPECT_EQ(s.rows("select [单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
                     "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],"
                     "[客户对象] from [单据汇总]"),
              QStringList{number + "|2024-05-06|1001|会员1001|主仓库|-74|-60|-14|0|张三|超级用户||退回|0|销售退货|"
                                   "退货支出|销售退货支出|退货单|2"});
    // The refund is settled in two rows that add up to -74: 60 handed out in cash and 14 put back
    // on the card.
    EXPECT_EQ(s.rows("select [销售日期],[单据号],[金额],[结帐方式] from [会员结帐] order by rowid"),
              (QStringList{"2024-05-06|" + number + "|-60|现金", "2024-05-06|" + number + "|-14|储值卡"}));
    // Only the cash part reaches the cash book; the 14 for the card moves no money out of the
    // till.
    EXPECT_EQ(s.rows("select [日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注] from [现金银行明细]"),
              QStringList{"2024-05-06|" + number + "|现金|顾客退货|-60|张三|会员1001|退回"});
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), -60);
    // P = 5, B = 74 − 20 = 54: 5 + Trunc(5.4) = 10 points taken back.
    EXPECT_EQ(s.card("1001"), "64|226|8|110|无卡客户");
    // Goods come back and the sale totals shrink. 2001 goes from 10 to 12 in stock, from 2 to 0
    // sold and from 40 to 40 − 54 = -14 in sales; a negative total is accepted. The cost price
    // stays at 2.
    EXPECT_EQ(s.rows("select [商品编号],[库存数量],[销售总数],[销售总额],[成本价] from [商品信息] order by [商品编号]"),
              (QStringList{"2001|12|0|-14|2", "2002|2|1|20|2"}));
    // 2002 had no row in 主仓库: one is made at 0 with the line's price.
    EXPECT_EQ(s.rows("select [商品编号],[收货仓库],[期初库存],[数量],[单价] from [商品库存] order by [商品编号]"),
              (QStringList{"2001|主仓库|0|8|1", "2002|主仓库|0|1|20"}));
    // A wholesale return must leave 销售单据 alone.
    EXPECT_EQ(s.count("销售单据"), 0);
}

// A is the 74 due and R the cash paid back; A − R goes onto the card. At R = 0 the cash settlement
// row is still written with 0, but the cash book gets no row. Spend, visits and points move by the
// same amounts whatever R is, as 226, 8 and 110 show in the first three cases.
TEST(CustomerReturnPosting, HowTheRefundIsSplitDecidesTheSettlementCashBookAndCard)
{
    struct Case {
        const char* what;
        const char* card;   // 会员编号 of the return
        const char* paid;
        QStringList settled;   // 金额|结帐方式
        QStringList cash;      // 金额 of the cash book
        QString member;        // 1001 after the return
        QString walkIn;        // 0000 after the return
    };
    // The walk-in card 0000 has its spend and visits counted, but its balance stays 0 although a
    // 储值卡 row is written. For 1009, which has no member row, the documents are written just the
    // same and neither member changes.
    const Case cases[] = {
        {"R = A", "1001", "74", {"-74|现金"}, {"-74"}, "50|226|8|110|无卡客户", "0|0|0|0|无卡客户"},
        {"R = 0, all onto the card", "1001", "0", {"0|现金", "-74|储值卡"}, {}, "124|226|8|110|无卡客户",
         "0|0|0|0|无卡客户"},
        // 76 more paid back than due comes off the card, below zero.
        {"R > A", "1001", "150", {"-150|现金", "76|储值卡"}, {"-150"}, "-26|226|8|110|无卡客户", "0|0|0|0|无卡客户"},
        {"the walk-in card with R < A", "0000", "60", {"-60|现金", "-14|储值卡"}, {"-60"}, "50|300|7|120|无卡客户",
         "0|-74|1|0|无卡客户"},
        {"a card without a member row", "1009", "60", {"-60|现金", "-14|储值卡"}, {"-60"}, "50|300|7|120|无卡客户",
         "0|0|0|0|无卡客户"},
    };
    for (const Case& c : cases) {
        // A fresh shop for each case, since the balances and counts read below would otherwise add
        // up over the cases.
        Example e;
        wholesale::CustomerReturn r = e.back(c.paid);
        r.partyNumber = c.card;
        wholesale::PostCustomerReturn(r);
        EXPECT_EQ(e.s.rows("select [金额],[结帐方式] from [会员结帐] order by rowid"), c.settled) << c.what;
        EXPECT_EQ(e.s.rows("select [金额] from [现金银行明细]"), c.cash) << c.what;
        EXPECT_EQ(e.s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(),
                  -yuan(c.paid).toDouble())
            << c.what;
        EXPECT_EQ(e.s.card("1001"), c.member) << c.what;
        EXPECT_EQ(e.s.card("0000"), c.walkIn) << c.what;
        // The header's 欠款金额 is paid minus due, so it turns positive when more is paid back than
        // due: 150 − 74 = 76.
        EXPECT_EQ(e.s.value("select [欠款金额] from [单据汇总]").toDouble(),
                  (yuan(c.paid) - yuan("74")).toDouble())
            << c.what;
    }
}

// Both lines must count for the same goods and the same stock row: 10 + 2 + 3 = 15 in stock, 2 − 5
// = -3 sold, 40 − 150 = -110 in sales, and 6 + 5 = 11 in the warehouse.
TEST(CustomerReturnPosting, OneGoodsOnTwoLinesComesBackTwice)
{
    Example e;
    wholesale::CustomerReturn r = e.back("0");
    r.lines = {saleLine("2001", 2, "30"), saleLine("2001", 3, "30")};
    r.due = yuan("150");
    wholesale::PostCustomerReturn(r);
    EXPECT_EQ(e.s.rows("select [库存数量],[销售总数],[销售总额] from [商品信息] where [商品编号]='2001'"),
              QStringList{"15|-3|-110"});
    EXPECT_EQ(e.s.rows("select [数量] from [商品库存] where [商品编号]='2001'"), QStringList{"11"});
}

// The points taken back are P, summed over the points goods, plus the rest of the due amount
// divided by the yuan a point costs and cut to a whole number. The member starts with 1000 spent,
// 5 visits and 100 points, so the first case leaves 100 − 12 − 10 = 78. With 3 yuan a point, 20 /
// 3 is cut to 6 and leaves 94.
TEST(CustomerReturnPosting, PointsAndTheLevelWalk)
{
    struct Case {
        const char* what;
        std::function<void(WholesaleShop&)> setUp;
        QList<basedata::DocumentLine> lines;
        QString card;   // the member after the return
    };
    // 2003 is a goods of 10.00 earning nothing, 2002 the points goods;
    // points at one yuan a point unless a case says otherwise.
    const Case cases[] = {
        // 5.5 rounds to 6, then 6 + 5.5 = 11.5 to 12; the 10.00 takes 10 more.
        {"running half-to-even P", [](WholesaleShop& s) { s.exec("update [积分商品] set [每件积分]=5.5"); },
         {saleLine("2002", 1, "20"), saleLine("2003", 1, "10"), saleLine("2002", 1, "20")}, "0|950|6|78|银卡"},
        {"the rest cut toward zero", [](WholesaleShop& s) { s.points(true, 3); }, {saleLine("2003", 2, "10")},
         "0|980|6|94|银卡"},
        {"points go below zero", [](WholesaleShop& s) { s.exec("update [会员信息] set [会员积分]=5"); },
         {saleLine("2003", 3, "10")}, "0|970|6|-25|银卡"},
        // 100 − 30 = 70 lies in 银卡's band and 铜卡's: the walk passes over the member's own level.
        {"the walk passes the own level", [](WholesaleShop& s) { s.exec("update [会员信息] set [自动升级]=1"); },
         {saleLine("2003", 3, "10")}, "0|970|6|70|铜卡"},
        {"自动升级 off", [](WholesaleShop&) {}, {saleLine("2003", 3, "10")}, "0|970|6|70|银卡"},
        {"no band holds the points", [](WholesaleShop& s) { s.exec("update [会员信息] set [自动升级]=1"); },
         {saleLine("2003", 30, "10")}, "0|700|6|-200|银卡"},
        {"points off", [](WholesaleShop& s) { s.points(false); }, {saleLine("2003", 3, "10")}, "0|970|6|100|银卡"},
        {"points earned at top-ups", [](WholesaleShop& s) { s.points(true, 1, 0); }, {saleLine("2003", 3, "10")},
         "0|970|6|100|银卡"},
        // The sale earned nothing then, so nothing is taken back, and nothing divides by zero.
        {"a point costing 0 yuan", [](WholesaleShop& s) { s.points(true, 0); }, {saleLine("2003", 3, "10")},
         "0|970|6|100|银卡"},
    };
    for (const Case& c : cases) {
        WholesaleShop s(false);
        s.goods("2002", 20);
        s.goods("2003", 10);
        s.pointsGoods("2002", 5);
        // The two bands overlap from 50 to 90, which lets a case land in the member's own level
        // and another one at once.
        s.level("银卡", 0.9, 0, 199);
        s.level("铜卡", 0.95, 50, 90);
        s.member({"1001", "银卡"});
        s.points(true, 1);
        // The case's change runs after the common setup, because several cases update rows or
        // settings that the setup has just written.
        c.setUp(s);
        wholesale::CustomerReturn r;
        r.party = "会员1001";
        r.partyNumber = "1001";
        r.warehouse = "主仓库";
        r.handler = "张三";
        r.date = ReturnDay;
        r.lines = c.lines;
        for (const basedata::DocumentLine& l : c.lines) r.due += l.amount;
        // Paying the whole amount in cash keeps the card balance at 0, so only spend, visits,
        // points and level move.
        r.paid = r.due;
        wholesale::PostCustomerReturn(r);
        EXPECT_EQ(s.card("1001"), c.card) << c.what;
    }
}

// Ties a double gets wrong: 2.30 × 0.85 is 1.955 and 1.15 × 0.90 is 1.035 on the decimal value.
TEST(CustomerReturnPosting, LineAmountsRoundTheDecimalValueHalfToEven)
{
    // 195.5 hundredths go to the even 196, and 103.5 to the even 104.
    EXPECT_EQ(money::lineAmount(1, yuan("2.30"), 0.85), yuan("1.96"));
    EXPECT_EQ(money::lineAmount(1, yuan("1.15"), 0.90), yuan("1.04"));
}

TEST(CustomerReturnPosting, AFailureAfterTheCardStepWritesNothingAndASecondSavePostsOnce)
{
    Example e;
    WholesaleShop& s = e.s;
    // 2001 has a row in 主仓库 and 2002 has none, so the trigger is hit when the row for 2002 is
    // made. Whatever was written before that point has to be rolled back.
    s.exec("create trigger [refuse] before insert on [商品库存] begin select raise(abort, '库存表被锁定'); end");
    const wholesale::CustomerReturn r = e.back("60");
    EXPECT_THROW(wholesale::PostCustomerReturn(r), db::DbError);
    for (const char* t : DocumentTables) EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(s.card("1001"), "50|300|7|120|无卡客户");
    EXPECT_EQ(s.rows("select [库存数量],[销售总数] from [商品信息] where [商品编号]='2001'"), QStringList{"10|2"});
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息]").toDouble(), 0);

    s.exec("drop trigger [refuse]");
    // The number is 0001, not 0002: the number row of the failed attempt was rolled back with the
    // rest, so the same return can be posted again without leaving a gap.
    EXPECT_EQ(wholesale::PostCustomerReturn(r), "XT2405060001");
    EXPECT_EQ(s.count("单据汇总"), 1);
    EXPECT_EQ(s.card("1001"), "64|226|8|110|无卡客户");
}

// The order is lines, customer, warehouse, handler. The cases for the first three also break the
// next field, so a changed order would bring up the wrong message. An unknown card or goods number
// does not stop a return.
TEST(CustomerReturnChecks, TheFirstProblemInOrder)
{
    using Box = wholesale::SaleProblem::Box;
    struct Case {
        const char* what;
        std::function<void(wholesale::CustomerReturn&)> change;
        QString message;   // empty: the return may be posted
        Box box;
    };
    const Case cases[] = {
        {"ready, whatever the card and goods", [](auto& r) { r.partyNumber = "9999"; r.lines[0].goodsNumber = "x"; },
         {}, Box::None},
        {"no lines", [](auto& r) { r.lines.clear(); r.party.clear(); }, "单据中没有业务发生不能保存！", Box::None},
        {"no customer", [](auto& r) { r.party.clear(); r.warehouse.clear(); }, "会员名称不能为空！", Box::Customer},
        {"no warehouse", [](auto& r) { r.warehouse.clear(); r.handler.clear(); }, "收货仓库不能为空！", Box::Warehouse},
        {"no handler", [](auto& r) { r.handler.clear(); }, "经办人不能为空！", Box::Handler},
    };
    for (const Case& c : cases) {
        Example e;
        wholesale::CustomerReturn r = e.back("60");
        c.change(r);
        const auto problem = wholesale::CheckCustomerReturn(r);
        // No problem is read as an empty message, so the ready case goes through the same
        // comparison as the others.
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.what;
        if (problem) {
            EXPECT_EQ(problem->box, c.box) << c.what;
            EXPECT_FALSE(problem->warning) << c.what;
        }
    }
}
