#pragma once
// Readable failure output for Qt's strings.

#include <QString>
#include <QStringList>

#include <ostream>

// For failure messages: EXPECT_…(…) << text.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

#include "platform/money.h"

namespace money {
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toString(4).toStdString(); }
} // namespace money
