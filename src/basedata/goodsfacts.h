#pragma once
// What the goods pickers and line dialogs show of one goods, read from its
// [商品信息] row.

#include <QString>

#include <optional>

namespace basedata {

struct GoodsFacts {
    QString number, name, model, unit, maker, colour, remark;
    double stock = 0;   // [库存数量], over all warehouses
};

// The goods of that number, or nothing when there is none.
std::optional<GoodsFacts> FindGoods(const QString& number);

} // namespace basedata
