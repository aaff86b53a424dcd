/*
 * Checks what booking a sale does to a member's card: balance, spend, visits, points and level.
 * book() runs BookCardSale inside a transaction and returns the figures it reports, while stored()
 * reads the card back from the database, so both can be compared. Each test makes its own TestShop
 * first, since stored() works on a query of the shared vekoralDMForm.
 */
#include "app/vekoraldmform.h"
#include "members/cardbooking.h"
#include "platform/db/transaction.h"

#include "membershop.h"

#include <gtest/gtest.h>

namespace {

struct Stored {
    double balance, spend;
    qint64 visits, points;
    QString level;
};

// The query is shared, so it is closed before its parameter is set and again after the fields are
// copied. A query left open could show the state before the booking.
Stored stored(TestShop& shop, const QString& card)
{
    db::Dataset* q = vekoralDMForm->ADOQ_hykhxx;
    q->close();
    q->setParam("hykh", card);
    q->open();
    const Stored s{q->field("卡内金额").asFloat(), q->field("累计消费").asFloat(), q->field("消费次数").asInteger(),
                   q->field("会员积分").asInteger(), q->field("会员卡级别").asString()};
    q->close();
    return s;
}

members::CardFigures book(TestShop& shop, const members::CardBooking& b)
{
    return db::inTransaction(shop.conn(), [&] { return members::BookCardSale(b); });
}

} // namespace

TEST(CardBooking, AMemberCardMovesBalanceSpendVisitsPointsAndLevel)
{
    TestShop shop;
    insertLevel(shop, "银卡", 0, 199);
    // The bands overlap from 100 to 199, so for 105 points the walk's rule decides and not the
    // band alone.
    insertLevel(shop, "金卡", 100, 500);
    insertMember(shop, MemberRow("1001").level("银卡").balance("80").points(95).autoUpgrade());
    // Members start with spend 12.5 and 3 visits.
    const auto f = book(shop, {"1001", -Money::fromInt(30), Money::parse("45.5").value(), 10});
    // 80 - 30 = 50, 12.5 + 45.5 = 58, 3 + 1 = 4 visits and 95 + 10 = 105 points. The balance
    // change is passed with its sign, so a payment from the card is negative.
    const Stored s = stored(shop, "1001");
    EXPECT_DOUBLE_EQ(s.balance, 50);
    EXPECT_DOUBLE_EQ(s.spend, 58);
    EXPECT_EQ(s.visits, 4);
    EXPECT_EQ(s.points, 105);
    EXPECT_EQ(s.level, "金卡") << "105 lies in both bands: the walk passes over the current level";
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.level, "金卡");
    EXPECT_EQ(f.balance, Money::fromInt(50));

    // A return gives points back without a floor, and the walk finds 银卡 again.
    book(shop, {"1001", Money::fromInt(30), -Money::parse("45.5").value(), -200});
    // 105 - 200 = -95 is stored as it is.
    EXPECT_EQ(stored(shop, "1001").points, -95);
    EXPECT_EQ(stored(shop, "1001").level, "金卡") << "no band holds -95: the level stays";
}

TEST(CardBooking, PointsAndLevelOnlyWhenBookedAndOnlyWithAutomaticUpgrade)
{
    TestShop shop;
    insertLevel(shop, "银卡", 0, 99);
    insertLevel(shop, "金卡", 100, 500);
    insertMember(shop, MemberRow("1001").level("银卡").points(95).autoUpgrade());
    insertMember(shop, MemberRow("1002").level("银卡").points(95));
    // nullopt stands for a sale without points: the visit still counts, but the points stay at 95.
    book(shop, {"1001", Money(), Money::fromInt(10), std::nullopt});
    EXPECT_EQ(stored(shop, "1001").points, 95);
    EXPECT_EQ(stored(shop, "1001").visits, 4);
    book(shop, {"1002", Money(), Money::fromInt(10), 10});
    EXPECT_EQ(stored(shop, "1002").points, 105);
    EXPECT_EQ(stored(shop, "1002").level, "银卡") << "no automatic upgrade";
}

TEST(CardBooking, TheWalkInCardTakesSpendAndVisitsOnlyAndAnUnknownCardNothing)
{
    TestShop shop;
    // Read first, so that the checks below compare changes and need not know the figures the shop
    // gives this card.
    const Stored before = stored(shop, "0000");
    // The -30 and the 50 points are passed on purpose: for 0000 both must be dropped.
    book(shop, {"0000", -Money::fromInt(30), Money::fromInt(20), 50});
    const Stored after = stored(shop, "0000");
    EXPECT_DOUBLE_EQ(after.spend, before.spend + 20);
    EXPECT_EQ(after.visits, before.visits + 1);
    EXPECT_DOUBLE_EQ(after.balance, before.balance);
    EXPECT_EQ(after.points, before.points);
    EXPECT_EQ(after.level, before.level);

    const int rows = shop.conn().scalar("select count(*) from [会员信息]").toInt();
    // An unknown card raises no error. The caller learns of it only from found, and no row may be
    // made for it.
    EXPECT_FALSE(book(shop, {"9999", -Money::fromInt(30), Money::fromInt(20), 5}).found);
    EXPECT_EQ(shop.conn().scalar("select count(*) from [会员信息]").toInt(), rows);
}
