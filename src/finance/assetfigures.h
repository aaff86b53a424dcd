#pragma once
// The fixed assets' two figures: the total of every row and the opening
// value, read from [固定资产] itself, so that they never drift from it.

#include "platform/db/connection.h"
#include "platform/money.h"

#include <QString>

namespace finance {

struct AssetFigures {
    Money total;     // sum of [金额] over every row; 0 for none
    Money opening;   // [金额] of the "期初资产" row; 0 when there is none
};

AssetFigures ReadAssetFigures(db::Connection& conn);

// "资产总额：" + total + "元  期初金额：" + opening + "元", the amounts in their shortest form.
QString assetLabelText(const AssetFigures& f);

} // namespace finance
