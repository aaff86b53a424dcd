/*
 * Collects conditions through calls that can be chained, and tests one cell's text against one
 * condition at a time. The join is only stored here; whoever combines the results for a row reads
 * it along with the conditions. Comparisons parse the number back out of the cell's text, while
 * displayText turns a stored value into text.
 */
#include "platform/db/filter.h"

#include "platform/money.h"

#include <cmath>

namespace db {

Filter Filter::search(const QStringList& columns, const QString& typed, Join join)
{
    Filter f(join);
    const QString text = typed.trimmed();
    // Blank input still adds one condition per column, with an empty text that every cell
    // contains, so such a search hides no row.
    for (const QString& c : columns) f.contains(c, text);
    return f;
}

Filter& Filter::contains(const QString& column, const QString& text)
{
    mConditions.append({column, text, Match::Contains});
    return *this;
}

Filter& Filter::equals(const QString& column, const QString& text)
{
    mConditions.append({column, text, Match::Equals});
    return *this;
}

Filter& Filter::differs(const QString& column, const QString& text)
{
    mConditions.append({column, text, Match::Differs});
    return *this;
}

Filter& Filter::notEmpty(const QString& column)
{
    mConditions.append({column, QString(), Match::NotEmpty});
    return *this;
}

Filter& Filter::compare(const QString& column, Compare op, double number)
{
    mConditions.append({column, QString(), Match::Compare, op, number});
    return *this;
}

bool Filter::compares(const Condition& c, double value)
{
    switch (c.compare) {
    case Compare::Less: return value < c.number;
    case Compare::LessOrEqual: return value <= c.number;
    case Compare::Equal: return value == c.number;
    case Compare::GreaterOrEqual: return value >= c.number;
    case Compare::Greater: return value > c.number;
    case Compare::NotEqual: return value != c.number;
    }
    return false;
}

bool Filter::matches(const Condition& c, const QString& cellText, bool isNull)
{
    switch (c.match) {
    case Match::Equals: return cellText.compare(c.text, Qt::CaseInsensitive) == 0;
    case Match::NotEmpty: return !isNull && !cellText.isEmpty();
    case Match::Differs: return isNull || cellText.compare(c.text, Qt::CaseInsensitive) != 0;
    case Match::Compare: {
        bool ok = false;
        const double v = cellText.trimmed().toDouble(&ok);
        return !isNull && ok && compares(c, v);
    }
    case Match::Contains: break;
    }
    return cellText.contains(c.text, Qt::CaseInsensitive);
}

QString displayText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double: {
        double d = value.toDouble();
        // Below 1e15 a whole double converts to qint64 exactly, so 1200.0 reads "1200"; the finite
        // check comes first because infinity equals its own floor.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return money::shortestText(d);
    }
    case QMetaType::QString:
        return value.toString();
    default:
        return value.isValid() ? value.toString() : QString();
    }
}

} // namespace db
