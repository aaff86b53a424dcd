#include "purchasing/movingaverage.h"

#include <QString>

namespace purchasing {
namespace {

using i128 = __int128;

// A quantity as whole millionths of its decimal value (the shortest text
// that reads back as the same double); digits past the sixth decimal are dropped.
i128 millionths(double quantity)
{
    const QString text = money::shortestText(quantity);
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.left(e);
    int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    i128 digits = 0;
    bool negative = false, point = false;
    for (QChar c : mantissa) {
        if (c == '-') negative = true;
        else if (c == '.') point = true;
        else if (c.isDigit()) {
            digits = digits * 10 + (c.unicode() - '0');
            if (point) --exponent;
        }
    }
    exponent += 6;
    // Stocks beyond 10^24 do not occur; the bound keeps the product in range.
    for (; exponent > 0 && digits < i128(1e24); --exponent) digits *= 10;
    for (; exponent < 0; ++exponent) digits /= 10;
    return negative ? -digits : digits;
}

// a / b to the nearest whole number, an exact half to the even one.
i128 divideHalfEven(i128 a, i128 b)
{
    if (b < 0) {
        a = -a;
        b = -b;
    }
    i128 q = a / b, r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    // now a = q·b + r with 0 ≤ r < b
    if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
    return q;
}

} // namespace

Money MovingAverageCost(double q0, Money c0, double q, Money T)
{
    const i128 stock = millionths(q0);
    const i128 newStock = stock + millionths(q);
    if (newStock == 0) return c0;
    // q0·c0 + T in 10^-10 (millionths × ten-thousandths); the cost in
    // thousandths is that over (q0 + q) in millionths, over 10^4 × 10^-3.
    const i128 value = stock * i128(c0.raw()) + i128(T.raw()) * 1000000;
    const i128 thousandths = divideHalfEven(value, newStock * 10);
    return Money::fromRaw(int64_t(thousandths * 10));
}

} // namespace purchasing
