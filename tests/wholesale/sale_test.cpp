/*
 * Checks the posting of a wholesale sale and the checks made before it, without any window. The
 * tests fill a WholesaleSale, pass it to PostWholesaleSale and read back the rows it wrote to the
 * documents, settlements, cash book, account, card and stock, or make the posting fail and show
 * that nothing was kept. CheckWholesaleSale and CheckCardPayment are called by themselves on a
 * prepared sale, and their result is either empty or a problem with a message and a warning flag.
 * Expected figures mostly derive from one worked example, whose card starts at 200 on it, 1000
 * spent, 5 visits and 100 points.
 */
#include "members/points.h"
#include "platform/db/dberror.h"
#include "wholesale/sale.h"
#include "wholesaleshop.h"

#include <gtest/gtest.h>

namespace {

// A fixed day keeps the document numbers predictable: each one carries the day as 240506.
const QDate SaleDay(2024, 5, 6);

// The worked example: a member with 200 on the card, 1000 spent over 5
// visits and 100 points buys 2 × 30.00 at 0.9 (54.00) from 主仓库 and one
// points goods at 20.00 earning 5, held nowhere yet.
struct Example {
    WholesaleShop s{false};

    Example()
    {
        s.goods("2001", 30, 10);
        s.goods("2002", 20, 1);
        // 主仓库 holds 6 of the 10 pieces of 2001, so a test can tell the warehouse's stock from the
        // total stock of the goods.
        s.stockRow("2001", "主仓库", 6);
        s.pointsGoods("2002", 5);
        s.points(true, 10);
        s.member({"1001", "无卡客户", 200});
    }

