#pragma once
// The transfer, split and bundle documents as their prints read them: the
// header values as the labels show them (stored texts, "yyyy-MM-dd" dates,
// shortest decimals), read by number from the saved tables.

#include "basedata/numbering.h"

#include <QString>

#include <optional>

namespace inventory {

// A transfer's seven header values.
struct TransferSlipHeader {
    QString number, outWarehouse, inWarehouse, handler, date, operatorName, remark;
};

// A split's or bundle's header with its head goods (the goods split, or the
// goods the bundle makes): its unit, model and colour come from the
// goods, the rest from the header.
struct SplitBundleHeader {
    QString number, warehouse, handler, date;
    QString goodsNumber, goodsName, unit, model, colour, cost, quantity, amount;
    QString remark, operatorName;
};

// The [调拨单] row of the number; nothing when there is none.
std::optional<TransferSlipHeader> ReadTransferSlipHeader(const QString& number);
// The [拆分单] (Split) or [捆绑单] (Bundle) row of the number and its goods;
// nothing when either is gone.
std::optional<SplitBundleHeader> ReadSplitBundleHeader(basedata::DocumentKind kind, const QString& number);

} // namespace inventory
