#pragma once
// What the statistics benchmarks share about their year of documents: the
// checked sqlite3 steps that write the fixture (a failed insert stops the
// run), the floor every figure is paired with (the range's lines of the
// kinds asked for, joined to their headers and summed bare) and the pairing
// itself, so that the three benchmarks' ratios stand on one floor.

#include "support/pairedtiming.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// Stops the run with the database's message unless rc says done, a row or OK.
void checkSqlite(int rc, sqlite3* h);
sqlite3_stmt* prepareSqlite(sqlite3* h, const char* sql);
void bindText(sqlite3_stmt* st, int i, const QByteArray& v);
// Steps a prepared insert once, checked, and resets it for the next.
void stepOnce(sqlite3* h, sqlite3_stmt* st);

// The floor: the range's lines of `kinds` (an SQL list of quoted kinds)
// joined to their headers and summed in a bare loop; returns its time.
struct BareLineSum {
    QString kinds;
    double operator()(sqlite3* h, const QString& from, const QString& to) const;
};

struct Range {
    const char* name;
    QDate from, to;
};

// The figure and the bare joined line sum taking turns, `rounds` times, printed side by side.
void pairWithLineSum(const Columns& c, int rounds, const char* what, const std::function<void()>& figure,
                     const std::function<double()>& floor, const char* target);

} // namespace bench
