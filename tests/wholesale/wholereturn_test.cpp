/*
 * Posts a wholesale sale paid partly in cash and partly from the card, reads it back as a whole
 * and posts a customer return built from that reading. The fixture makes the sale in its
 * constructor, so each test starts with one posted sale whose number it can read. The checks
 * compare card, goods, stock, cash and the documents' return flag with the figures from before the
 * sale.
 */
#include "wholesale/customerreturn.h"
#include "wholesale/sale.h"
#include "wholesaleshop.h"

#include <gtest/gtest.h>

namespace {

// A member with 200 on the card, 1000 spent over 5 visits and 100 points
// buys 2 × 30.00 at 0.9 and a points goods at 20.00 (A = 74), 60 in cash
// and 14 from the card, by the wholesale posting.
struct SoldShop {
    WholesaleShop s{false};
    QString sale;

    SoldShop()
    {
        s.goods("2001", 30, 10);
        s.goods("2002", 20, 1);
        s.stockRow("2001", "主仓库", 6);
        s.stockRow("2002", "主仓库", 1);
        s.pointsGoods("2002", 5);
        s.points(true, 10);
        s.member({"1001", "无卡客户", 200});
        wholesale::WholesaleSale w;
        w.party = "会员1001";
        w.partyNumber = "1001";
        w.warehouse = "主仓库";
        w.handler = "张三";
        w.remark = "批发";
        w.operatorName = "超级用户";
        w.date = QDate(2024, 5, 6);
        // 2 × 30.00 × 0.9 = 54 and 1 × 20.00 = 20 make the 74 due, which 60 + 14 settles in full.
        w.lines = {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")};
        w.due = yuan("74");
        w.paid = yuan("60");
        w.cardPaid = yuan("14");
        sale = wholesale::PostWholesaleSale(w);
    }

    QString goods() { return s.rows("select [库存数量],[销售总数],[销售总额] from [商品信息] order by [商品编号]").join(";"); }
    QString stock() { return s.rows("select [数量] from [商品库存] order by [商品编号]").join(";"); }
};

} // namespace

TEST(WholeSaleReturn, ASaleReturnedUnchangedPutsEverythingBackButTheVisits)
{
    SoldShop f;
    WholesaleShop& s = f.s;
    // After the sale: 200 − 14 = 186 on the card, 1000 + 74 spent, 5 + 1 visits and 10 points
    // gained.
    EXPECT_EQ(s.card("1001"), "186|1074|6|110|无卡客户");

    const wholesale::WholeSaleRead read = wholesale::ReadWholeSale(f.sale);
    // Has to be an ASSERT: the lines below dereference the sale.
    ASSERT_TRUE(read.sale);
    EXPECT_TRUE(read.refusal.isEmpty());
    const wholesale::WholeSale& w = *read.sale;
    EXPECT_EQ(w.card, "1001");
    EXPECT_EQ(w.customer, "会员1001");
    EXPECT_EQ(w.due, yuan("74"));
    EXPECT_EQ(w.paid, yuan("60"));
    ASSERT_EQ(w.lines.size(), 2);
    EXPECT_EQ(w.lines[0].number, 1);
    EXPECT_EQ(w.lines[1].number, 2);
    EXPECT_EQ(w.lines[0].discount, 0.9);
    EXPECT_EQ(w.lines[0].quantity, 2);
    EXPECT_EQ(w.lines[0].amount, yuan("54"));

    wholesale::CustomerReturn r;
    r.party = w.customer;
    r.partyNumber = w.card;
    r.warehouse = w.warehouse;
    r.handler = w.handler;
    r.remark = w.remark;
    r.date = QDate(2024, 5, 7);
    r.due = w.due;
    // Only the cash part is given; due 74 less paid 60 leaves the 14 that goes back onto the card.
    r.paid = w.paid;
    r.lines = w.lines;
    r.originalDocNo = w.number;
    wholesale::PostCustomerReturn(r);

    // The card part comes back onto the card; spend and points fall back; two visits.
    EXPECT_EQ(s.card("1001"), "200|1000|7|100|无卡客户");
    EXPECT_EQ(f.goods(), "10|2|40;1|2|40");
    EXPECT_EQ(f.stock(), "6;1");
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 0);
    // rowid gives the posting order: the sale first, now flagged 1, then the return with 0.
    EXPECT_EQ(s.rows("select [退货],[原始单号] from [单据汇总] order by rowid"), (QStringList{"1|", "0|"}));

    const wholesale::WholeSaleRead again = wholesale::ReadWholeSale(f.sale);
    EXPECT_FALSE(again.sale);
    EXPECT_EQ(again.refusal, "该单据已经进行过整单退货，不能重复退货！");
}

// A sale that can't be found has neither a sale nor a refusal text, unlike one already returned,
// which has the text.
TEST(WholeSaleReturn, ASaleWithoutItsHeaderOrNoNumberGivesNothingSilently)
{
    SoldShop f;
    f.s.exec("delete from [单据汇总]");
    for (const QString& number : {f.sale, QString()}) {
        const wholesale::WholeSaleRead read = wholesale::ReadWholeSale(number);
        EXPECT_FALSE(read.sale) << number.toStdString();
        EXPECT_TRUE(read.refusal.isEmpty()) << number.toStdString();
    }
}
