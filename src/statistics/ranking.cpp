#include "statistics/ranking.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"

#include <QHash>

#include <algorithm>

namespace statistics {

using app::conn;

namespace {

// What the lines of one goods (and customer) add up to.
struct Sums {
    double quantity = 0;
    qint64 amount = 0;   // ten-thousandths
    QString customer;    // as first met
};

struct Goods {
    QString number, name;
    double stock = 0;
    Money cost;
};

// Goods numbers and customer names compare without case, as the tables do.
QString key(const QString& text)
{
    return text.toLower();
}

// Between a goods number and a customer name in one key.
const char Sep = '\x1f';

// The sales and customer returns of the range stepped once, added per goods
// (and customer) as stored: a hash rather than a GROUP BY, whose sort over a
// year's lines costs several times their reading.
QHash<QByteArray, Sums> storedSums(const QString& from, const QString& to, const QString& warehouse, bool withCustomer)
{
    QString sql = "select d.[商品编号],d.[数量]," + moneyRawSql("d.[总金额]") +
                  (withCustomer ? QStringLiteral(",h.[客户名称]") : QString()) +
                  " from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                  "where h.[开单日期]>=:time1 and h.[开单日期]<=:time2 and h.[业务类型] in ('商品销售','销售退货')";
    db::Params p{{"time1", from}, {"time2", to}};
    if (!warehouse.isEmpty()) {
        sql += QStringLiteral(" and h.[仓库名称]=:ckmc");
        p.insert("ckmc", warehouse);
    }
    db::Statement st(conn(), sql, p);
    const RawRow row(st);
    QHash<QByteArray, Sums> stored;
    stored.reserve(4096);   // a month of a busy shop names thousands of goods: spare it the rehashing
    QByteArray composed;
    while (st.step()) {
        QByteArray k = row.text(0);
        if (withCustomer) {
            composed = k;
            composed.detach();
            composed += Sep;
            composed += row.text(3);
            k = composed;
        }
        auto it = stored.find(k);
        if (it == stored.end()) it = stored.insert(QByteArray(k.constData(), k.size()), {});
        it->quantity += row.real(1);
        it->amount += row.integer(2);
    }
    return stored;
}

// The same sums per goods number (and customer name) without case.
QHash<QString, Sums> foldedSums(const QHash<QByteArray, Sums>& stored, bool withCustomer)
{
    const QChar sep(Sep);
    QHash<QString, Sums> out;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString text = QString::fromUtf8(it.key());
        const QString goods = text.section(sep, 0, 0), customer = withCustomer ? text.section(sep, 1) : QString();
        Sums& s = out[withCustomer ? key(goods) + sep + key(customer) : key(goods)];
        if (s.customer.isEmpty()) s.customer = customer;
        s.quantity += it->quantity;
        s.amount += it->amount;
    }
    return out;
}

// Each goods row the sums may name, as the statement reads it: number, name,
// stock (the warehouse's, through its stock rows, for one warehouse) and cost in ten-thousandths.
template <typename Each>
void eachGoods(const QString& warehouse, Each each)
{
    QString sql;
    db::Params p;
    if (warehouse.isEmpty()) {
        sql = "select [商品编号],[商品名称],[库存数量]," + moneyRawSql("[成本价]") + " from [商品信息]";
    } else {
        sql = "select g.[商品编号],g.[商品名称],s.[数量]," + moneyRawSql("g.[成本价]") + " from [商品信息] g "
              "join [商品库存] s on s.[商品编号]=g.[商品编号] and s.[收货仓库]=:ckmc";
        p.insert("ckmc", warehouse);
    }
    db::Statement st(conn(), sql, p);
    const RawRow row(st);
    while (st.step()) each(row);
}

Goods goodsOf(const RawRow& row)
{
    return {QString::fromUtf8(row.text(0)), QString::fromUtf8(row.text(1)), row.real(2), Money::fromRaw(row.integer(3))};
}

// Net amount less the quantity at today's cost price.
Money profitOf(const Sums& s, Money cost)
{
    return Money::fromRaw(s.amount) - quantityAtCost(quantity(s.quantity), cost);
}

struct Ranked {
    double quantity;
    QString number, customer;
    QVariantList row;
};

std::vector<QVariantList> inRankOrder(std::vector<Ranked> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Ranked& a, const Ranked& b) {
        if (a.quantity != b.quantity) return a.quantity > b.quantity;
        const int byNumber = a.number.compare(b.number, Qt::CaseInsensitive);
        if (byNumber != 0) return byNumber < 0;
        return a.customer.compare(b.customer, Qt::CaseInsensitive) < 0;
    });
    std::vector<QVariantList> out;
    out.reserve(rows.size());
    for (Ranked& r : rows) out.push_back(std::move(r.row));
    return out;
}

