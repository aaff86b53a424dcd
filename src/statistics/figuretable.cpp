/*
 * Writes computed figures into scratch tables and supplies the rounding, date ranges and raw row
 * reading used to work them out. A FigureTable is complete in memory before writeTable replaces
 * the stored rows with it; a temporary table has to exist by then, which makeTempTable sees to.
 */
#include "statistics/figuretable.h"

#include "platform/db/transaction.h"

#include <sqlite3.h>

#include <cmath>

namespace statistics {

// The table name enters the SQL as given, while column names get brackets here, so a name that
// needs quoting must arrive quoted.
void writeTable(db::Connection& conn, const FigureTable& t)
{
    QStringList names, params;
    for (int i = 0; i < t.columns.size(); ++i) {
        names << "[" + t.columns[i] + "]";
        params << QStringLiteral(":v%1").arg(i);
    }
    const QString insert =
        QStringLiteral("insert into %1 (%2) values (%3)").arg(t.table, names.join(','), params.join(','));
    db::inTransaction(conn, [&] {
        conn.exec(QStringLiteral("delete from %1").arg(t.table));
        db::RepeatedStatement st(conn, insert);
        QStringList keys;
        for (int i = 0; i < t.columns.size(); ++i) keys << QStringLiteral("v%1").arg(i);
        db::Params p;
        for (const QVariantList& row : t.rows) {
            // p is reused from row to row: a shorter row would keep the previous row's last
            // values, and a longer one would run past keys. Each row needs one value per column.
            for (int i = 0; i < row.size(); ++i) p[keys[i]] = row[i];
            st.run(p);
        }
    });
}

void makeTempTable(db::Connection& conn, const QString& table, const QStringList& columns)
{
    QStringList defs;
    for (const QString& c : columns) {
        // "数量:F" becomes [数量] REAL DEFAULT 0; a name without a colon becomes text, and a type
        // other than T becomes REAL.
        const int colon = c.lastIndexOf(':');
        const QString type = colon < 0 ? QStringLiteral("T") : c.mid(colon + 1);
        defs << QStringLiteral("[%1] %2").arg(colon < 0 ? c : c.left(colon),
                                              type == "T" ? QStringLiteral("TEXT COLLATE NOCASE")
                                                          : QStringLiteral("REAL DEFAULT 0"));
    }
    conn.exec(QStringLiteral("create temp table if not exists [%1] (%2)").arg(table, defs.join(", ")));
}

double grossMargin(Money profit, Money amount)
{
    if (amount.raw() == 0) return 0;
    // profit × 10000 / amount in hundredths of a percent, half to even, exactly.
    __int128 num = __int128(profit.raw()) * 10000;
    __int128 den = amount.raw();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Rounding works on the magnitude, so both signs round alike. Raw profit 1 over raw amount 32
    // gives 312.5; the even 312 stays, and the result is 3.12.
    const bool negative = num < 0;
    if (negative) num = -num;
    __int128 q = num / den;
    const __int128 twice = (num % den) * 2;
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return double(negative ? -q : q) / 100.0;
}

Money quantityAtCost(double quantity, Money cost)
{
    const double product = quantity * double(cost.raw());
    if (std::fabs(product) < 0x1p52 && product == std::nearbyint(product)) return Money::fromRaw(qint64(product));
    return Money::fromRaw(money::nearestInt(product));
}

double quantity(double sum)
{
    if (sum == std::nearbyint(sum)) return sum == 0 ? 0.0 : sum;   // whole: nothing to drop, never "-0"
    return money::roundHalfEven(sum, 6);
}

QList<QDate> daysBack(const QDate& from, const QDate& to)
{
    QList<QDate> out;
    const qint64 n = from.daysTo(to);
    for (qint64 k = 0; k <= n; ++k) out << to.addDays(-k);
    return out;
}

QList<Month> monthsBack(int y1, int m1, int y2, int m2)
{
    QList<Month> out;
    // From 2023-11 to 2024-02, n is 12 - 9 = 3, and k from 0 to 3 gives four months, both ends
    // included.
    const int n = (y2 - y1) * 12 + (m2 - m1);
    int y = y2, m = m2;
    for (int k = 0; k <= n; ++k) {
        const QDate first(y, m, 1);
        out << Month{QString::asprintf("%04d-%02d", y, m), first, first.addMonths(1).addDays(-1)};
        if (--m == 0) {
            m = 12;
            --y;
        }
    }
    return out;
}

RawRow::RawRow(db::Statement& statement) : mStmt(statement.handle()) {}

QByteArray RawRow::text(int column) const
{
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form. SQL
    // NULL gives a null pointer and reads as empty.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    return QByteArray::fromRawData(bytes ? bytes : "", sqlite3_column_bytes(mStmt, column));
}

double RawRow::real(int column) const
{
    return sqlite3_column_double(mStmt, column);
}

qint64 RawRow::integer(int column) const
{
    return sqlite3_column_int64(mStmt, column);
}

QString moneyRawSql(const QString& column)
{
    // The cast cuts off decimals, so round comes first: a product of 2899.9999 would otherwise
    // become 2899.
    return QStringLiteral("cast(round((%1)*10000) as integer)").arg(column);
}

} // namespace statistics