    // The amount due stays at 74 whatever is paid. When the two differ, the caller has to put the
    // rest in cardPaid or discount.
    wholesale::WholesaleSale sale(const char* paid)
    {
        wholesale::WholesaleSale w;
        w.party = "会员1001";
        w.partyNumber = "1001";
        w.warehouse = "主仓库";
        w.handler = "张三";
        w.originalNumber = "客户单9";
        w.remark = "批发";
        w.operatorName = "超级用户";
        w.date = SaleDay;
        w.lines = {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")};
        // 2 × 30 × 0.9 = 54, plus 20 for the points goods.
        w.due = yuan("74");
        w.paid = yuan(paid);
        return w;
    }
};

} // namespace

// The same sale is posted twice in fresh shops, once with the missing 14 taken from the card and
// once let off, so that the columns in which the two differ stand out.
TEST(WholesalePosting, TheWorkedExampleWritesEachTableWithTheCardPartOrTheDiscount)
{
    for (const bool onCard : {true, false}) {
        Example e;
        WholesaleShop& s = e.s;
        // Till and wholesale sales share the day's counter: after 0003 the posting must draw 0004.
        s.exec("insert into [销售单号] values ('2024-05-06','XS2405060003')");   // a till sale of the day
        wholesale::WholesaleSale w = e.sale("60");
        (onCard ? w.cardPaid : w.discount) = yuan("14");
        const QString number = wholesale::PostWholesaleSale(w);
        const char* what = onCard ? "card part" : "discount";

        EXPECT_EQ(number, "XS2405060004") << what;
        EXPECT_EQ(s.rows("select [开单日期],[单据号] from [销售单号] order by rowid").last(), "2024-05-06|XS2405060004");
        EXPECT_EQ(s.rows("select [单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额] "
                         "from [单据明细] order by rowid"),
                  (QStringList{number + "|2001|商品2001|大号|白|个|30|0.9|2|54",
                               number + "|2002|商品2002|大号|白|个|20|1|1|20"}))
            << what;
        // The debt is 0 in both runs, because the 14 not paid in cash is covered by the card or
        // the discount. The discount column carries it only when it was let off; the card's part
        // is not recorded in this table.
        EXPECT_EQ(s.rows("select [单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
                         "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],"
                         "[客户对象] from [单据汇总]"),
                  QStringList{number + "|2024-05-06|1001|会员1001|主仓库|74|60|0|" + (onCard ? "0" : "14")
                              + "|张三|超级用户|客户单9|批发|0|商品销售|销售付款|商品销售付款|销售单|2"})
            << what;
        // This table splits the payment by means: 60 under cash, and the 14 either under the
        // stored-value card or as the discount.
        EXPECT_EQ(s.rows("select [单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],[现金],"
                         "[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注] "
                         "from [销售单据]"),
                  QStringList{number + "|2024-05-06|会员1001|主仓库|74|60|" + (onCard ? "0|0|60|14" : "14|0|60|0")
                              + "|0|0|0|0|商品销售|客户单9|张三|超级用户|批发"})
            << what;
        // There is one settlement row for each means of payment. A discount is not a payment and
        // gets none.
        QStringList settled{"2024-05-06|" + number + "|60|现金"};
        if (onCard) settled << "2024-05-06|" + number + "|14|储值卡";
        EXPECT_EQ(s.rows("select [销售日期],[单据号],[金额],[结帐方式] from [会员结帐] order by rowid"), settled) << what;
        // Only the cash part enters the cash book; the 14 on the card brings no money in.
        EXPECT_EQ(s.rows("select [日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注] from [现金银行明细]"),
                  QStringList{"2024-05-06|" + number + "|现金|商品销售|60|张三|会员1001|批发"})
            << what;
        EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 60) << what;
        // G = 5, B = 74 − 20 = 54: 10 points; the spend rises by A however it was paid.
        EXPECT_EQ(s.card("1001"), onCard ? "186|1074|6|110|无卡客户" : "200|1074|6|110|无卡客户") << what;
        // The goods start with 2 pieces sold for 40 each. 2001 goes from 10 to 8 in stock, from 2
        // to 4 sold and from 40 to 94 in value; 2002 goes from 1 to 0, from 2 to 3 and from 40 to
        // 60.
        EXPECT_EQ(s.rows("select [商品编号],[库存数量],[销售总数],[销售总额] from [商品信息] order by [商品编号]"),
                  (QStringList{"2001|8|4|94", "2002|0|3|60"}))
            << what;
        // 2002 had no row in 主仓库: one is made at 0 with the line's price.
        EXPECT_EQ(s.rows("select [商品编号],[收货仓库],[期初库存],[数量],[单价] from [商品库存] order by [商品编号]"),
                  (QStringList{"2001|主仓库|0|4|1", "2002|主仓库|0|-1|20"}))
            << what;
    }
}

// Cash and card part add up to the 74 due in each case, and the spend, visits and points come out
// alike. What the split changes is the settlement rows, the cash book, the account and the card's
// balance.
TEST(WholesalePosting, HowThePaymentIsSplitDecidesTheSettlementCashBookAndBalance)
{
    struct Case {
        const char* what;
        const char* paid;
        const char* onCard;
        QStringList settled;   // 金额|结帐方式
        QStringList cash;      // 金额 of the cash book
        QString card;          // the member after the sale
    };
    // The cash settlement row is written even at 0, while the card row appears only for an amount
    // other than 0. The cash book differs from the settlements here: cash of 0 leaves no row in
    // it.
    const Case cases[] = {
        {"P = A", "74", "0", {"74|现金"}, {"74"}, "200|1074|6|110|无卡客户"},
        {"nothing in cash, all on the card", "0", "74", {"0|现金", "74|储值卡"}, {}, "126|1074|6|110|无卡客户"},
        // 20 more than due, booked on the card: the card gains 20.
        {"more cash than due", "94", "-20", {"94|现金", "-20|储值卡"}, {"94"}, "220|1074|6|110|无卡客户"},
    };
    for (const Case& c : cases) {
        Example e;
        wholesale::WholesaleSale w = e.sale(c.paid);
        w.cardPaid = yuan(c.onCard);
        wholesale::PostWholesaleSale(w);
        EXPECT_EQ(e.s.rows("select [金额],[结帐方式] from [会员结帐] order by rowid"), c.settled) << c.what;
        EXPECT_EQ(e.s.rows("select [金额] from [现金银行明细]"), c.cash) << c.what;
        // The account starts at 0, so its balance equals the cash taken, including the 20 paid
        // above the amount due.
        EXPECT_EQ(e.s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), yuan(c.paid).toDouble())
            << c.what;
        EXPECT_EQ(e.s.rows("select [储值卡] from [销售单据]"), QStringList{yuan(c.onCard).toString(0)}) << c.what;
        EXPECT_EQ(e.s.card("1001"), c.card) << c.what;
    }
}

