#pragma once
// The stock movements of one goods: every document that moved its stock in
// a date range, turned into the rows of [库存变动明细] (receipts, purchase
// returns, sales, customer returns, transfers, losses, overflows, splits
// and bundles, in that order), and the kind a movement's number names.

#include <QString>

#include <optional>

namespace inventory {

// The documents a movement row comes from, by the first two letters of its number.
enum class MovementDocument { Receipt, PurchaseReturn, Sale, CustomerReturn, Transfer, Loss, Overflow, Split, Bundle };

// The number's kind by its prefix (CJ, CT, XS, XT, DB, BS, BY, CF, KB); nothing for any other.
std::optional<MovementDocument> MovementDocumentOf(const QString& number);
// The prefix of the kind: "CJ" for a receipt, and so on.
QString MovementPrefix(MovementDocument kind);

// The sources of the rows in build order; the first four are the trade documents.
constexpr int TradeMovementSources = 4;
constexpr int AllMovementSources = 11;

// The statement of a source (0 to 10, in build order), binding spbh, time1
// and time2: what a rebuild runs, for a caller that times it bare.
QString StockMovementSource(int index);

// Empties [库存变动明细] and writes one row per movement of the goods dated
// from d1 to d2 ("yyyy-MM-dd", both included) of the first `sources`
// sources, each source in the order of its rows, all in one transaction.
// Every line is joined to its header: a line without one is left out.
void RebuildStockMovementRows(const QString& goods, const QString& d1, const QString& d2,
                              int sources = AllMovementSources);

// The whole rebuild of the movement list: the list closed, every source
// written, then the list open newest date first (equal dates in build
// order), filtered to the warehouse when one is named.
void RebuildStockMovementList(const QString& goods, const QString& d1, const QString& d2,
                              const QString& warehouse = {});

// The list's filter replaced: only numbers of that kind, or every row when none.
void FilterStockMovements(std::optional<MovementDocument> kind);

} // namespace inventory
