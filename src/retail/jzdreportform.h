#pragma once
// The till's 58 mm receipt, 结帐单: the shop, the guest, the number, the
// cashier and the time in a framed block, the lines' names, amounts and
// quantities, then the totals, the balance, the shop's address and phone
// in a second frame. The page is as long as its lines need. fill() empties
// every free label first, so that no receipt shows what an earlier one left.

#include "app/reportform.h"
#include "retail/tillreceipt.h"

class TjzdreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TjzdreportForm(QObject* parent = nullptr);

    // Every free label emptied, then written from the receipt; the three
    // data fields and the report bound to the lines, the page 58 mm wide
    // and 6 mm per line + 70 mm long.
    void fill(const retail::TillReceipt& receipt, db::Dataset* lines);
};

extern TjzdreportForm* jzdreportForm;

namespace retail {

// The receipt laid out on its lines as they stand now.
report::Document LayOutTillReceipt(const TillReceipt& receipt, db::Dataset* lines);

// 重打单据: the saved sale or return in the print preview; nothing for a
// number of another kind or without its header. Returns the preview.
TWolaPreview* ReprintTillReceipt(const QString& number, const QString& guest, const QString& balance);

} // namespace retail