// The card 0000 is shared by all walk-in customers, so it collects 74 of spend and one visit but
// no points, although the same lines earn 10 on a member's card.
TEST(WholesalePosting, TheWalkInCardTakesSpendAndAVisitOnly)
{
    Example e;
    WholesaleShop& s = e.s;
    const QString before = s.card("0000");
    wholesale::WholesaleSale w = e.sale("74");
    w.party = "无卡客户";
    w.partyNumber = "0000";
    wholesale::PostWholesaleSale(w);
    EXPECT_EQ(before, "0|0|0|0|无卡客户");
    EXPECT_EQ(s.card("0000"), "0|74|1|0|无卡客户");
    // The goods and amounts are those of the example, so this shows that the booking follows the
    // card number in the sale and leaves 1001 alone.
    EXPECT_EQ(s.card("1001"), "200|1000|5|100|无卡客户");
    EXPECT_EQ(s.value("select [会员编号] from [单据汇总]").toString(), "0000");
}

// Points of points goods are added line by line with rounding after each addition; the rest of the
// amount earns points by its value. The card's new total then decides the level, if automatic
// upgrading is on.
TEST(WholesalePosting, PointsAndTheLevelWalk)
{
    // setUp changes the shop after the common setting, and card lists balance, spend, visits,
    // points and level in that order.
    struct Case {
        const char* what;
        std::function<void(WholesaleShop&)> setUp;
        QList<basedata::DocumentLine> lines;
        QString card;   // the member after the sale
    };
    // Lines of 2003, a goods of 10.00 earning nothing, and of 2002, the
    // points goods; points at one yuan a point unless a case says otherwise.
    const Case cases[] = {
        // 5.5 rounds to 6, then 6 + 5.5 = 11.5 to 12; the 10.00 earns 10.
        {"5.5-point goods on two lines", [](WholesaleShop& s) { s.exec("update [积分商品] set [每件积分]=5.5"); },
         {saleLine("2002", 1, "20"), saleLine("2003", 1, "10"), saleLine("2002", 1, "20")}, "0|1050|6|122|银卡"},
        {"half a point a line rounds to the even 0 each time",
         [](WholesaleShop& s) { s.exec("update [积分商品] set [每件积分]=0.5"); },
         {saleLine("2002", 1, "20"), saleLine("2002", 1, "20")}, "0|1040|6|100|银卡"},
        {"points off", [](WholesaleShop& s) { s.points(false); }, {saleLine("2003", 3, "10")}, "0|1030|6|100|银卡"},
        {"points earned at top-ups", [](WholesaleShop& s) { s.points(true, 1, 0); }, {saleLine("2003", 3, "10")},
         "0|1030|6|100|银卡"},
        // Left open by the rule; as at the till, no points rather than a division by zero.
        {"a point costing 0 yuan", [](WholesaleShop& s) { s.points(true, 0); }, {saleLine("2003", 3, "10")},
         "0|1030|6|100|银卡"},
        // An imported line of a negative amount takes points away; nothing floors them.
        {"a negative rest", [](WholesaleShop&) {}, {saleLine("2003", -15, "10")}, "0|850|6|-50|银卡"},
        // 100 + 30 = 130 lies in 银卡's band and 金卡's: the walk passes over the member's own level.
        {"the walk passes the current level", [](WholesaleShop& s) { s.exec("update [会员信息] set [自动升级]=1"); },
         {saleLine("2003", 3, "10")}, "0|1030|6|130|金卡"},
        {"no band holds the points", [](WholesaleShop& s) { s.exec("update [会员信息] set [自动升级]=1"); },
         {saleLine("2003", 50, "10")}, "0|1500|6|600|银卡"},
    };
    for (const Case& c : cases) {
        WholesaleShop s(false);
        s.goods("2002", 20);
        s.goods("2003", 10);
        s.pointsGoods("2002", 5);
        // The bands overlap from 120 to 199 and leave everything above 500 uncovered; two of the
        // cases depend on this.
        s.level("银卡", 0.9, 0, 199);
        s.level("金卡", 0.8, 120, 500);
        s.member({"1001", "银卡"});
        s.points(true, 1);
        // It has to run last, because it overrides the points settings, the points a piece or the
        // member row made just above.
        c.setUp(s);
        wholesale::WholesaleSale w;
        w.party = "会员1001";
        w.partyNumber = "1001";
        w.warehouse = "主仓库";
        w.handler = "张三";
        w.date = SaleDay;
        w.lines = c.lines;
        // The amount due is summed from the lines and paid in full, so neither the card's balance
        // nor a discount plays a part.
        for (const basedata::DocumentLine& l : c.lines) w.due += l.amount;
        w.paid = w.due;
        wholesale::PostWholesaleSale(w);
        // The member starts with 0 on the card, 1000 spent and 100 points. In the first case 12
        // points from goods and 10 from the rest give 122; −15 pieces at 10.00 take off 150 and
        // leave −50; 50 pieces bring 600 points, above both bands, so the level stays.
        EXPECT_EQ(s.card("1001"), c.card) << c.what;
    }
}

