#pragma once
// Per goods, what was bought, returned to suppliers, sold and returned by
// customers in a date range: the rows of [商品变动统计].

#include <QString>

namespace inventory {

// Empties [商品变动统计] and fills it from the purchase receipts, purchase
// returns, sales and customer returns dated d1 to d2 ("yyyy-MM-dd", both
// included), counting only lines whose goods number or name contains the
// trimmed text when one is given (matched literally, without case); then
// ADODS_spbdtj is open on the rows. One transaction: a failure raises
// db::DbError and leaves the table, and the list open on it, as it was.
void RebuildGoodsMovementStatistics(const QString& d1, const QString& d2, const QString& text);

} // namespace inventory
