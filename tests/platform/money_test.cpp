/*
 * Pins down the arithmetic of Money and its helpers: reading text and doubles, rounding, line
 * amounts and writing numbers out. Amounts are whole counts of ten-thousandths, seen through
 * raw(), so 1.005 is 10050. Rounding goes by the decimal digits, not by the binary double behind
 * them, and halves go to the even neighbour except in the functions named HalfUp. Text that is no
 * amount gives an empty optional, while a double out of range throws.
 */
#include "platform/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <limits>
#include <stdexcept>

using money::Money;

TEST(Money, RoundsToCentsHalfToEvenOnTheDecimalValue)
{
    struct Case { const char* in; const char* even; const char* up; };
    // The two columns differ at ties whose kept digit is even: 0.125 gives 0.12 or 0.13, but 0.135
    // gives 0.14 both ways. Half up means away from zero, as -0.125 to -0.13 shows. 2.675 is just
    // below the tie as a double, so 2.68 proves that the decimal text counts.
    const Case cases[] = {
        {"0.125", "0.12", "0.13"}, {"0.135", "0.14", "0.14"}, {"0.145", "0.14", "0.15"},
        {"-0.125", "-0.12", "-0.13"}, {"2.675", "2.68", "2.68"}, {"1.0049", "1.00", "1.00"},
        {"0.005", "0.00", "0.01"}, {"0.015", "0.02", "0.02"}, {"12", "12.00", "12.00"},
    };
    for (const Case& c : cases) {
        Money m = *Money::parse(c.in);
        EXPECT_EQ(m.roundedCents().toString(), c.even) << c.in;
        EXPECT_EQ(m.roundedCentsHalfUp().toString(), c.up) << c.in;
    }
}

TEST(Money, ParsesDecimalTextExactlyAndRefusesOtherText)
{
    EXPECT_EQ(Money::parse("1.005")->raw(), 10050);
    EXPECT_EQ(Money::parse(" -3 ")->raw(), -30000);
    EXPECT_EQ(Money::parse("0.00005")->raw(), 0);    // half to even at the fifth place
    // 0.00015 is 1.5 ten-thousandths and goes up to the even 2, whereas 0.00005 above is half of
    // one and goes down to 0.
    EXPECT_EQ(Money::parse("0.00015")->raw(), 2);
    for (const char* bad : {"", "1.2.3", "abc", "1,5", "--1", "."})
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad;
}

TEST(Money, ParseHoldsItsRangeAndNeverWraps)
{
    // ±(2^63 − 1) ten-thousandths, and not one more.
    EXPECT_EQ(Money::parse("922337203685477.5807")->raw(), INT64_MAX);
    // The range is symmetric: INT64_MIN itself is refused below, so the negative of any parsed
    // amount fits as well.
    EXPECT_EQ(Money::parse("-922337203685477.5807")->raw(), -INT64_MAX);
    EXPECT_EQ(Money::parse("922337203685477.58074")->raw(), INT64_MAX);   // rounds down into the range
    // An exponent is applied exactly: this is the same largest amount as above, with the point
    // moved by 14 places.
    EXPECT_EQ(Money::parse("9.223372036854775807e14")->raw(), INT64_MAX);
    EXPECT_EQ(Money::parse("1.5e3")->raw(), 15000000);
    EXPECT_EQ(Money::parse("1e-300")->raw(), 0);
    EXPECT_EQ(Money::parse("0000000000000000000000000000000000000012.5")->raw(), 125000);   // leading zeros hold no digit
    EXPECT_EQ(Money::parse("0.000000000000000000000000000000000000000000001")->raw(), 0);
    // 1e15 would be 10^19 ten-thousandths, above the 64-bit limit of about 9.22 x 10^18. Exponents
    // far out of range are refused in both directions, although 1e-300 above still reads as zero,
    // and so is an exponent with no digits or with anything after it.
    for (const QString& bad : {QString("922337203685477.5808"), QString("-922337203685477.5808"), QString(36, '9'),
                               QString("1e15"), QString("1e-400"), QString("1e400"), QString("1e99999999999999999999"),
                               QString("1e"), QString("1e+"), QString("1e5x"), QString("1e 5"), QString("e5")})
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad.toStdString();
}

