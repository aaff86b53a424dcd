#pragma once
// Exact sums of stored money. Money is stored as REAL at four decimals; a
// REAL sum() drifts once the amounts are large or many, and SQLite's round()
// takes halves away from zero. Each value is taken instead as its whole
// ten-thousandths, the integers are summed, and the sum reads back as Money.

#include "platform/db/connection.h"
#include "platform/money.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

// The SQL of one exact sum, for a statement that sums beside other columns
// (grouped figures); its integer reads back with Money::fromRaw. A row whose
// value is null adds nothing; no row at all gives 0.
QString moneySumSql(const QString& column);

// The SQL of an expression of money at four decimals, halves away from zero
// on its decimal value, in one multiplication. round(…,4) writes each value
// out as decimal text, which costs a list of a year's lines more than
// reading them, and takes a half by the side its double lies on.
QString moneyRoundSql(const QString& expression);
// The same as a whole number of ten-thousandths, to add to moneySumSql's;
// and a figure computed in C++ taken the same way.
QString moneyUnitsSql(const QString& expression);
qint64 moneyUnits(double value);

// The sums of `columns` over the rows of `table` that meet `where` (every row
// when it is empty), in one pass. Table, columns and condition are the
// caller's SQL text, never input: outside values go in `params`, bound to
// the condition's :names. A column may be an expression of the row, such as
// "case when [客户对象]=1 then [应付金额] end", which sums only those rows.
std::vector<Money> sumMoney(Connection& conn, const QString& table, const QStringList& columns,
                            const QString& where = {}, const Params& params = {});
Money sumMoney(Connection& conn, const QString& table, const QString& column, const QString& where = {},
               const Params& params = {});

} // namespace db
