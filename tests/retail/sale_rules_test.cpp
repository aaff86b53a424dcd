/*
 * Checks the rules behind the till without driving a window: finding goods, pricing a line,
 * counting points, parking a sale and judging whether an action may go on. Each test sets up its
 * own shop, puts the rows it needs straight into the tables, calls the retail functions and
 * compares what they return or what the tables then hold. Those functions are handed no shop, so
 * the shop has to stand before they are called. Goods found by FindSaleGoods go through SaleLine,
 * and ParkSale stores the lines.
 */
#include "retail/datasets.h"
#include "retail/pendingbills.h"
#include "retail/salegoods.h"
#include "retail/salepoints.h"
#include "retail/till.h"
#include "retailshop.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Sets just the three fields the points tests vary; the rest keep their defaults. The amount is
// text, so 39.99 does not pass through a double here.
basedata::DocumentLine line(const QString& goods, double quantity, const char* amount)
{
    basedata::DocumentLine l;
    l.goodsNumber = goods;
    l.quantity = quantity;
    l.amount = yuan(amount);
    return l;
}

} // namespace

TEST(SaleGoods, FoundByNumberThenBarcodeThenExtraBarcodeOfGoodsStillThere)
{
    RetailShop s(false);
    s.goods("1001", 10, "690001");
    s.goods("1002", 20, "1001");      // its barcode is another goods' number
    s.goods("1003", 30);
    s.extraBarcode("1003", "EXTRA3");
    s.extraBarcode("1003", "690001");  // the main barcode of 1001 wins
    s.extraBarcode("9999", "GONE");    // its goods row is gone
    s.extraBarcode("9999", "BOTH");
    s.extraBarcode("1003", "BOTH");    // a later extra barcode to goods that are there

    struct Case {
        const char* typed;
        const char* goods;   // nullptr: not found
    };
    // Blanks around 1002 are cut, and extra3 matches EXTRA3 in lower case. BOTH passes over the
    // missing 9999 to reach 1003. Two blanks must not match 1003, which was added without a main
    // barcode.
    const Case cases[] = {
        {"1001", "1001"},    {" 1002 ", "1002"}, {"690001", "1001"}, {"extra3", "1003"},
        {"GONE", nullptr},   {"BOTH", "1003"},   {"nothing", nullptr}, {"  ", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<retail::SaleGoods> g = retail::FindSaleGoods(QString::fromLatin1(c.typed));
        if (!c.goods) {
            EXPECT_FALSE(g) << c.typed;
            continue;
        }
        // ASSERT ends the test on a miss, as the next check dereferences the result.
        ASSERT_TRUE(g) << c.typed;
        EXPECT_EQ(g->number, QString::fromLatin1(c.goods)) << c.typed;
    }
    const retail::SaleGoods g = *retail::FindSaleGoods("EXTRA3");
    EXPECT_EQ(g.name, "商品1003");
    EXPECT_EQ(g.price, yuan("30"));
    // The line starts at the member's discount, its amount to whole cents half to even.
    retail::SaleGoods cheap = g;
    // 0.25 × 0.5 = 0.125 goes to 0.12, and three of them make 0.375, which goes to 0.38. Rounding
    // the single price first would give 3 × 0.12 = 0.36.
    cheap.price = yuan("0.25");
    EXPECT_EQ(retail::SaleLine(cheap, 0.5).amount, yuan("0.12"));
    EXPECT_EQ(retail::SaleLine(cheap, 0.5, 3).amount, yuan("0.38"));
}

TEST(SalePoints, PointsGoodsCountPerUnitRoundingAsTheyGoAndTheRestBySpend)
{
    RetailShop s(false);
    s.pointsGoods("P1", 5.5);
    s.pointsGoods("P2", 1.5);
    s.pointsGoods("P2", 9);   // the first points row of a goods counts
    const retail::SalePointsRule on{true, yuan("10")};
    struct Case {
        const char* what;
        retail::SalePointsRule rule;
        QList<basedata::DocumentLine> lines;
        const char* charged;
        std::optional<qint64> points;
    };
    // The spend is the charge less the amounts of the points goods. With P1 at 50 and 30 charged
    // it is −20, or −2 points, so 11 − 2 = 9. With P2 at 80 and nothing charged, 2 − 8 is held at
    // 0. No value, unlike 0, means that points are not given at all.
    const Case cases[] = {
        // 5.5 → 6, then 6 + 5.5 = 11.5 → 12: not the 11 of the summed units.
        {"two points lines", on, {line("P1", 1, "0"), line("P1", 1, "0")}, "0", 12},
        {"1.5 twice", on, {line("P2", 1, "0"), line("P2", 1, "0")}, "0", 4},
        // 39.99 of spend at 10 yuan a point is 3 points, cut toward zero.
        {"spend cut toward zero", on, {line("A", 2, "39.99")}, "39.99", 3},
        {"points goods left out of the spend", on, {line("P1", 1, "20"), line("A", 1, "15")}, "35", 6 + 1},
        // Lowered below the points goods: the spend part is negative and taken off.
        {"charge below the points goods", on, {line("P1", 2, "50")}, "30", 11 - 2},
        {"never below 0", on, {line("P2", 1, "80")}, "0", 0},
        {"off", {false, yuan("10")}, {line("A", 1, "100")}, "100", std::nullopt},
        {"a point for 0 yuan", {true, Money()}, {line("A", 1, "100")}, "100", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(retail::ComputeSalePoints(c.rule, c.lines, yuan(c.charged)), c.points) << c.what;
}

TEST(SalePoints, ALongBillCountsEveryPointsGoodsOnce)
{
    // More goods than one read of the points goods takes: each is found, a goods on two lines counts twice.
    RetailShop s(false);
    QList<basedata::DocumentLine> lines;
    for (int i = 0; i < 150; ++i) {
        const QString goods = QStringLiteral("G%1").arg(i);
        // G0, G3 and so on up to G147: 50 points goods at 2 points each.
        if (i % 3 == 0) s.pointsGoods(goods, 2);
        lines << line(goods, 1, "0");
    }
    // G147 is a points goods and adds 2 more; G1 is not, and with an amount of 0 it adds nothing.
    // That makes 102.
    lines << line("G147", 1, "0") << line("G1", 1, "0");
    const std::optional<qint64> points = retail::ComputeSalePoints({true, yuan("10")}, lines, Money());
    EXPECT_EQ(points, 2 * (50 + 1));
}

TEST(SalePoints, TheRuleIsReadFromThePointsSettings)
{
    RetailShop s(false);
    // A sale gives points only with both 启用积分 and 积分规则 at 1. The update changes rows that are
    // already there and adds none.
    s.exec("update [积分设置] set [启用积分]=1,[消费积分]=2.5,[积分规则]=1");
    EXPECT_TRUE(retail::ReadSalePointsRule().onSale);
    EXPECT_EQ(retail::ReadSalePointsRule().yuanPerPoint, yuan("2.5"));
    s.exec("update [积分设置] set [积分规则]=0");
    EXPECT_FALSE(retail::ReadSalePointsRule().onSale);
    // 积分规则 goes back to 1, so that 启用积分 alone accounts for the false.
    s.exec("update [积分设置] set [积分规则]=1,[启用积分]=0");
    EXPECT_FALSE(retail::ReadSalePointsRule().onSale);
}

TEST(PendingBills, ParkingWritesTheBillAndItsLinesUnderTheDaysNextNumberAndNothingElse)
{
    RetailShop s(false);
    s.goods("1001", 10);
    QSet<QString> written;
    QObject::connect(vekoralDMForm, &TvekoralDMForm::tablesChanged,
                     [&](const db::Tables& t) { written.unite(t); });
    basedata::DocumentLine a = retail::SaleLine(*retail::FindSaleGoods("1001"), 0.9, 2);
    basedata::DocumentLine b = a;
    // A copied line keeps its old amount, so both are set: 0.5 × 10 × 0.9 = 4.5.
    b.quantity = 0.5;
    b.amount = yuan("4.5");
    // The bill number takes its day from the sale's own time, not from the clock: GZ, yyMMdd, then
    // four digits that start again at 0001 the next day.
    const QDateTime at(QDate(2025, 3, 7), QTime(9, 30, 5));
    const QString first = retail::ParkSale({"1001", "会员1001", "超级用户", at, {a, b}});
    const QString second = retail::ParkSale({"0000", "无卡客户", "超级用户", at.addSecs(60), {a}});
    const QString nextDay = retail::ParkSale({"0000", "无卡客户", "超级用户", at.addDays(1), {a}});
    EXPECT_EQ(first, "GZ2503070001");
    EXPECT_EQ(second, "GZ2503070002");
    EXPECT_EQ(nextDay, "GZ2503080001");
    EXPECT_EQ(written, (QSet<QString>{"会员挂帐单", "会员挂帐单明细"}));
    // The head row holds the sums of its lines: 2 + 0.5 = 2.5 and 18 + 4.5 = 22.5.
    EXPECT_EQ(s.value("select [会员卡号]||'/'||[会员姓名]||'/'||[挂单日期]||'/'||[挂单时间]||'/'||[数量]||'/'||[总金额]||'/'||[操作员] "
                      "from [会员挂帐单] where [挂单号]='GZ2503070001'")
                  .toString(),
              "1001/会员1001/2025-03-07/2025-03-07 09:30:05/2.5/22.5/超级用户");
    EXPECT_EQ(s.value("select group_concat([商品编号]||' '||[数量]||'×'||[单价]||'×'||[折扣率]||'='||[总金额], ', ') "
                      "from [会员挂帐单明细] where [挂单号]='GZ2503070001'")
                  .toString(),
              "1001 2.0×10.0×0.9=18.0, 1001 0.5×10.0×0.9=4.5");
}

TEST(Till, EachActionIsJudgedOnTheMembersRowAsItIsNow)
{
    RetailShop s(false);
    s.member("1001");
    s.member("2002", "无卡客户", 0, "", "不可用");
    using A = retail::TillAction;
    struct Case {
        A action;
        const char* card;
        const char* refusal;   // empty: goes on
    };
    // An empty card is refused in the words of its action, a card without a row as not existing.
    // The walk-in card 0000 may buy, return and take up a parked bill, but not top up or redeem
    // gifts.
    const Case cases[] = {
        {A::Sale, "", "请先选择会员，再添加消费！"},
        {A::Sale, "2002", "该会员的状态为不可用，不能添加消费！"},
        {A::Sale, "0000", ""},
        {A::Sale, "1001", ""},
        {A::Return, "", "请先选择会员，再进行退货！"},
        {A::Return, "2002", "该会员的状态为不可用，不能进行退货！"},
        {A::Return, "0000", ""},
        {A::PendingBill, "", "请先选择会员，再进行取单！"},
        {A::PendingBill, "2002", "该会员的状态为不可用，不能进行取单！"},
        {A::PendingBill, "0000", ""},
        {A::TopUp, "", "请先选择会员，再进行续费！"},
        {A::TopUp, "0000", "0000会员是公共帐号，不能续费！"},
        {A::TopUp, "2002", "该会员的状态为不可用，不能续费！"},
        {A::TopUp, "1001", ""},
        {A::Gifts, "", "请先选择会员，再进行兑换商品！"},
        {A::Gifts, "0000", "0000会员是公共帐号，不能兑换商品！"},
        {A::Gifts, "2002", "该会员的状态为不可用，不能兑换商品！"},
        {A::Gifts, "1001", ""},
        {A::Sale, "7777", "会员卡号不存在！"},   // deleted since it was put on the till
    };
    for (const Case& c : cases) {
        const retail::TillCheck check = retail::CheckTillAction(c.action, QString::fromLatin1(c.card));
        EXPECT_EQ(check.refusal, QString::fromUtf8(c.refusal)) << int(c.action) << " " << c.card;
        // The member is looked at only when nothing was refused.
        if (check.refusal.isEmpty()) {
            EXPECT_EQ(check.member->card, QString::fromLatin1(c.card));
        }
    }
    // A card reported lost after it was put on the till is refused at once.
    s.exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='1001'");
    EXPECT_EQ(retail::CheckTillAction(A::Sale, "1001").refusal, "该会员的状态为不可用，不能添加消费！");
}

TEST(Till, LevelDiscountAndTheRemark)
{
    RetailShop s(false);
    s.level("金卡", 0.9);
    s.level("金卡", 0.5);   // the first row of a level counts
    EXPECT_EQ(retail::LevelDiscount("金卡"), 0.9);
    EXPECT_EQ(retail::LevelDiscount("无卡客户"), 1.0);
    // A level without a row, or no level, means full price and not a failure.
    EXPECT_EQ(retail::LevelDiscount("没有的等级"), 1.0);
    EXPECT_EQ(retail::LevelDiscount(""), 1.0);
    s.member("1001");
    // Blanks at both ends are cut, the quotes inside stay as typed, and the text replaces the
    // remark the member was created with.
    retail::SaveTillRemark("1001", "  只买'进口'奶粉  ");
    EXPECT_EQ(s.value("select [备注信息] from [会员信息] where [会员卡号]='1001'").toString(), "只买'进口'奶粉");
}
