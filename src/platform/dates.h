#pragma once
// The text forms in which dates are stored and bound, and read back.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace dates {

inline constexpr const char* DateForm = "yyyy-MM-dd";
inline constexpr const char* DateTimeForm = "yyyy-MM-dd hh:mm:ss";

inline QString dbDate(const QDate& d) { return d.toString(DateForm); }
inline QString dbDateTime(const QDateTime& t) { return t.toString(DateTimeForm); }

// Reads "yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss" (also with 'T' or slashes); invalid otherwise.
QDate parseDate(const QString& text);
QDateTime parseDateTime(const QString& text);

// "yymmdd", the date part of document numbers and backup names.
inline QString yymmdd(const QDate& d) { return d.toString("yyMMdd"); }

QDate firstOfMonth(const QDate& d);

} // namespace dates
