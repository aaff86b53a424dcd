#pragma once
// The payables of the finance hub: [应收应付汇总] written afresh from the
// suppliers at each opening, and the document filter of one party's documents.

#include "platform/db/connection.h"
#include "platform/db/filter.h"

namespace finance {

// Empties the hub's scratch tables and writes the payables again, one row per
// supplier in table order (a supplier owed nothing too), in one transaction.
// [费用收入汇总], [经营情况] and [资产负债] are left empty until their pages build them.
void PrepareHubTables(db::Connection& conn);

// The document filter's items: 所有单据, 仅欠款单据, 不欠款单据.
enum class DocumentFilter { All = 0, Owing = 1, Settled = 2 };
// The filter of one item; empty for All. A debt below zero is a debt too.
db::Filter documentFilter(DocumentFilter item);

} // namespace finance
