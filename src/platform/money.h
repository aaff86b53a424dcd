#pragma once
// Money and the shop's rounding rules, all worked on decimal values.

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

namespace money {

// An amount held as whole ten-thousandths, so sums and roundings are exact.
// Stored in the database as REAL rounded to four decimals.
class Money {
public:
    static constexpr int64_t Scale = 10000;
    // The largest amount, ±(2^63 − 1) ten-thousandths.
    static const Money Max;

    constexpr Money() = default;
    static constexpr Money fromRaw(int64_t tenThousandths) { Money m; m.mRaw = tenThousandths; return m; }
    // The amount a stored double stands for: its decimal text rounded to four
    // places half to even, as parse() does. Raises std::out_of_range for a
    // value beyond ±Max (or not finite).
    static Money fromDouble(double value);
    static Money fromInt(int64_t yuan) { return fromRaw(yuan * Scale); }
    // Decimal text such as "12.5", "-3", "0.125", "1.5e3"; digits beyond four
    // decimals are rounded half to even. Returns nothing for text that is not
    // a number, lies beyond ±Max or carries an exponent beyond ±308.
    static std::optional<Money> parse(const QString& text);

    constexpr int64_t raw() const { return mRaw; }
    double toDouble() const { return double(mRaw) / Scale; }
    // Fixed decimals, "12.30"; half to even when decimals < 4.
    QString toString(int decimals = 2) const;
    // Two decimals and the word for yuan, "12.30元", as the panels show amounts.
    QString yuanText() const;

    Money roundedCents() const;        // half to even
    Money roundedCentsHalfUp() const;  // half away from zero

    Money operator-() const { return fromRaw(-mRaw); }
    Money operator+(Money o) const { return fromRaw(mRaw + o.mRaw); }
    Money operator-(Money o) const { return fromRaw(mRaw - o.mRaw); }
    Money& operator+=(Money o) { mRaw += o.mRaw; return *this; }
    Money& operator-=(Money o) { mRaw -= o.mRaw; return *this; }
    auto operator<=>(const Money&) const = default;

private:
    int64_t mRaw = 0;
};

inline constexpr Money Money::Max = Money::fromRaw(INT64_MAX);

// Quantity × price × discount taken to whole cents, half a cent to the even cent.
Money lineAmount(double quantity, Money price, double discount = 1.0);

// A value taken to `decimals` places on its decimal value (the shortest text
// that reads back as the same double), halves to the even digit.
double roundHalfEven(double value, int decimals = 0);
// The same with halves away from zero, for the places that round half up.
double roundHalfUp(double value, int decimals = 0);
// The shortest text that reads back as the same double: the decimal value
// that the rounding rules work on.
QString shortestText(double value);
// The same digits written out without an exponent, "0.00001", "2500000000000000000000":
// the form of a quantity.
QString plainText(double value);
// A number with exactly `decimals` places, rounded on its decimal value with
// halves to the even digit: 0.125 → "0.12", 2.675 → "2.68". The one rule by
// which grids and printed reports write numbers with fixed decimals.
QString fixedText(double value, int decimals);
// Whole number nearest to value, halves to the even number. Raises
// std::out_of_range when that is not finite or beyond the 64-bit range.
int64_t nearestInt(double value);

} // namespace money

using money::Money;
Q_DECLARE_METATYPE(money::Money)
