/*
 * Ends the run when a prepare or a step fails, and times the bare sum that the figures are set
 * against. A statement goes from prepareSqlite through bindText to stepOnce, which leaves it ready
 * for new values. BareLineSum yields a time that a floor callback can hand to pairWithLineSum.
 */
#include "support/yearshop.h"

#include "support/barefloors.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

void checkSqlite(int rc, sqlite3* h)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

sqlite3_stmt* prepareSqlite(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    checkSqlite(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    return st;
}

void bindText(sqlite3_stmt* st, int i, const QByteArray& v)
{
    // SQLITE_TRANSIENT makes sqlite copy the bytes at once, so v may be gone before the step.
    sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}

void stepOnce(sqlite3* h, sqlite3_stmt* st)
{
    checkSqlite(sqlite3_step(st), h);
    sqlite3_reset(st);
}

double BareLineSum::operator()(sqlite3* h, const QString& from, const QString& to) const
{
    double q = 0, a = 0;
    // kinds goes into the text itself, as one bound parameter can't stand for a list; it must
    // already be quoted SQL.
    const QString sql = "select d.[数量],d.[总金额] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                        "where h.[开单日期]>=?1 and h.[开单日期]<=?2 and h.[业务类型] in (" + kinds + ")";
    return timed([&] {
        stepAll(h, sql, {from.toUtf8(), to.toUtf8()}, [&](sqlite3_stmt* st) {
            q += sqlite3_column_double(st, 0);
            a += sqlite3_column_double(st, 1);
        });
    });
}

void pairWithLineSum(const Columns& c, int rounds, const char* what, const std::function<void()>& figure,
                     const std::function<double()>& floor, const char* target)
{
    std::vector<double> f, b;
    for (int r = 0; r < rounds; ++r) pairedRound(r % 2 == 0, f, figure, b, floor);
    printFigures(c, what, f, "bare joined line sum", b, target);
    std::fflush(stdout);
}

} // namespace bench
