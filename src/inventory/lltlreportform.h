#pragma once
// The printed transfer slip: the shop's name and "库存调拨单", the two
// warehouses, handler, number, date, operator and remark over the lines.

#include <QString>

class TWolaPreview;

namespace inventory {

// A saved transfer by its number, its [调拨单明细] lines, in the print preview.
// Returns the preview, or nullptr when nothing was shown.
TWolaPreview* PrintTransferSlip(const QString& number);

} // namespace inventory
