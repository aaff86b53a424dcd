#pragma once
// Reading the numbers operators type into the member windows' boxes: blank
// text counts as the box's default, anything else must be a number.

#include <QString>

#include <optional>

namespace members {

// A decimal number; nothing when the text is not one. Blank text gives blank.
std::optional<double> readDecimal(const QString& text, double blank);
// A whole number (digits only, as the digit boxes take them); nothing when
// the text is not one or does not fit.
std::optional<qint64> readWhole(const QString& text, qint64 blank);

// Numbers in the shortest general decimal form (1.1, 500, 0.875).
QString shortest(double value);
// Two decimals, the half going to the even digit ("0.88" for 0.875).
QString twoDecimals(double value);

} // namespace members
