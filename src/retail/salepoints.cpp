#include "retail/salepoints.h"

#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/points.h"
#include "platform/db/connection.h"

#include <QHash>

namespace retail {

SalePointsRule ReadSalePointsRule()
{
    const members::PointsSettings s = members::ReadPointsSettings();
    return {s.enabled && s.rule == 1, s.base};
}

std::optional<qint64> UnflooredSalePoints(const SalePointsRule& rule, const QList<basedata::DocumentLine>& lines,
                                          Money charged)
{
    if (!rule.onSale || rule.yuanPerPoint == Money()) return std::nullopt;
    db::Connection& conn = *vekoralDMForm->mainADOC;
    // The points of each goods once per bill; the first points row of a goods counts.
    QHash<QString, std::optional<double>> perUnit;
    qint64 points = 0;
    Money rest = charged;
    for (const basedata::DocumentLine& line : lines) {
        auto it = perUnit.find(line.goodsNumber);
        if (it == perUnit.end()) {
            const QVariant v = conn.scalar(
                "select [每件积分] from [积分商品] where [商品编号]=:spbh order by [编号] limit 1",
                {{"spbh", line.goodsNumber}});
            it = perUnit.insert(line.goodsNumber, v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt);
        }
        if (!*it) continue;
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
