/*
 * Computes each employee's sales, returns, payments, debts and commission for a date range, and
 * builds the filters for the document and line lists. SalesmanPerformance reads the headers, then
 * the lines, adding both into one map of figures by handler, and multiplies summed quantities by
 * the goods' rates. Only then does it go through the employees and make one row for each. Amounts
 * stay whole ten-thousandths until the rows are made, so sums do not gather floating-point error.
 */
#include "statistics/salesmanstats.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"

#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace statistics {

using app::conn;

SalesFilters SalesFilter(const SalesChoice& c)
{
    // The two lists name the same facts by different columns, so each condition goes into both
    // filters; adding it to one alone would make the lists disagree.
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
    // Documents tell sales from returns by their description, lines by the sign of the quantity,
    // where zero counts as a sale.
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

// A text column's bytes as SQLite holds them (a null is empty).
std::string_view bytesOf(sqlite3_stmt* st, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return bytes ? std::string_view(bytes, size_t(sqlite3_column_bytes(st, column))) : std::string_view();
}

// Text with the ASCII letters folded, as the tables' columns compare; goods
// numbers and handler names key on it.
std::string folded(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Together with std::equal_to<>, is_transparent lets the map be searched with a string_view, so no
// string is built for a goods number already present.
struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
};

// A stored amount as its whole ten-thousandths, as the exact sums take it (a null is nothing).
qint64 units(sqlite3_stmt* st, int column)
{
    return sqlite3_column_type(st, column) == SQLITE_NULL ? 0 : std::llround(sqlite3_column_double(st, column) * 10000);
}

} // namespace

