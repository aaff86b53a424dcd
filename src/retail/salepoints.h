#pragma once
// The points a till sale earns or a till return takes back: a fixed number
// per unit of a points goods ([积分商品]), and for the rest of the charged
// amount one point per [积分设置].[消费积分] yuan.

#include "basedata/linebuffer.h"
#include "platform/money.h"

#include <QList>

#include <optional>

namespace retail {

// Whether and how the till books points, from the one [积分设置] row.
struct SalePointsRule {
    bool onSale = false;   // [启用积分] and [积分规则] 1: points are earned at the till
    Money yuanPerPoint;    // [消费积分]
};
SalePointsRule ReadSalePointsRule();

// The points of a document, not floored at zero. For each line of a points
// goods, in order, its quantity × [每件积分] is added and the running total
// taken to a whole number, halves to the even number; the line's amount is
// left out of the spend. The rest of the charged amount, divided by the yuan
// per point and cut toward zero, is added. Nothing when points are not
// earned on sales or a point costs 0 yuan. A total beyond what [会员积分]
// holds is refused (members::PointsOutOfRange).
std::optional<qint64> UnflooredSalePoints(const SalePointsRule& rule, const QList<basedata::DocumentLine>& lines,
                                          Money charged);

// The points of the till's bill: UnflooredSalePoints, a negative result 0.
std::optional<qint64> ComputeSalePoints(const SalePointsRule& rule, const QList<basedata::DocumentLine>& lines,
                                        Money charged);

} // namespace retail
