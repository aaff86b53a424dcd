#include "platform/db/moneysum.h"

#include <cmath>
#include <cstdlib>

namespace db {

QString moneySumSql(const QString& column)
{
    // A stored value lies within a rounding error of its four decimals, so
    // rounding it ×10000 to the nearest integer gives its ten-thousandths.
    return QStringLiteral("coalesce(sum(cast(round((%1)*10000) as integer)),0)").arg(column);
}

namespace {
// A product of prices that ends in a half of the fourth place lies a few
// units of its last place below or above it as a double; widening it by
// 10^-15 of itself puts every such half past the mark, away from zero.
const char* const WideningScale = "10000.00000000001";
} // namespace

QString moneyUnitsSql(const QString& expression)
{
    return QStringLiteral("cast(round((%1)*%2) as integer)").arg(expression, QLatin1String(WideningScale));
}

qint64 moneyUnits(double value)
{
    static const double scale = std::strtod(WideningScale, nullptr);
    return qint64(std::round(value * scale));
}

QString moneyRoundSql(const QString& expression)
{
    return moneyUnitsSql(expression) + QStringLiteral("/10000.0");
}

std::vector<Money> sumMoney(Connection& conn, const QString& table, const QStringList& columns, const QString& where,
                            const Params& params)
{
    QStringList sums;
    sums.reserve(columns.size());
    for (const QString& c : columns) sums << moneySumSql(c);
    QString sql = QStringLiteral("select %1 from %2").arg(sums.join(QLatin1Char(',')), table);
    if (!where.trimmed().isEmpty()) sql += QStringLiteral(" where ") + where;
    Statement st(conn, sql, params);
    std::vector<Money> out(size_t(columns.size()));
    if (st.step())
        for (int i = 0; i < columns.size(); ++i) out[size_t(i)] = Money::fromRaw(st.value(i).toLongLong());
    return out;
}

Money sumMoney(Connection& conn, const QString& table, const QString& column, const QString& where,
               const Params& params)
{
    return sumMoney(conn, table, QStringList{column}, where, params).front();
}

} // namespace db