// The failure comes from the database in the middle of the posting, and the sale must then leave
// no trace in any table it touches.
TEST(WholesalePosting, AFailureWritesNothing)
{
    Example e;
    WholesaleShop& s = e.s;
    // The trigger fires because 2002 has no row in 主仓库 and one must be inserted. The abort undoes
    // just that one statement, so rows written earlier in the posting disappear only if the
    // posting rolls back as a whole.
    s.exec("create trigger [refuse] before insert on [商品库存] begin select raise(abort, '库存表被锁定'); end");
    wholesale::WholesaleSale w = e.sale("60");
    w.cardPaid = yuan("14");
    EXPECT_THROW(wholesale::PostWholesaleSale(w), db::DbError);
    for (const char* t : {"销售单号", "单据明细", "单据汇总", "销售单据", "会员结帐", "现金银行明细"})
        EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(s.card("1001"), "200|1000|5|100|无卡客户");
    // The stock and the number sold keep their starting values of 10 and 2, so the updates are
    // taken back as well as the inserts.
    EXPECT_EQ(s.rows("select [库存数量],[销售总数] from [商品信息] where [商品编号]='2001'"), QStringList{"10|2"});
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息]").toDouble(), 0);
}

// Points a piece stored before the card settings had a range, or a card
// near the end of the integer column: the sale is refused, never wrapped round.
TEST(WholesalePosting, PointsBeyondWhatTheCardHoldsAreRefusedAndWriteNothing)
{
    struct Case {
        const char* what;
        const char* setUp;
    };
    // The first value is itself beyond a 64-bit integer. In the second the card is 7 below the
    // largest one, 9223372036854775807, and the sale's 10 points would pass it by 3.
    const Case cases[] = {
        {"1e20 points a piece", "update [积分商品] set [每件积分]=1e20"},
        {"a card at the top", "update [会员信息] set [会员积分]=9223372036854775800 where [会员卡号]='1001'"},
    };
    for (const Case& c : cases) {
        Example e;
        WholesaleShop& s = e.s;
        s.exec(c.setUp);
        // The card is read after the change, since the second case alters it; the comparison at
        // the end needs that state.
        const QString card = s.card("1001");
        // The exception is caught by hand because its message matters: it must be the refusal for
        // points, not some other database error.
        try {
            wholesale::PostWholesaleSale(e.sale("74"));
            ADD_FAILURE() << c.what << ": posted";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.message(), members::PointsOutOfRange) << c.what;
        }
        for (const char* t : {"销售单号", "单据明细", "单据汇总", "销售单据", "会员结帐", "现金银行明细"})
            EXPECT_EQ(s.count(t), 0) << c.what << " " << t;
        EXPECT_EQ(s.card("1001"), card) << c.what;
    }
}

