/*
 * Pins the arithmetic under the statistics figures: a margin in percent, rounded to hundredths
 * with ties going to the even digit, and the day and month ranges, both built newest first. Margin
 * cases hand their money over as text through Money::parse. The ranges are flattened to strings by
 * two helpers, so one list comparison checks order, bounds and length together.
 */
#include "statistics/figuretable.h"

#include <gtest/gtest.h>

namespace {

TEST(GrossMargin, HundredthsOfAPercentHalfToEven)
{
    struct Case {
        const char* profit;
        const char* amount;
        double margin;
    };
    const Case cases[] = {
        {"1", "32", 3.12},     // 312.5 to the even 312
        {"3", "32", 9.38},     // 937.5 to 938
        {"5", "0", 0},         // no amount, no margin
        {"-1", "-32", 3.12},   // a return-only day: profit over the negative amount
        {"-3", "32", -9.38},
        {"1", "3", 33.33},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(statistics::grossMargin(*Money::parse(c.profit), *Money::parse(c.amount)), c.margin)
            << c.profit << " on " << c.amount;
}

} // namespace

namespace {

QStringList texts(const QList<QDate>& days)
{
    QStringList out;
    for (const QDate& d : days) out << d.toString("yyyy-MM-dd");
    return out;
}

QStringList labels(const QList<statistics::Month>& months)
{
    QStringList out;
    // The year shows only in the label, the bounds give month and day.
    for (const auto& m : months) out << m.label + ":" + m.first.toString("MM-dd") + "~" + m.last.toString("MM-dd");
    return out;
}

TEST(AnalysisRanges, DaysRunFromTheEndBackAndMonthsFromTheLastBack)
{
    EXPECT_TRUE(statistics::daysBack(QDate(2024, 5, 2), QDate(2024, 5, 1)).isEmpty());   // runs backwards
    EXPECT_EQ(texts(statistics::daysBack(QDate(2024, 5, 1), QDate(2024, 5, 1))), QStringList{"2024-05-01"});
    // Both ends count, and 2024 has a 29 February, so this range is three days.
    EXPECT_EQ(texts(statistics::daysBack(QDate(2024, 2, 28), QDate(2024, 3, 1))),
              (QStringList{"2024-03-01", "2024-02-29", "2024-02-28"}));

    EXPECT_TRUE(statistics::monthsBack(2024, 3, 2024, 2).isEmpty());
    // By month numbers alone 1 to 12 would run forwards; the year has to decide first.
    EXPECT_TRUE(statistics::monthsBack(2025, 1, 2024, 12).isEmpty());
    EXPECT_EQ(labels(statistics::monthsBack(2024, 5, 2024, 5)), QStringList{"2024-05:05-01~05-31"});
    // November to February: each month labelled with its own year; a leap February ends on the 29th.
    EXPECT_EQ(labels(statistics::monthsBack(2023, 11, 2024, 2)),
              (QStringList{"2024-02:02-01~02-29", "2024-01:01-01~01-31", "2023-12:12-01~12-31", "2023-11:11-01~11-30"}));
    EXPECT_EQ(labels(statistics::monthsBack(2023, 2, 2023, 2)), QStringList{"2023-02:02-01~02-28"});
}

} // namespace
