#include "members/points.h"

#include "membershop.h"

#include <gtest/gtest.h>

using members::LevelBand;

TEST(LevelWalk, TakesTheFirstBandInStoredOrderWithBothBoundsInclusive)
{
    const QList<LevelBand> bands = {{"普通", 0, 99}, {"银卡", 100, 199}, {"金卡", 150, 300}, {"钻石", 150, 300}};
    struct Case {
        qint64 points;
        const char* current;
        bool skip;
        const char* expected;   // nullptr: no band taken
    } cases[] = {
        {0, "", false, "普通"},
        {99, "", false, "普通"},
        {100, "", false, "银卡"},      // the lower bound belongs to the band
        {199, "", false, "银卡"},      // and so does the upper one
        {200, "", false, "金卡"},
        {301, "", false, nullptr},      // above every band
        {-1, "", false, nullptr},
        {160, "银卡", false, "银卡"},   // without skipping, the current level is taken again
        {160, "银卡", true, "金卡"},    // skipping goes on to the later overlapping band
        {160, "金卡", true, "银卡"},    // the current level is passed over wherever it stands
        {250, "金卡", true, "钻石"},
        {50, "普通", true, nullptr},    // the only band holding the points is the current one
    };
    for (const Case& c : cases) {
        const auto got = members::LevelForPoints(bands, c.points, QString::fromUtf8(c.current), c.skip);
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.points << " " << c.current;
            EXPECT_EQ(*got, QString::fromUtf8(c.expected)) << c.points << " " << c.current;
        } else {
            EXPECT_FALSE(got.has_value()) << c.points << " " << c.current;
        }
    }
}

TEST(LevelWalk, WritesTheLevelTakenAndLeavesAMemberWithoutABandAlone)
{
    TestShop shop;
    insertLevel(shop, "银卡", 100, 199);
    insertLevel(shop, "金卡", 150, 300);
    insertMember(shop, MemberRow("1001").level("银卡"));

    EXPECT_EQ(members::UpgradeLevelByPoints("1001", 160, "银卡", true), QString("金卡"));
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1001'"), "金卡");
    EXPECT_FALSE(members::UpgradeLevelByPoints("1001", 5000, "金卡", true).has_value());
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1001'"), "金卡");
    // The walk goes by stored order, not by name or bound: the seeded 无卡客户 band 0..0 comes first.
    EXPECT_EQ(members::UpgradeLevelByPoints("1001", 0, "金卡", false), QString("无卡客户"));
}

TEST(PointsOnTopUp, RoundsAmountAndBaseHalfToEvenThenCutsTheQuotient)
{
    struct Case {
        const char* paid;
        const char* base;
        qint64 points;
    } cases[] = {
        {"95", "10", 9},
        {"99.5", "10", 10},     // 99.5 becomes 100
        {"100.5", "10", 10},    // 100.5 becomes 100
        {"101.5", "10", 10},    // 101.5 becomes 102
        {"109", "10", 10},      // the remainder is dropped
        {"0.5", "1", 0},
        {"1.5", "1", 2},
        {"100", "2.5", 50},     // 2.5 becomes 2
        {"100", "3.5", 25},     // 3.5 becomes 4
        {"100", "0.5", 0},      // a base that rounds to 0 earns nothing rather than dividing by zero
        {"100", "0.4999", 0},
        {"100", "0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(members::PointsOnTopUp(yuan(c.paid), yuan(c.base)), c.points) << c.paid << " / " << c.base;
}