const QStringList GoodsColumns = {"商品编号", "商品名称", "销售数量:F", "总销售额:M", "当前库存量:F", "销售利润:M"};
const QStringList CustomerColumns = {"商品编号", "商品名称", "客户名称", "销售数量:F", "总销售额:M", "销售利润:M"};

QStringList names(const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns) out << c.section(':', 0, 0);
    return out;
}

} // namespace

FigureTable GoodsRanking(const QString& from, const QString& to, const QString& warehouse)
{
    const QString table = "temp.[" + (warehouse.isEmpty() ? GoodsRankingTable : WarehouseRankingTable) + "]";
    const QHash<QByteArray, Sums> stored = storedSums(from, to, warehouse, false);
    // No lines (the window's opening on no day): no goods row to read.
    if (stored.isEmpty()) return {table, names(GoodsColumns), {}};
    std::vector<Ranked> rows;
    const auto add = [&rows](const Goods& g, const Sums& sums) {
        const double q = quantity(sums.quantity);
        rows.push_back({q, g.number, {}, {g.number, g.name, q, db::money(Money::fromRaw(sums.amount)), g.stock,
                                          db::money(profitOf(sums, g.cost))}});
    };
    // The lines name their goods as the goods rows spell them; only a number
    // met in another case (or of no goods) needs the folded sums.
    qsizetype matched = 0;
    eachGoods(warehouse, [&](const RawRow& row) {
        const auto it = stored.constFind(row.text(0));
        if (it == stored.cend()) return;
        ++matched;
        add(goodsOf(row), *it);
    });
    if (matched < stored.size()) {
        rows.clear();
        const QHash<QString, Sums> sums = foldedSums(stored, false);
        eachGoods(warehouse, [&](const RawRow& row) {
            const Goods g = goodsOf(row);
            const auto it = sums.constFind(key(g.number));
            if (it != sums.cend()) add(g, *it);
        });
    }
    return {table, names(GoodsColumns), inRankOrder(std::move(rows))};
}

FigureTable CustomerRanking(const QString& from, const QString& to)
{
    const QChar sep(Sep);
    const QString table = "temp.[" + CustomerRankingTable + "]";
    const QHash<QByteArray, Sums> stored = storedSums(from, to, {}, true);
    // No lines: no goods to look the sums up in.
    if (stored.isEmpty()) return {table, names(CustomerColumns), {}};
    const QHash<QString, Sums> sums = foldedSums(stored, true);
    QHash<QString, Goods> goods;
    eachGoods({}, [&goods](const RawRow& row) {
        const Goods g = goodsOf(row);
        goods.insert(key(g.number), g);
    });
    std::vector<Ranked> rows;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const auto g = goods.constFind(it.key().section(sep, 0, 0));
        if (g == goods.cend()) continue;   // lines of goods without a goods row
        const double q = quantity(it->quantity);
        rows.push_back({q, g->number, it->customer, {g->number, g->name, it->customer, q,
                                                     db::money(Money::fromRaw(it->amount)), db::money(profitOf(*it, g->cost))}});
    }
    return {table, names(CustomerColumns), inRankOrder(std::move(rows))};
}

void RankGoods(const QString& from, const QString& to, const QString& warehouse)
{
    makeTempTable(conn(), warehouse.isEmpty() ? GoodsRankingTable : WarehouseRankingTable, GoodsColumns);
    writeTable(conn(), GoodsRanking(from, to, warehouse));
}

void RankCustomers(const QString& from, const QString& to)
{
    makeTempTable(conn(), CustomerRankingTable, CustomerColumns);
    writeTable(conn(), CustomerRanking(from, to));
}

} // namespace statistics
