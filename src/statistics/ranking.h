#pragma once
// The sales ranking: per goods (over all warehouses or in one) and per goods
// and customer, the net quantity, amount and profit of the sales and
// customer returns of a range, largest quantity first, ties by goods number.
// Profit is at each goods' cost price of today.

#include "statistics/figuretable.h"

#include <QString>

namespace statistics {

// The result tables, scratch tables of the connection alone: the ranking
// only reads the shop's file.
inline const QString GoodsRankingTable = QStringLiteral("商品销售排行");
inline const QString WarehouseRankingTable = QStringLiteral("仓库商品销售排行");
inline const QString CustomerRankingTable = QStringLiteral("客户销售排行");

// from and to as the date boxes hold them ("yyyy-MM-dd"); both ends included.
// An empty warehouse: every warehouse, the stock that of the goods; else the
// documents of that warehouse, the stock its own, goods without a stock row
// there left out.
FigureTable GoodsRanking(const QString& from, const QString& to, const QString& warehouse = {});
FigureTable CustomerRanking(const QString& from, const QString& to);

// The ranking written into its table (made first when need be), in one transaction.
void RankGoods(const QString& from, const QString& to, const QString& warehouse = {});
void RankCustomers(const QString& from, const QString& to);

} // namespace statistics
