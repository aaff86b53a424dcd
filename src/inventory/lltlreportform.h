#pragma once
// The printed transfer slip: the shop's name and "库存调拨单", the two
// warehouses, handler, number, date, operator and remark over the lines with
// the sum of their quantities. Every print empties the free labels first, so
// that no print shows what an earlier one left.

#include "app/reportform.h"
#include "inventory/stockdocuments.h"

#include <QString>

class TWolaPreview;

namespace db {
class Dataset;
}

class TlltlreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TlltlreportForm(QObject* parent = nullptr);

    // The one fill of the slip, a saved transfer's or the one being entered:
    // the title for the shop, the labels for the header, the report bound to
    // the lines ([调拨单明细] rows or the buffer [临时借货单]).
    void fill(const QString& shopName, const inventory::TransferSlipHeader& header, db::Dataset* lines);
};

extern TlltlreportForm* lltlreportForm;

namespace inventory {

// A saved transfer by its number, its [调拨单明细] lines, in the print preview;
// a number without a header prints its lines under empty header fields.
// Returns the preview, or nullptr when nothing was shown.
TWolaPreview* PrintTransferSlip(const QString& number);

// The transfer being entered, its header and its lines (which may be none)
// as they stand; refused only without either warehouse, the window then
// putting the focus on that box. The title for the shop as it is now.
TWolaPreview* PrintEnteredTransferSlip(const TransferSlipHeader& header, db::Dataset* lines);

} // namespace inventory
