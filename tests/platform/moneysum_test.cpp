/*
 * Compares db::sumMoney() and db::moneyRoundSql() with exact results worked out in whole numbers
 * or by hand. Amounts are stored in REAL columns, where a plain SQL sum can pick up binary error,
 * so the first test runs both ways of summing over the same rows. The others cover several columns
 * in one call, nulls, conditions with parameters, and rounding inside a query. Each test creates
 * its own table in a new TestShop.
 */
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "testshop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// For valid literals only, as the parse result is dereferenced unchecked.
Money yuan(const char* text) { return *Money::parse(QString::fromLatin1(text)); }

} // namespace

TEST(MoneySum, IsTheExactSumOfTheStoredAmountsWhereARealSumDrifts)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> amounts;   // amount, rows of it
        const char* sum;
        bool realSumDrifts;   // the case shows the fault of summing REAL and rounding
    };
    // The sums are exact by hand: 1000 x 0.1 + 1000 x 0.7 - 7 x 0.3 = 797.9, and 50 x
    // 987654321.0021 = 49382716050.105. The last case inserts no rows, so its group is empty and
    // must sum to zero.
    const Case cases[] = {
        {"tenths and sevenths", {{"0.1", 1000}, {"0.7", 1000}, {"-0.3", 7}}, "797.9", false},
        {"many moderate amounts", {{"99999.9999", 10000}}, "999999999", true},
        {"large amounts to a half cent", {{"987654321.0021", 50}}, "49382716050.105", true},
        {"large amounts landing on whole cents", {{"987654321.9876", 100}}, "98765432198.76", true},
        {"half cents that cancel", {{"0.0025", 3}, {"-0.0025", 1}}, "0.005", false},
        {"negatives only", {{"-12.3456", 3}, {"-0.0001", 1}}, "-37.0369", false},
        {"nothing", {}, "0", false},
    };
    TestShop shop;
    db::Connection& conn = shop.conn();
    // All cases share the table and are told apart by their name in the first column, so each sum
    // also has to respect its condition.
    conn.exec("create table [金额] ([组] TEXT, [值] REAL)");
    // One transaction around more than 12,000 inserts; otherwise each of them would be committed
    // on its own.
    db::inTransaction(conn, [&] {
        db::RepeatedStatement insert(conn, "insert into [金额] values (:z,:v)");
        for (const Case& c : cases)
            for (const auto& [amount, rows] : c.amounts)
                for (int i = 0; i < rows; ++i) insert.run({{"z", c.what}, {"v", db::money(yuan(amount))}});
    });
    for (const Case& c : cases) {
        const db::Params group{{"z", c.what}};
        EXPECT_EQ(db::sumMoney(conn, "[金额]", "[值]", "[组]=:z", group), yuan(c.sum)) << c.what;
        const Money real =
            Money::fromDouble(conn.scalar("select round(coalesce(sum([值]),0),4) from [金额] where [组]=:z", group).toDouble());
        // Checked in both directions: a case marked as drifting must really go wrong when summed
        // as REAL, or it would no longer show why sumMoney() is needed.
        EXPECT_EQ(real != yuan(c.sum), c.realSumDrifts) << c.what;
    }
}

TEST(MoneySum, SumsSeveralColumnsInOnePassAndCountsNullsAsNothing)
{
    TestShop shop;
    db::Connection& conn = shop.conn();
    conn.exec("create table [单] ([方] INTEGER, [应] REAL, [实] REAL)");
    conn.exec("insert into [单] values (1, 10.5, null), (1, 0.0001, 3), (2, 7, 7), (2, null, -1.25)");
    // 10.5 + 0.0001 + 7 = 17.5001 and 3 + 7 - 1.25 = 8.75; a null leaves out its own column, not
    // the whole row.
    EXPECT_EQ(db::sumMoney(conn, "[单]", {"[应]", "[实]"}), (std::vector<Money>{yuan("17.5001"), yuan("8.75")}));
    // A case without else gives null for the other rows, so one call can sum different groups side
    // by side: 7 - 1.25 = 5.75 for the second.
    EXPECT_EQ(db::sumMoney(conn, "[单]", {"case when [方]=1 then [应] end", "case when [方]=2 then [实] end"}),
              (std::vector<Money>{yuan("10.5001"), yuan("5.75")}));
    EXPECT_EQ(db::sumMoney(conn, "[单]", "[实]", "[方]=:f", {{"f", 1}}), yuan("3"));
    // No row matches, and the sum is a zero amount, not an error.
    EXPECT_EQ(db::sumMoney(conn, "[单]", "[实]", "[方]=:f", {{"f", 3}}), Money());
    // The condition's parameters are bound: one left out is a mistake, not a null.
    EXPECT_THROW(db::sumMoney(conn, "[单]", "[实]", "[方]=:f"), db::DbError);
}