// Several cases break two things at once, the one named and one checked later, so the message also
// proves the order: lines, customer, warehouse, handler, cash, card, and then each line's goods.
TEST(WholesaleChecks, TheFirstProblemInOrder)
{
    struct Case {
        const char* what;
        std::function<void(wholesale::WholesaleSale&, WholesaleShop&)> change;
        // The first six problems are errors; the two found on a line are warnings.
        QString message;   // empty: the sale may be posted
        bool warning;
    };
    const Case cases[] = {
        {"ready", [](auto&, auto&) {}, {}, false},
        {"no lines", [](auto& w, auto&) { w.lines.clear(); w.party.clear(); }, "单据中没有业务发生不能保存！", false},
        {"no customer", [](auto& w, auto&) { w.party.clear(); w.warehouse.clear(); }, "会员名称不能为空！", false},
        {"no warehouse", [](auto& w, auto&) { w.warehouse.clear(); w.handler.clear(); }, "出货仓库不能为空！", false},
        {"no handler", [](auto& w, auto&) { w.handler.clear(); w.lines[1].goodsNumber.clear(); }, "经办人不能为空！", false},
        {"negative cash before a deleted card",
         [](auto& w, auto& s) {
             // One hundredth below zero is enough to be refused, and it is reported ahead of the
             // missing card.
             w.paid = yuan("-0.01");
             s.exec("delete from [会员信息] where [会员卡号]='1001'");
         },
         "实收金额不能为负数，请重新输入！", false},
        // Also refused without a card payment: a sale must book on a card that exists.
        {"a card deleted since it was picked", [](auto&, auto& s) { s.exec("delete from [会员信息] where [会员卡号]='1001'"); },
         "会员名称不正确，请重新输入！", false},
        {"a line without goods", [](auto& w, auto&) { w.lines[1].goodsNumber = " "; }, "该行商品编号为空，请核查！", true},
        {"a goods deleted since it was picked",
         [](auto&, auto& s) { s.exec("delete from [商品信息] where [商品编号]='2002'"); }, "该行商品编号不正确，请核查！", true},
    };
    for (const Case& c : cases) {
        Example e;
        wholesale::WholesaleSale w = e.sale("74");
        c.change(w, e.s);
        const auto problem = wholesale::CheckWholesaleSale(w);
        // No problem is compared as an empty message, so the ready case fails if any problem comes
        // back.
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.what;
        if (problem) {
            EXPECT_EQ(problem->warning, c.warning) << c.what;
        }
    }
}

// The shared card is turned down whatever the sign of the amount. For other cards the amount must
// not exceed the balance, which for an unknown card ends in the same message as too little money.
TEST(WholesaleChecks, ACardPaymentNeedsAMemberCardHoldingIt)
{
    struct Case {
        const char* card;
        const char* onCard;
        QString message;
    };
    // The balance is 200: exactly 200 passes and 200.0001 does not, so the comparison works to
    // four decimals. A negative amount adds to the card and needs no balance.
    const Case cases[] = {
        {"1001", "0", {}},
        {"1001", "200", {}},   // the whole balance
        {"1001", "200.0001", "储值卡余额不足，不能完成付款！"},
        {"1001", "-20", {}},   // more cash than due goes onto the card
        {"0000", "-20", "0000会员是公共帐号，不能储值卡付款！"},
        {"9999", "1", "储值卡余额不足，不能完成付款！"},
    };
    for (const Case& c : cases) {
        Example e;
        wholesale::WholesaleSale w = e.sale("74");
        w.partyNumber = c.card;
        w.cardPaid = yuan(c.onCard);
        const auto problem = wholesale::CheckCardPayment(w);
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.card << " " << c.onCard;
        if (problem) {
            EXPECT_TRUE(problem->warning);
        }
    }
}
