/*
 * Reads stored date texts by trying a fixed set of forms; text that fits none gives an invalid
 * value.
 */
#include "platform/dates.h"

namespace dates {

QDateTime parseDateTime(const QString& input)
{
    QString text = input.trimmed();
    text.replace('/', '-').replace('T', ' ');
    static const char* forms[] = {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm",
                                  "yyyy-MM-dd", "yyyy-M-d H:m:s", "yyyy-M-d"};
    // A form must fit the whole text: "2024/3/5" becomes "2024-3-5", fails the padded forms and
    // matches the last.
    for (const char* f : forms) {
        QDateTime t = QDateTime::fromString(text, f);
        if (t.isValid()) return t;
    }
    return {};
}

QDate parseDate(const QString& text)
{
    return parseDateTime(text).date();
}

QDate firstOfMonth(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace dates
