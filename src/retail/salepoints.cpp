#include "retail/salepoints.h"

#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/points.h"
#include "platform/db/connection.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace retail {

SalePointsRule ReadSalePointsRule()
{
    const members::PointsSettings s = members::ReadPointsSettings();
    return {s.enabled && s.rule == 1, s.base};
}

namespace {

// Goods looked up by one read of [积分商品]; a longer bill takes a few reads.
constexpr int GoodsPerRead = 64;

const QString& PointsGoodsSql()
{
    static const QString sql = [] {
        QStringList marks;
        for (int i = 0; i < GoodsPerRead; ++i) marks << QStringLiteral(":g%1").arg(i);
        return QStringLiteral("select [商品编号],[每件积分] from [积分商品] where [商品编号] in (%1) order by [编号]")
            .arg(marks.join(','));
    }();
    return sql;
}

// The points a piece of each goods of the lines that is a points goods; the
// first points row of a goods counts, a null there meaning none.
QHash<QString, std::optional<double>> PointsPerUnit(db::Connection& conn, const QList<basedata::DocumentLine>& lines)
{
    QStringList goods;
    QSet<QString> seen;
    for (const basedata::DocumentLine& line : lines)
        if (!seen.contains(line.goodsNumber)) {
            seen.insert(line.goodsNumber);
            goods << line.goodsNumber;
        }
    QHash<QString, std::optional<double>> perUnit;
    for (qsizetype start = 0; start < goods.size(); start += GoodsPerRead) {
        db::Params p;
        // The last read repeats its last goods in the places it does not fill.
        for (int i = 0; i < GoodsPerRead; ++i)
            p[QStringLiteral("g%1").arg(i)] = goods[qMin(start + i, goods.size() - 1)];
        db::Statement st(conn, PointsGoodsSql(), p);
        while (st.step()) {
            const QString number = st.value(0).toString();
            if (perUnit.contains(number)) continue;
            const QVariant v = st.value(1);
            perUnit.insert(number, v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt);
        }
    }
    return perUnit;
}

} // namespace

std::optional<qint64> UnflooredSalePoints(const SalePointsRule& rule, const QList<basedata::DocumentLine>& lines,
                                          Money charged)
{
    if (!rule.onSale || rule.yuanPerPoint == Money()) return std::nullopt;
    const QHash<QString, std::optional<double>> perUnit = PointsPerUnit(*vekoralDMForm->mainADOC, lines);
    qint64 points = 0;
    Money rest = charged;
    for (const basedata::DocumentLine& line : lines) {
        const auto it = perUnit.constFind(line.goodsNumber);
        if (it == perUnit.cend() || !*it) continue;
        points = members::NearestPoints(double(points) + line.quantity * **it);
        rest -= line.amount;
    }
    // Both amounts are whole ten-thousandths: their quotient cut toward zero is exact.
    return members::AddPoints(points, rest.raw() / rule.yuanPerPoint.raw());
}

std::optional<qint64> ComputeSalePoints(const SalePointsRule& rule, const QList<basedata::DocumentLine>& lines,
                                        Money charged)
{
    const std::optional<qint64> points = UnflooredSalePoints(rule, lines, charged);
    if (points && *points < 0) return 0;
    return points;
}

} // namespace retail
