#pragma once
// The printed purchase document, 采购进货单 or 采购退货单: the shop as the
// buying party and the supplier as the selling party in framed blocks, the
// lines with their totals, and the payable and paid amounts in capitals.
// Both prints go through fill(), which empties every free label first, so
// that no print shows what an earlier one left.

#include "app/reportform.h"
#include "purchasing/documentprint.h"

#include <array>

class TcgjhreportForm : public app::DocumentReportForm {
    Q_OBJECT
public:
    explicit TcgjhreportForm(QObject* parent = nullptr);

    // Every free label emptied, then written from the document; the eight
    // data fields and the report bound to the lines.
    void fill(const purchasing::PurchaseDocumentPrint& document, db::Dataset* lines);

protected:
    // A receipt or return being entered (its coming number tells which): the
    // supplier's contact as it stands now, no note.
    void fillEntered(const DocumentHeader& header, db::Dataset* lines) override;

private:
    static void partyBlock(report::Band& band, double y, const QString& party, const QString& design,
                           const std::array<const char*, 4>& names);
};

extern TcgjhreportForm* cgjhreportForm;

namespace purchasing {

// A saved receipt or return by its number, in the print preview. Returns
// the preview, or nullptr when a failure was shown instead.
TWolaPreview* PrintPurchaseDocument(const QString& number, PurchaseDocumentKind kind);

} // namespace purchasing