TEST(Money, FromDoubleRoundsOnTheDecimalTextAndRefusesWhatIsOutOfRange)
{
    // The text of the double decides, halves to even, as parse() does.
    EXPECT_EQ(Money::fromDouble(1.00015).raw(), 10002);
    // 10002.5 ten-thousandths goes down to the even 10002, while 1.00015 above, 10001.5, goes up
    // to the same figure.
    EXPECT_EQ(Money::fromDouble(1.00025).raw(), 10002);
    EXPECT_EQ(Money::fromDouble(-2.00035).raw(), -20004);
    EXPECT_EQ(Money::fromDouble(123456789.1234).raw(), 1234567891234);
    // 9 x 10^18 still fits in 64 bits; 1e15 below is past the limit.
    EXPECT_EQ(Money::fromDouble(9e14).raw(), 9000000000000000000);
    for (double bad : {1e15, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Money::fromDouble(bad), std::out_of_range) << bad;
}

TEST(Money, LineAmountIsQuantityTimesPriceTimesDiscountToEvenCents)
{
    struct Case { double qty; const char* price; double discount; const char* amount; };
    // The full product is rounded once, at the end: 0.5 x 9.99 x 0.85 = 4.24575 gives 4.25. A
    // negative quantity rounds like its positive twin, so -0.125 gives -0.12.
    const Case cases[] = {
        {3, "1.005", 1.0, "3.02"},      // 3.015 -> 3.02
        {1, "0.125", 1.0, "0.12"},
        {1, "0.135", 1.0, "0.14"},
        {0.5, "9.99", 0.85, "4.25"},    // 4.24575
        {-2, "10.125", 1.0, "-20.25"},  // returns are negative: -20.25 exactly
        {-1, "0.125", 1.0, "-0.12"},
        {0.1, "3", 1.0, "0.30"},        // 0.1 read as the decimal it stands for
        {7, "19.9", 0.95, "132.34"},    // 132.335 -> 132.34
        {0, "5", 1.0, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money::lineAmount(c.qty, *Money::parse(c.price), c.discount).toString(), c.amount)
            << c.qty << " x " << c.price << " x " << c.discount;
}

TEST(Money, WholeNumbersAndDecimalsRoundHalfToEven)
{
    EXPECT_EQ(money::nearestInt(2.5), 2);
    EXPECT_EQ(money::nearestInt(3.5), 4);
    EXPECT_EQ(money::nearestInt(-2.5), -2);
    EXPECT_EQ(money::nearestInt(2.4999999), 2);
    // Beyond the 64-bit range a conversion would be undefined: refused instead.
    EXPECT_EQ(money::nearestInt(-9223372036854775808.0), INT64_MIN);
    // 2^63 as a double is one more than INT64_MAX, so it is the first value refused at the top,
    // while -2^63 just above is still in range.
    for (double beyond : {9223372036854775808.0, 1e20, -1e20, std::nan(""), HUGE_VAL})
        EXPECT_THROW(money::nearestInt(beyond), std::out_of_range) << beyond;
    EXPECT_DOUBLE_EQ(money::roundHalfEven(1.0005, 3), 1.0);
    // 1.0015 is a tie with an odd third place and goes up to 1.002; 1.0005 has an even one and
    // goes down.
    EXPECT_DOUBLE_EQ(money::roundHalfEven(1.0015, 3), 1.002);
    EXPECT_DOUBLE_EQ(money::roundHalfUp(2.5, 0), 3.0);
}

TEST(Money, StoredDoublesReadBackAsTheirFourDecimalAmount)
{
    EXPECT_EQ(Money::fromDouble(1.005).raw(), 10050);
    // 0.1 + 0.2 is slightly more than 0.3 as a double; reading it at four decimals drops that
    // error.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ((Money::fromDouble(0.1) + Money::fromDouble(0.2)).toString(), "0.30");
    // toString() writes two decimals unless told otherwise, so this amount needs the 4 to be
    // visible.
    EXPECT_EQ(Money::fromRaw(-5).toString(4), "-0.0005");
}

TEST(Money, PlainTextWritesTheShortestDigitsWithoutAnExponent)
{
    // The very small and very large values are those that usual formatting writes with an
    // exponent; 1.5e20 is also beyond any 64-bit integer, so it can't be written by way of one.
    const std::vector<std::pair<double, const char*>> cases = {
        {7.5, "7.5"}, {80, "80"}, {-0.1, "-0.1"}, {0.00001, "0.00001"}, {-2.5e-7, "-0.00000025"},
        {1.5e20, "150000000000000000000"}, {1.25e16, "12500000000000000"}, {0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(money::plainText(value), QString::fromLatin1(text)) << value;
}