FigureTable SalesmanPerformance(const QString& from, const QString& to, const QString& employee)
{
    // Both passes take these same parameters, so range and one must appear in each statement.
    db::Params p{{"time1", from}, {"time2", to}};
    QString one;
    if (!employee.isEmpty()) {
        one = QStringLiteral(" and h.[经办人]=:jbr");
        p.insert("jbr", employee);
    }
    const QString range = QStringLiteral("h.[开单日期]>=:time1 and h.[开单日期]<=:time2");
    // Both passes sum in memory by handler: the documents of one handler
    // follow each other, so the last one's figures are kept at hand.
    std::unordered_map<std::string, Figures> byFolded;
    std::string last;
    Figures* current = nullptr;
    // The null test covers a first row with an empty handler, which would otherwise equal the
    // still empty last. Holding current is sound because unordered_map does not move its elements
    // when it grows.
    const auto figuresOf = [&](sqlite3_stmt* st) -> Figures& {
        const std::string_view raw = bytesOf(st, 0);
        if (!current || raw != last) {
            last.assign(raw);
            current = &byFolded[folded(raw)];
        }
        return *current;
    };
    {
        // Every figure of the headers in one pass.
        db::Statement st(conn(),
                         "select h.[经办人],h.[业务类型],h.[客户对象],h.[应付金额],h.[实付金额] from [单据汇总] h where " +
                             range + one,
                         p);
        sqlite3_stmt* h = st.handle();
        const QByteArray sale = QByteArrayLiteral("商品销售"), back = QByteArrayLiteral("销售退货");
        while (st.step()) {
            Figures& f = figuresOf(h);
            const QByteArrayView kind(reinterpret_cast<const char*>(sqlite3_column_text(h, 1)), sqlite3_column_bytes(h, 1));
            // Returns are subtracted to turn a negative stored amount positive: sales of 200 and a
            // return of -50 give 2000000 and 500000, and the total later becomes sales minus
            // returned, 150.
            if (kind == sale) f.sales += units(h, 3);
            else if (kind == back) f.returned -= units(h, 3);
            // Paid and owed depend on this value alone and not on the kind of business, so other
            // documents in the range count too.
            if (sqlite3_column_type(h, 2) != SQLITE_NULL && sqlite3_column_double(h, 2) == 2) {
                f.paid += units(h, 4);
                // With either amount null there is no difference to take, so nothing is added to
                // owed, though a null payment still counts as zero in paid.
                if (sqlite3_column_type(h, 3) != SQLITE_NULL && sqlite3_column_type(h, 4) != SQLITE_NULL)
                    f.owed += std::llround((sqlite3_column_double(h, 3) - sqlite3_column_double(h, 4)) * 10000);
            }
        }
    }
    {
        // The commission over the lines of sales and returns, at today's rate
        // per unit: the quantities summed per handler and goods in one pass
        // over the lines, each goods' rate read once, not once a line.
        // Goods numbers as the lines spell them, folded only once summed.
        using Quantities = std::unordered_map<std::string, double, BytesHash, std::equal_to<>>;
        // Keyed by the address of the figures in byFolded, which lets the commission be written
        // straight back; byFolded must therefore outlive this map and lose no entry meanwhile.
        std::unordered_map<Figures*, Quantities> sold;
        db::Statement st(conn(),
                         "select h.[经办人],d.[商品编号],d.[数量] from [单据汇总] h "
                         "join [单据明细] d on d.[单据号]=h.[单据号] where " +
                             range + " and h.[业务类型] in ('商品销售','销售退货')" + one,
                         p);
        sqlite3_stmt* h = st.handle();
        Quantities* goods = nullptr;
        const Figures* goodsOf = nullptr;
        while (st.step()) {
            Figures* f = &figuresOf(h);
            // The quantities are looked up again only when the handler changes, not for each line.
            if (f != goodsOf) {
                goods = &sold[f];
                goodsOf = f;
            }
            const std::string_view raw = bytesOf(h, 1);
            auto it = goods->find(raw);
            if (it == goods->end()) it = goods->emplace(std::string(raw), 0.0).first;
            it->second += sqlite3_column_double(h, 2);
        }
        if (!sold.empty()) {
            // Rates are keyed by folded number; if two goods rows fold alike, the one read last
            // wins, and a null rate reads as zero.
            std::unordered_map<std::string, double> rates;
            db::Statement r(conn(), QStringLiteral("select [商品编号],[提成金额] from [商品信息]"), {});
            sqlite3_stmt* g = r.handle();
            while (r.step()) rates[folded(bytesOf(g, 0))] = sqlite3_column_double(g, 1);
            for (auto& [f, spelt] : sold) {
                // Spellings are merged before the rate is applied, so each goods is converted to
                // money once per handler: quantities 3 and -1 at a rate of 1.5 give 2 * 1.5, or
                // 30000 units.
                std::unordered_map<std::string, double> quantities;
                for (const auto& [goodsNumber, quantity] : spelt) quantities[folded(goodsNumber)] += quantity;
                qint64& c = f->commission;
                for (const auto& [goodsNumber, quantity] : quantities) {
                    const auto rate = rates.find(goodsNumber);
                    // A line whose goods is gone earns nothing.
                    if (rate != rates.end()) c += db::moneyUnits(quantity * rate->second);
                }
            }
        }
    }
    // The first folding touched only ASCII letters. Lowering the whole name here also joins
    // spellings such as "É" and "é", so their figures are added, not overwritten.
    QHash<QString, Figures> byHandler;
    for (const auto& [name, f] : byFolded) {
        Figures& into = byHandler[key(QString::fromStdString(name))];
        into.sales += f.sales;
        into.returned += f.returned;
        into.paid += f.paid;
        into.owed += f.owed;
        into.commission += f.commission;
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
        // An employee without documents gets default figures and so a row of zeros, while a
        // handler missing from the employee table gets no row.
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

// Passes the same table and column list as a rebuild, but no rows and without reading any
// documents.
void ClearSalesmanPerformance()
{
    writeTable(conn(), {"[" + PerformanceTable + "]", Columns, {}});
}

} // namespace statistics
