#pragma once
// The printed sales document, 商品销售单 or 顾客退货单: the member as the
// receiving party with his card's figures, the shop as the selling party,
// the lines with their discount and totals, and the amounts as figures.
// Both prints go through fill(), which empties every free label first, so
// that no print shows what an earlier one left.

#include "app/reportform.h"
#include "wholesale/salesprint.h"

class TspxsreportForm : public app::DocumentReportForm {
    Q_OBJECT
public:
    explicit TspxsreportForm(QObject* parent = nullptr);

    // Every free label emptied, then written from the document; the nine
    // data fields and the report bound to the lines.
    void fill(const wholesale::SalesDocumentPrint& document, db::Dataset* lines);

protected:
    // A sale being entered, the party's number its card: the member's
    // figures as they stand now, the card part what cash leaves unpaid.
    void fillEntered(const DocumentHeader& header, db::Dataset* lines) override;
};

extern TspxsreportForm* spxsreportForm;

namespace wholesale {

// A saved sale or customer return by its number, in the print preview.
// Returns the preview, or nullptr when a failure was shown instead.
TWolaPreview* PrintSalesDocument(const QString& number, SalesDocumentKind kind);

} // namespace wholesale
