#pragma once
// The statistics base: one computed table of figures, made by a rule from
// its dates and filters and written whole into its scratch table, which one
// dataset shows as the grid, the chart and the print, so that the three
// never disagree. Money in it is exact (Money, summed as ten-thousandths).

#include "platform/db/connection.h"
#include "platform/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace statistics {

// A computed table: the scratch table it goes to, its columns in order and
// its rows, each value in its column's place (money as db::money).
struct FigureTable {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};

// Replaces the scratch table's rows with the table's, in table order, in
// one transaction: a failure leaves the rows it had and raises.
void writeTable(db::Connection& conn, const FigureTable& table);

// A scratch table of the connection alone (a query's result that belongs in
// no file), made when it is not there yet; columns as "name:type" with the
// types of the database definition (T text, F float, M money).
void makeTempTable(db::Connection& conn, const QString& table, const QStringList& columns);

// 毛利率(%): the profit over the amount as a percentage with two decimals,
// rounded half to even on whole ten-thousandths; 0 when the amount is 0.
double grossMargin(Money profit, Money amount);

// A quantity at a cost price, to the ten-thousandth, halves to even.
Money quantityAtCost(double quantity, Money cost);

// A sum of quantities as shown: float noise below a millionth dropped, so
// that 0.1 + 0.2 shows 0.3.
double quantity(double sum);

// A month of a range: its label "yyyy-MM" and its first and last day.
struct Month {
    QString label;
    QDate first, last;
};

// The days of a range from its end back to its start; none when the start is after the end.
QList<QDate> daysBack(const QDate& from, const QDate& to);
// The months from (y2, m2) back to (y1, m1); none when (y1, m1) is after (y2, m2).
QList<Month> monthsBack(int y1, int m1, int y2, int m2);

// The current row of a statement read as it stands, without conversions:
// the passes that add up a range's lines step up to a year of them, a
// million rows, and a QVariant and a QString a value would cost them more
// than the reading. A text is the statement's own bytes, valid until its next step.
class RawRow {
public:
    explicit RawRow(db::Statement& statement);
    QByteArray text(int column) const;
    double real(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt* mStmt;
};

// The exact value of a stored money column as whole ten-thousandths, for
// statements whose rows are added up in C++ (as db::moneySumSql adds them in SQL).
QString moneyRawSql(const QString& column);

} // namespace statistics
