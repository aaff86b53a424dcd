#pragma once
// Amounts in Chinese capital numerals (壹仟零捌元伍角) for printed documents.
//
// It lives in the core library's report area rather than in a subsystem's
// rules: it is a stateless writing of a number, like the display masks
// beside it, it needs neither the database nor a window, and every layout
// that prints an amount in capitals (purchase documents, payment vouchers,
// re-prints from any subsystem) already stands on this library.

#include "platform/money.h"

#include <QString>

#include <stdexcept>

namespace report {

enum class CapitalsMode {
    Money = 0,   // 元, 角, 分 or 元整, cents rounded half up
    Plain = 1,   // a number with 点 before its decimal digits, never rounded
};

// Raised for a mode that is neither of the two; its text is the message a
// window's guard shows, and the print that asked stops there.
class CapitalsModeError : public std::invalid_argument {
public:
    CapitalsModeError();
};

// Writes value into result (replacing what it held). The value is read in
// its 15-digit decimal form. Magnitudes of 10^15 and above, and non-zero
// magnitudes below 0.00001 in plain mode, are beyond what it writes: the
// result is empty. A negative amount whose cents round to nothing is
// written 零元整, without 负. Another mode empties result and raises
// CapitalsModeError.
void AmountInChineseCapitals(CapitalsMode mode, QString& result, double value);

// An amount of money in capitals, as the printed documents show it.
QString MoneyInCapitals(Money amount);

} // namespace report
