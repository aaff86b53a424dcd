#include "platform/money.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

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

// Beyond every amount and quantity, and far from where 128 bits overflow.
constexpr i128 ScaledLimit = i128(1) << 120;
// Exponents a double can carry; text with a larger one is not a number here.
constexpr long long MaxExponent = 308;
// Significant digits kept; those further right in the fraction cannot change a result.
constexpr int KeptDigits = 36;

// Parses decimal text into an integer scaled by 10^scale, rounding extra
// digits. Text that is no number, or whose value lies beyond ScaledLimit,
// gives nothing: the arithmetic never wraps.
std::optional<i128> parseScaled(const QString& input, int scale, bool halfEven)
{
    QString s = input.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool neg = false;
    int i = 0;
    if (s[0] == '-' || s[0] == '+') { neg = s[0] == '-'; ++i; }
    i128 digits = 0;
    int kept = 0, count = 0;
    long long fraction = -1, exp = 0;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - '0';
            ++count;
            if (kept == 0 && d == 0) {
                // A leading zero only holds a place.
                if (fraction >= 0) ++fraction;
            } else if (kept < KeptDigits) {
                digits = digits * 10 + d;
                ++kept;
                if (fraction >= 0) ++fraction;
            } else if (fraction < 0) {
                ++exp;
            }
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if ((c == 'e' || c == 'E') && count > 0) {
            // The exponent: an optional sign and digits, nothing else.
            int j = i + 1;
            bool expNeg = false;
            if (j < s.size() && (s[j] == '-' || s[j] == '+')) { expNeg = s[j] == '-'; ++j; }
            if (j >= s.size()) return std::nullopt;
            long long e = 0;
            for (; j < s.size(); ++j) {
                if (!s[j].isDigit() || s[j].unicode() >= 128) return std::nullopt;
                e = e * 10 + (s[j].unicode() - '0');
                if (e > MaxExponent) return std::nullopt;
            }
            exp += expNeg ? -e : e;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const long long places = (fraction < 0 ? 0 : fraction) - exp;   // value = digits / 10^places
    i128 v;
    if (places > scale) {
        // digits < 10^36: shifted by more than 38 places it rounds to zero.
        const long long shift = places - scale;
        v = shift > 38 ? 0 : roundDiv(digits, int(shift), halfEven);
    } else {
        v = digits;
        for (long long k = places; k < scale && v != 0; ++k) {
            if (v > ScaledLimit / 10) return std::nullopt;
            v *= 10;
        }
    }
    if (v > ScaledLimit) return std::nullopt;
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

QString plainText(double value)
{
    const QString t = shortestText(value);
    const int e = t.indexOf(QLatin1Char('e'));
    if (e < 0 || !std::isfinite(value)) return t;
    const bool neg = t.startsWith(QLatin1Char('-'));
    const QString mantissa = t.mid(neg ? 1 : 0, e - (neg ? 1 : 0));
    const int point = mantissa.indexOf(QLatin1Char('.'));
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    // Where the point falls among the digits.
    const int at = (point < 0 ? int(mantissa.size()) : point) + t.mid(e + 1).toInt();
    QString out;
    if (at <= 0) out = QStringLiteral("0.") + QString(-at, QLatin1Char('0')) + digits;
    else if (at >= digits.size()) out = digits + QString(at - digits.size(), QLatin1Char('0'));
    else out = digits.left(at) + QLatin1Char('.') + digits.mid(at);
    return neg ? QLatin1Char('-') + out : out;
}

Money Money::fromDouble(double value)
{
    // Most stored amounts times 10^4 are whole already; so near zero that
    // no decimal text can round elsewhere.
    const double scaled = value * double(Scale);
    if (std::fabs(scaled) < 0x1p40 && scaled == std::nearbyint(scaled)) return fromRaw(int64_t(scaled));
    if (auto m = parse(shortestText(value))) return *m;
    throw std::out_of_range(QStringLiteral("数值超出金额的范围：%1").arg(shortestText(value)).toStdString());
}

std::optional<Money> Money::parse(const QString& text)
{
    auto v = parseScaled(text, 4, true);
    if (!v || *v > i128(Max.raw()) || *v < i128(-Max.raw())) return std::nullopt;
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

QString Money::yuanText() const
{
    return toString(2) + QStringLiteral("元");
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
    const double r = roundHalfEven(value, 0);
    // 2^63 itself is beyond the range; a converted value beyond it is undefined, not merely wrong.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        throw std::out_of_range(QStringLiteral("数值超出整数的范围：%1").arg(shortestText(value)).toStdString());
    return int64_t(r);
}

} // namespace money
