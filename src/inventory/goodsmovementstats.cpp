#include "inventory/goodsmovementstats.h"

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

#include <QHash>

#include <array>
#include <utility>
#include <vector>

namespace inventory {
namespace {

// One goods' row of [商品变动统计] while it is counted.
struct GoodsTotals {
    QString number;
    QVariant name, unit, model;   // as the first counted line wrote them
    double bought = 0, returned = 0, boughtNet = 0;
    Money boughtAmount;
    double sold = 0, takenBack = 0, soldNet = 0;
    Money soldAmount;
};

// A pass over one document kind and the three columns its lines change:
// the first by sign × quantity, the net quantity by the quantity, the amount
// by the amount, all as stored (negative on returns, so the returned
// quantities end positive and the nets net).
struct Pass {
    const char* kind;
    double GoodsTotals::*first;
    double sign;
    double GoodsTotals::*net;
    Money GoodsTotals::*amount;
};
constexpr std::array<Pass, 4> Passes{{
    {"采购进货", &GoodsTotals::bought, 1, &GoodsTotals::boughtNet, &GoodsTotals::boughtAmount},
    {"采购退货", &GoodsTotals::returned, -1, &GoodsTotals::boughtNet, &GoodsTotals::boughtAmount},
    {"商品销售", &GoodsTotals::sold, 1, &GoodsTotals::soldNet, &GoodsTotals::soldAmount},
    {"销售退货", &GoodsTotals::takenBack, -1, &GoodsTotals::soldNet, &GoodsTotals::soldAmount},
}};

// The lines of a kind's documents in the range: documents in table order,
// the lines of each by goods number.
const QString PassLines = QStringLiteral(
    "select m.[商品编号],m.[商品名称],m.[单位],m.[规格型号],m.[数量],m.[总金额] "
    "from [单据汇总] h join [单据明细] m on m.[单据号]=h.[单据号] "
    "where h.[业务类型]=:kind and h.[开单日期]>=:time1 and h.[开单日期]<=:time2 "
    "order by h.rowid, m.[商品编号], m.rowid");

// The goods number as the table's text columns compare it: without case
// for the ASCII letters, as SQLite's NOCASE does, so that one row stands
// for the goods however a line spelt its number.
QString goodsKey(const QString& number)
{
    QString key = number;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}

// Whether a line counts under the search of its number and name (in that
// order), matched as the lists match a typed text.
bool lineCounts(const db::Filter& narrowing, const QVariant& number, const QVariant& name)
{
    if (narrowing.isEmpty()) return true;
    const auto& c = narrowing.conditions();
    return db::Filter::matches(c[0], db::displayText(number), number.isNull())
        || db::Filter::matches(c[1], db::displayText(name), name.isNull());
}

double quantity(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }
Money amount(const QVariant& v) { return v.isNull() ? Money() : Money::fromDouble(v.toDouble()); }

// Every goods with a counted line, in the order its first counted line came.
std::vector<GoodsTotals> countLines(db::Connection& c, const QString& d1, const QString& d2, const QString& text)
{
    const db::Filter narrowing = text.trimmed().isEmpty()
        ? db::Filter()
        : db::Filter::search({QStringLiteral("商品编号"), QStringLiteral("商品名称")}, text);
    std::vector<GoodsTotals> goods;
    QHash<QString, size_t> index;
    for (const Pass& pass : Passes) {
        db::Statement st(c, PassLines, {{"kind", QString::fromUtf8(pass.kind)}, {"time1", d1}, {"time2", d2}});
        while (st.step()) {
            const QVariant number = st.value(0), name = st.value(1);
            if (!lineCounts(narrowing, number, name)) continue;
            const QString code = number.toString();
            const QString key = goodsKey(code);
            auto at = index.constFind(key);
            if (at == index.cend()) {
                at = index.insert(key, goods.size());
                GoodsTotals g;
                g.number = code;
                g.name = name;
                g.unit = st.value(2);
                g.model = st.value(3);
                goods.push_back(std::move(g));
            }
            GoodsTotals& g = goods[*at];
            const double q = quantity(st.value(4));
            g.*pass.first += pass.sign * q;
            g.*pass.net += q;
            g.*pass.amount += amount(st.value(5));
        }
    }
    return goods;
}

} // namespace

void RebuildGoodsMovementStatistics(const QString& d1, const QString& d2, const QString& text)
{
    db::Connection& c = app::conn();
    db::Dataset* list = ADODS_spbdtj();
    list->close();
    try {
        db::inTransaction(c, [&] {
            c.exec(QStringLiteral("delete from [商品变动统计]"));
            // Counted in memory and written once per goods: a lookup and an
            // update of the scratch table per line would cost minutes on a year.
            const std::vector<GoodsTotals> goods = countLines(c, d1, d2, text);
            // The stock now, not at the end of the range; none once the goods is gone.
            db::RepeatedStatement insert(c, QStringLiteral(
                "insert into [商品变动统计] ([商品编号],[商品名称],[单位],[规格型号],[库存数量],[进货数量],[退货数量],"
                "[进货合计],[进货金额],[销售数量],[销售退货],[销售合计],[销售金额]) "
                "values(:spbh,:name,:unit,:model,"
                "coalesce((select [库存数量] from [商品信息] where [商品编号]=:spbh),0),:bought,:returned,"
                ":boughtNet,:boughtAmount,:sold,:takenBack,:soldNet,:soldAmount)"));
            for (const GoodsTotals& g : goods)
                insert.run({{"spbh", g.number}, {"name", g.name}, {"unit", g.unit}, {"model", g.model},
                            {"bought", g.bought}, {"returned", g.returned}, {"boughtNet", g.boughtNet},
                            {"boughtAmount", db::money(g.boughtAmount)}, {"sold", g.sold},
                            {"takenBack", g.takenBack}, {"soldNet", g.soldNet},
                            {"soldAmount", db::money(g.soldAmount)}});
        });
    } catch (...) {
        // The rows of the last rebuild stand, and the list shows them again.
        list->open();
        throw;
    }
    list->open();
}

} // namespace inventory
