#pragma once
// The goods a sale line is made of: found by what the operator typed or
// scanned into the sale window, and the line it starts as.

#include "basedata/linebuffer.h"
#include "platform/money.h"

#include <QString>

#include <optional>

namespace retail {

// What a sale line copies of a goods' [商品信息] row.
struct SaleGoods {
    QString number, name, unit, model, colour;
    Money price;   // [预设售价]
};

// The goods of a typed code, looked up in this order: [商品信息] by
// [商品编号], then by [商品条码], then the extra barcodes of [商品条码] to a
// goods that is still in [商品信息]. Nothing for blank text or when none
// matches; an extra barcode whose goods row is gone matches nothing.
std::optional<SaleGoods> FindSaleGoods(const QString& typed);

// A sale line of the goods: the price, the discount multiplier and the
// quantity, its amount to whole cents half to even. Its number is given
// when it is appended.
basedata::DocumentLine SaleLine(const SaleGoods& goods, double discount, double quantity = 1);

// [商品库存].[数量] of the goods in the warehouse; 0 without a stock row.
double WarehouseStock(const QString& goodsNumber, const QString& warehouse);

} // namespace retail
