#include "money.h"

#include <cmath>
#include <cstdlib>

namespace money {

QString shortestText(double value);

namespace {

using i128 = __int128;

// Divides by 10^shift with halves to even (or away from zero).
i128 roundDiv(i128 value, int shift, bool halfEven)
{
    if (shift <= 0) return value;
    i128 div = 1;
    for (int i = 0; i < shift; ++i) div *= 10;
    bool neg = value < 0;
    i128 a = neg ? -value : value;
    i128 q = a / div, r = a % div;
    i128 twice = r * 2;
    if (twice > div || (twice == div && (!halfEven || (q % 2) == 1))) ++q;
    return neg ? -q : q;
}

// Parses decimal text into an integer scaled by 10^scale, rounding extra digits.
std::optional<i128> parseScaled(const QString& input, int scale, bool halfEven)
{
    QString s = input.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool neg = false;
    int i = 0;
    if (s[0] == '-' || s[0] == '+') { neg = s[0] == '-'; ++i; }
    i128 digits = 0;
    int fraction = -1, count = 0, exp = 0;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            if (count < 30) { digits = digits * 10 + (c.unicode() - '0'); if (fraction >= 0) ++fraction; }
            else if (fraction < 0) ++exp;
            ++count;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if ((c == 'e' || c == 'E') && count > 0) {
            bool ok = false;
            int e = s.mid(i + 1).toInt(&ok);
            if (!ok) return std::nullopt;
            exp += e;
            i = s.size();
            break;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    int places = (fraction < 0 ? 0 : fraction) - exp;   // value = digits / 10^places
    i128 v;
    if (places > scale) {
        v = roundDiv(digits, places - scale, halfEven);
    } else {
        v = digits;
        for (int k = places; k < scale; ++k) v *= 10;
    }
    return neg ? -v : v;
}

double roundDecimal(double value, int decimals, bool halfEven)
{
    if (!std::isfinite(value)) return value;
    auto scaled = parseScaled(shortestText(value), decimals, halfEven);
    if (!scaled) return value;
    return double(*scaled) / std::pow(10.0, decimals);
}

} // namespace

QString shortestText(double value)
{
    for (int precision = 15; precision < 17; ++precision) {
        QString t = QString::number(value, 'g', precision);
        if (t.toDouble() == value) return t;
    }
    return QString::number(value, 'g', 17);
}

Money Money::fromDouble(double value)
{
    return fromRaw(std::llround(value * Scale));
}

std::optional<Money> Money::parse(const QString& text)
{
    auto v = parseScaled(text, 4, true);
    if (!v) return std::nullopt;
    return fromRaw(int64_t(*v));
}

QString Money::toString(int decimals) const
{
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    i128 v = roundDiv(mRaw, 4 - decimals, true);
    bool neg = v < 0;
    i128 a = neg ? -v : v;
    i128 div = 1;
    for (int i = 0; i < decimals; ++i) div *= 10;
    QString whole = QString::number(qint64(a / div));
    QString out = neg ? "-" + whole : whole;
    if (decimals > 0)
        out += "." + QString::number(qint64(a % div)).rightJustified(decimals, '0');
    return out;
}

Money Money::roundedCents() const { return fromRaw(int64_t(roundDiv(mRaw, 2, true) * 100)); }
Money Money::roundedCentsHalfUp() const { return fromRaw(int64_t(roundDiv(mRaw, 2, false) * 100)); }

Money lineAmount(double quantity, Money price, double discount)
{
    // Quantity and discount are read as decimals of up to six places.
    auto q = parseScaled(shortestText(quantity), 6, true).value_or(0);
    auto d = parseScaled(shortestText(discount), 6, true).value_or(0);
    i128 product = q * d * i128(price.raw());        // scaled by 10^16
    i128 cents = roundDiv(product, 14, true);         // to 10^2
    return Money::fromRaw(int64_t(cents * 100));
}

double roundHalfEven(double value, int decimals) { return roundDecimal(value, decimals, true); }
double roundHalfUp(double value, int decimals) { return roundDecimal(value, decimals, false); }

QString fixedText(double value, int decimals)
{
    if (decimals < 0) decimals = 0;
    // Beyond fifteen digits a double has no decimals left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15 || decimals > 15) return QString::number(value, 'f', decimals);
    const auto scaled = parseScaled(shortestText(value), decimals, true);
    if (!scaled) return QString::number(value, 'f', decimals);
    const bool neg = *scaled < 0;
    const i128 a = neg ? -*scaled : *scaled;
    i128 div = 1;
    for (int i = 0; i < decimals; ++i) div *= 10;
    QString out = (neg ? QStringLiteral("-") : QString()) + QString::number(qint64(a / div));
    if (decimals > 0) out += '.' + QString::number(qint64(a % div)).rightJustified(decimals, '0');
    return out;
}

int64_t nearestInt(double value)
{
    return int64_t(roundHalfEven(value, 0));
}

} // namespace money
