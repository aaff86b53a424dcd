/*
 * Reads two sums from 固定资产 and words them as one line of text.
 */
#include "finance/assetfigures.h"

#include "platform/db/moneysum.h"
#include "platform/report/format.h"

namespace finance {

AssetFigures ReadAssetFigures(db::Connection& conn)
{
    // The case has no else, so other types give null, which a sum skips. The results follow the
    // order of the expressions.
    const std::vector<Money> sums = db::sumMoney(
        conn, QStringLiteral("固定资产"),
        {QStringLiteral("[金额]"), QStringLiteral("case when [类型]='期初资产' then [金额] end")});
    return {sums[0], sums[1]};
}

QString assetLabelText(const AssetFigures& f)
{
    return QStringLiteral("资产总额：") + report::plainText(f.total) + QStringLiteral("元  期初金额：")
           + report::plainText(f.opening) + QStringLiteral("元");
}

} // namespace finance
