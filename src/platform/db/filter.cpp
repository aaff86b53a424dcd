#include "platform/db/filter.h"

#include "platform/money.h"

#include <cmath>

namespace db {

Filter Filter::search(const QStringList& columns, const QString& typed, Join join)
{
    Filter f(join);
    const QString text = typed.trimmed();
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

bool Filter::matches(const Condition& c, const QString& cellText)
{
    if (c.match == Match::Equals) return cellText.compare(c.text, Qt::CaseInsensitive) == 0;
    return cellText.contains(c.text, Qt::CaseInsensitive);
}

QString displayText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double: {
        double d = value.toDouble();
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
