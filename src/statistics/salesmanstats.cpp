#include "statistics/salesmanstats.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"

#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <string>
#include <unordered_map>

namespace statistics {

using app::conn;

SalesFilters SalesFilter(const SalesChoice& c)
{
    SalesFilters f{db::Filter(db::Filter::Join::And), db::Filter(db::Filter::Join::And)};
    const QString customer = c.customer.trimmed();
    if (!customer.isEmpty()) {
        f.documents.contains(QStringLiteral("客户名称"), customer);
        f.lines.contains(QStringLiteral("客户名称"), customer);
    }
    const QString warehouse = c.warehouse.trimmed();
    if (!warehouse.isEmpty()) {
        f.documents.equals(QStringLiteral("仓库名称"), warehouse);
        f.lines.equals(QStringLiteral("仓库"), warehouse);
    }
    const QString salesman = c.salesman.trimmed();
    if (!salesman.isEmpty()) {
        f.documents.equals(QStringLiteral("业务员"), salesman);
        f.lines.equals(QStringLiteral("经办人"), salesman);
    }
    switch (c.kind) {
    case SalesKind::Sales:
        f.documents.equals(QStringLiteral("单据说明"), QStringLiteral("销售付款"));
        f.lines.compare(QStringLiteral("数量"), db::Filter::Compare::GreaterOrEqual, 0);
        break;
    case SalesKind::Returns:
        f.documents.equals(QStringLiteral("单据说明"), QStringLiteral("退货支出"));
        f.lines.compare(QStringLiteral("数量"), db::Filter::Compare::Less, 0);
        break;
    case SalesKind::All: break;
    }
    return f;
}

namespace {

const QStringList Columns = {"业务员名称", "销售金额", "退货金额", "合计金额", "已回收金额", "未回收金额", "提成金额"};

struct Figures {
    qint64 sales = 0, returned = 0, paid = 0, owed = 0, commission = 0;   // ten-thousandths
};

// Handler names compare without case, as the tables do.
QString key(const QString& name)
{
    return name.toLower();
}

// A text column as its bytes with the ASCII letters folded, as the tables'
// columns compare (a null is empty); goods numbers and handler names key on it.
std::string foldedText(sqlite3_stmt* st, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    std::string text(bytes ? bytes : "", size_t(sqlite3_column_bytes(st, column)));
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

QString sumWhen(const QString& condition, const QString& column)
{
    return db::moneySumSql(QStringLiteral("case when %1 then %2 else 0 end").arg(condition, column));
}

} // namespace

FigureTable SalesmanPerformance(const QString& from, const QString& to, const QString& employee)
{
    db::Params p{{"time1", from}, {"time2", to}};
    QString one;
    if (!employee.isEmpty()) {
        one = QStringLiteral(" and h.[经办人]=:jbr");
        p.insert("jbr", employee);
    }
    const QString range = QStringLiteral("h.[开单日期]>=:time1 and h.[开单日期]<=:time2");
    QHash<QString, Figures> byHandler;
    {
        // Every figure of the headers in one pass, grouped by their handler.
        db::Statement st(conn(),
                         "select h.[经办人]," + sumWhen("h.[业务类型]='商品销售'", "h.[应付金额]") + "," +
                             sumWhen("h.[业务类型]='销售退货'", "h.[应付金额]") + "," +
                             sumWhen("h.[客户对象]=2", "h.[实付金额]") + "," +
                             sumWhen("h.[客户对象]=2", "h.[应付金额]-h.[实付金额]") +
                             " from [单据汇总] h where " + range + one + " group by h.[经办人]",
                         p);
        while (st.step()) {
            Figures& f = byHandler[key(st.value(0).toString())];
            f.sales += st.value(1).toLongLong();
            f.returned -= st.value(2).toLongLong();
            f.paid += st.value(3).toLongLong();
            f.owed += st.value(4).toLongLong();
        }
    }
    {
        // The commission over the lines of sales and returns, at today's rate
        // per unit: the quantities summed per handler and goods in one pass
        // over the lines, each goods' rate read once, not once a line.
        std::unordered_map<std::string, std::unordered_map<std::string, double>> sold;
        db::Statement st(conn(),
                         "select h.[经办人],d.[商品编号],d.[数量] from [单据汇总] h "
                         "join [单据明细] d on d.[单据号]=h.[单据号] where " +
                             range + " and h.[业务类型] in ('商品销售','销售退货')" + one,
                         p);
        sqlite3_stmt* h = st.handle();
        while (st.step()) sold[foldedText(h, 0)][foldedText(h, 1)] += sqlite3_column_double(h, 2);
        if (!sold.empty()) {
            std::unordered_map<std::string, double> rates;
            db::Statement r(conn(), QStringLiteral("select [商品编号],[提成金额] from [商品信息]"), {});
            sqlite3_stmt* g = r.handle();
            while (r.step()) rates[foldedText(g, 0)] = sqlite3_column_double(g, 1);
            for (const auto& [handler, goods] : sold) {
                qint64& c = byHandler[key(QString::fromStdString(handler))].commission;
                for (const auto& [number, quantity] : goods) {
                    const auto rate = rates.find(number);
                    // A line whose goods is gone earns nothing; halves of a ten-thousandth away from zero.
                    if (rate != rates.end()) c += qint64(std::round(quantity * rate->second * 10000.00000000001));
                }
            }
        }
    }

    FigureTable t{"[" + PerformanceTable + "]", Columns, {}};
    QString sql = QStringLiteral("select [员工姓名] from [员工信息]");
    db::Params ep;
    if (!employee.isEmpty()) {
        sql += QStringLiteral(" where [员工姓名]=:ygxm");
        ep.insert("ygxm", employee);
    }
    db::Statement st(conn(), sql + QStringLiteral(" order by rowid"), ep);
    while (st.step()) {
        const QString name = st.value(0).toString();
        const Figures f = byHandler.value(key(name));
        t.rows.push_back({name, db::money(Money::fromRaw(f.sales)), db::money(Money::fromRaw(f.returned)),
                          db::money(Money::fromRaw(f.sales - f.returned)), db::money(Money::fromRaw(f.paid)),
                          db::money(Money::fromRaw(f.owed)), db::money(Money::fromRaw(f.commission))});
    }
    return t;
}

void RebuildSalesmanPerformance(const QString& from, const QString& to, const QString& employee)
{
    writeTable(conn(), SalesmanPerformance(from, to, employee));
}

void ClearSalesmanPerformance()
{
    writeTable(conn(), {"[" + PerformanceTable + "]", Columns, {}});
}

} // namespace statistics
