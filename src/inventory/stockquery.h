#pragma once
// The current-stock query's rules: the stock list over every warehouse or
// one, its filter, the hand correction of a goods' cost price and the
// re-reading of the list it came from.

#include "platform/db/filter.h"
#include "platform/money.h"

#include <QString>

namespace db {
class Dataset;
}

namespace inventory {

// The list a cost correction re-reads, by the numbers its dialog is given.
enum class StockListCaller { None = 0, AllWarehouses = 1, Warehouse = 2 };

// What narrows the stock list; each condition that applies narrows what the others left.
struct StockFilter {
    qint32 categoryId = -1;   // -1: every category
    QString name;             // 商品名称 contains it, when not blank
    QString model;            // 规格型号 contains it, when not blank
    bool nonZeroOnly = false; // 库存量 not 0
};

// The conditions in the order category, name, model, stock, joined
// by "and"; texts trimmed and matched literally. Empty when none applies.
db::Filter StockListFilter(const StockFilter& filter);

// The all-warehouse list read afresh, unfiltered: what the query opens with.
db::Dataset* OpenAllWarehouseStock();
// The list of a warehouse, or of all warehouses for an empty name, with the
// filter built anew. A warehouse's list is read again every time; the
// all-warehouse list only shows what it last read.
db::Dataset* ShowStockList(const QString& warehouse, const StockFilter& filter);

// [商品信息].[成本价] of the goods set to cost as it is, in one transaction;
// nothing else changes. No goods of that number: nothing written.
void SetCostPrice(const QString& goods, Money cost);
// The caller's list read again, its filter kept; nothing for None.
void RereadStockList(StockListCaller caller, const QString& warehouse);

// [商品变动统计] emptied, ADODS_spbdtj open on no rows.
void ClearGoodsMovementStatistics();
// The query's closing: the all-warehouse list, the statistics and the goods
// list unfiltered and closed. The warehouse list stays as it was.
void CloseStockQueryLists();

} // namespace inventory
