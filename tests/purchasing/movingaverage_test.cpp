#include "purchasing/movingaverage.h"

#include "qtprint.h"

#include <gtest/gtest.h>

TEST(MovingAverage, NewCostOnTheExactDecimalQuotient)
{
    struct Case {
        double q0;
        const char* c0;
        double q;
        const char* T;
        const char* cost;
    };
    const Case cases[] = {
        {10, "5", 4, "26", "5.429"},
        {0, "0", 3, "10", "3.333"},
        {3, "2.5", 2, "7.35", "2.970"},
        {-2, "5", 2, "12", "5.000"},         // stock brought to exactly 0: the cost stays
        {-2, "5", 4, "24", "7.000"},
        // Ties that a double puts on the wrong side: 2.39 / 4 = 0.5975, 2.57 / 4 = 0.6425.
        {1, "1", 3, "1.39", "0.598"},
        {1, "1", 3, "1.57", "0.642"},
        {3, "2.4567", 0, "0", "2.457"},     // quantity 0: only taken to three decimals
        {0, "4.2", 0, "0", "4.200"},        // nothing in stock, nothing received
        {0.1, "3", 0.2, "0.9", "4.000"},    // 0.1 + 0.2 is 0.3 on the decimal values
        {12, "6", -2, "-10", "6.200"},      // a return runs the rule backwards
    };
    for (const Case& c : cases) {
        const Money cost = purchasing::MovingAverageCost(c.q0, *Money::parse(c.c0), c.q, *Money::parse(c.T));
        EXPECT_EQ(cost.toString(3), QString::fromLatin1(c.cost)) << c.q0 << " at " << c.c0 << " + " << c.q << " for " << c.T;
    }
}
