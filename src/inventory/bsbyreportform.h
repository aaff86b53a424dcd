#pragma once
// The printed loss or overflow document: the kind's heading, the warehouse,
// date and number, the lines with the sum of their quantities and no
// amounts, the remark, the handler and the operator. Every print empties
// the free labels first, so that no print shows what an earlier one left.

#include "app/reportform.h"
#include "inventory/lossoverflow.h"

namespace db {
class Dataset;
}

class TbsbyreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TbsbyreportForm(QObject* parent = nullptr);

    // The labels written for the kind and the header; the report bound to the lines.
    void fill(inventory::LossKind kind, const inventory::LossHeader& header, db::Dataset* lines);
};

extern TbsbyreportForm* bsbyreportForm;

namespace inventory {

// A saved document by kind and number, its lines in table order, in the
// print preview; a number without a header prints its lines under empty
// header fields. Returns the preview, or nullptr when a failure was shown.
TWolaPreview* PrintLossOverflowDocument(LossKind kind, const QString& number);

// The document being entered: refused only without a warehouse.
TWolaPreview* PrintEnteredLossOverflowDocument(LossKind kind, const LossHeader& header, db::Dataset* lines);

} // namespace inventory
