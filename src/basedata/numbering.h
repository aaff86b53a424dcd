#pragma once
// Document numbers: a two-letter prefix, the document date as "yymmdd" and a
// four-digit counter that runs per kind and per date.
//
// How a document window uses them:
//   - on opening and whenever its date changes: ShowDocumentNumber(label, kind, date)
//     (basedata/shownumber.h),
//     which reads only and shows "单号：" + the coming number;
//   - in its save, inside the save's transaction and before any other row:
//         db::inTransaction(*vekoralDMForm->mainADOC, [&] {
//             const QString djh = basedata::DrawDocumentNumber(kind, date);
//             ... insert the header and lines carrying djh ...
//         });
//     The number shown in the label is never reused: the save draws afresh.
//
// Registration: for the kinds with a number table ([进货单号], [退货单号],
// [销售单号], [销售退货单号], [供货商付款单号]) DrawDocumentNumber inserts the
// number row itself. For the kinds counted in their own header table (transfer,
// split, bundle, loss, overflow, stocktaking, pending bill) the header row the
// save writes is the registration: the save must insert it in the same
// transaction. Either way the draw and its registration commit or vanish
// together, so two saves never take one number and a failed save leaves no gap.

#include "platform/db/dberror.h"

#include <QDate>
#include <QList>
#include <QString>

namespace basedata {

enum class DocumentKind {
    PurchaseReceipt,   // CJ
    PurchaseReturn,    // CT
    SupplierPayment,   // GF: payment vouchers and the opening payable of a new supplier
    Sale,              // XS: wholesale sales and till sales share one sequence
    SaleReturn,        // XT: customer returns and till returns share one sequence
    PendingBill,       // GZ
    Transfer,          // DB
    Split,             // CF
    Bundle,            // KB
    Loss,              // BS
    Overflow,          // BY
    Stocktaking,       // PD
};

// Where a kind's counter is read from.
struct NumberSource {
    DocumentKind kind;
    QString prefix;
    QString table;
    QString numberColumn;
    QString dateColumn;
    QString dateParam;   // the parameter name the date is bound as
    bool numberTable;    // true: a table of issued numbers; false: the document's own header
};

const QList<NumberSource>& numberSources();
const NumberSource& numberSource(DocumentKind kind);

inline constexpr int MaxDailyCounter = 9999;

// The date's numbers of a kind are all used: the save is refused.
class DocumentNumberError : public db::DbError {
public:
    using db::DbError::DbError;
};

// The message of that refusal.
QString numbersUsedUpText();

// The next free number of the kind for the date; reads only.
// Throws DocumentNumberError when the counter would pass 9999.
QString NextDocumentNumber(DocumentKind kind, const QDate& date);

// Draws the number for a save and, for number-table kinds, registers it.
// Must run inside the save's transaction on the data module's connection
// (std::logic_error otherwise); throws DocumentNumberError when used up.
QString DrawDocumentNumber(DocumentKind kind, const QDate& date);

// The coming number, or a note when the date is full; reads only.
QString ComingDocumentNumber(DocumentKind kind, const QDate& date);

// "单号：" followed by the coming number, or by a note when the date is full.
QString DocumentNumberCaption(DocumentKind kind, const QDate& date);

} // namespace basedata