TEST(MoneySum, RoundsAnExpressionToFourDecimalsOnItsDecimalValue)
{
    TestShop shop;
    db::Connection& conn = shop.conn();
    // Null has to stay null, not turn into a zero amount.
    EXPECT_TRUE(conn.scalar("select " + db::moneyRoundSql("null")).isNull());

    // Prices in cents, discounts in thousandths (their products end in halves
    // of the fourth place: 0.01 × 0.565 lies just below 0.00565 as a double),
    // whole quantities and costs in ten-thousandths, as a shop's lines hold them.
    struct Line {
        // Whole numbers in fixed units, so the expected results are computed without any floating
        // point.
        qint64 cents, thousandths, quantity, cost;
    };
    std::vector<Line> lines;
    // Steps of 37 and 13 give 541 prices by 39 discounts, 21,099 lines. The quantity p % 7 - 2
    // runs from -2 to 4, which brings in negative and zero lines.
    for (qint64 p = 1; p <= 20000; p += 37)
        for (qint64 z = 500; z <= 1000; z += 13) lines.push_back({p, z, p % 7 - 2, p * 7 + 3});
    // Ten-thousandths, halves away from zero.
    const auto tenThousandths = [](qint64 hundredThousandths) {
        // Cents times thousandths are hundred-thousandths, one place too many. Integer division
        // cuts towards zero, so the 5 takes the sign of the value: 565 gives 57 and -565 gives
        // -57.
        return (hundredThousandths + (hundredThousandths < 0 ? -5 : 5)) / 10;
    };
    conn.exec("create table [行] ([号] INTEGER, [单价] REAL, [折扣率] REAL, [数量] REAL, [总金额] REAL, [成本价] REAL)");
    db::inTransaction(conn, [&] {
        db::RepeatedStatement insert(conn, "insert into [行] values (:n,:p,:z,:q,:a,:c)");
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            // The columns receive the nearest doubles, as a shop's table would; the row number
            // leads back to the exact line.
            insert.run({{"n", qint64(i)}, {"p", l.cents / 100.0}, {"z", l.thousandths / 1000.0}, {"q", double(l.quantity)},
                        {"a", db::money(Money::fromRaw(tenThousandths(l.cents * l.thousandths * l.quantity)))},
                        {"c", db::money(Money::fromRaw(l.cost))}});
        }
    });
    db::Statement st(conn, QString("select [号]," + db::moneyRoundSql("[单价]*[折扣率]") + "," +
                                   db::moneyRoundSql("[总金额]-[数量]*[成本价]") + " from [行] order by [号]"),
                     db::Params{});
    int wrongPrices = 0, wrongProfits = 0;
    while (st.step()) {
        const Line& l = lines[size_t(st.value(0).toLongLong())];
        // The amount is rounded when it is stored; quantity times cost is already whole
        // ten-thousandths, so the difference needs no further rounding.
        const qint64 profit = tenThousandths(l.cents * l.thousandths * l.quantity) - l.quantity * l.cost;
        // Mismatches are counted, so a broken rounding reports one figure and not thousands of
        // failures.
        wrongPrices += Money::fromDouble(st.value(1).toDouble()) != Money::fromRaw(tenThousandths(l.cents * l.thousandths));
        wrongProfits += Money::fromDouble(st.value(2).toDouble()) != Money::fromRaw(profit);
    }
    EXPECT_EQ(wrongPrices, 0);
    EXPECT_EQ(wrongProfits, 0);
}
