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
