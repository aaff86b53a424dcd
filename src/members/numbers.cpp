/*
 * Converts between the text operators type and the numbers the member windows compute with. Both
 * readers trim the text, return the caller's default when nothing is left, and test the form with
 * a pattern before Qt converts it. The writers leave the rounding to the money helpers.
 */
#include "members/numbers.h"

#include "platform/money.h"

#include <QRegularExpression>

#include <cmath>

namespace members {

std::optional<double> readDecimal(const QString& text, double blank)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return blank;
    static const QRegularExpression decimal(R"(^[+-]?(\d+\.?\d*|\.\d+)$)");
    if (!decimal.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint64> readWhole(const QString& text, qint64 blank)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return blank;
    static const QRegularExpression whole(R"(^[+-]?\d+$)");
    if (!whole.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // Points live in an integer column; keep well inside what it and the sums hold.
    if (!ok || v > 999999999999LL || v < -999999999999LL) return std::nullopt;
    return v;
}

QString shortest(double value)
{
    return money::shortestText(value);
}

QString twoDecimals(double value)
{
    return QString::number(money::roundHalfEven(value, 2), 'f', 2);
}

} // namespace members
