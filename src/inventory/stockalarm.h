#pragma once
// The stock alarm's rules: the conditions that narrow the alarm list, the
// purchase and sales movements of the goods it shows, and the change of a
// goods' minimum stock.

#include "platform/db/filter.h"

#include <QString>

namespace inventory {

// The alarm list's filter: rows of the warehouse when one is named, and of
// goods whose name holds the trimmed name when it is not empty; both
// literal, joined by and. Empty when neither is given.
db::Filter StockAlarmFilter(const QString& warehouse, const QString& name = {});

// [库存变动明细] refilled with the receipts, purchase returns, sales and
// customer returns of the goods dated d1 to d2 in every warehouse, and the
// movement list open on them, unfiltered; no goods leaves it empty.
void RebuildTradeMovements(const QString& goods, const QString& d1, const QString& d2);

// [商品信息].[最低库存] of the goods set to minimum.
void SetMinimumStock(const QString& goods, double minimum);

} // namespace inventory
