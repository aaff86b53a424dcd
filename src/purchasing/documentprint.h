#pragma once
// What the printed purchase document shows around its lines: a saved
// receipt or return read from the document tables (a return turned back to
// positive, the debt or discount note), the supplier's contact by name, and
// the saved lines opened for the layout to bind.

#include "app/shopinfo.h"
#include "platform/money.h"

#include <QString>

namespace db {
class Dataset;
}

namespace purchasing {

enum class PurchaseDocumentKind { Receipt, Return };

// The kind a number names by its first two letters: "CT" a return, any other a receipt.
PurchaseDocumentKind PurchaseDocumentKindOf(const QString& number);

struct SupplierContact {
    QString phone, address;
};
// [联系电话] and [联系地址] of the supplier of that name; empty when no row has it.
SupplierContact FindSupplierContact(const QString& supplier);

// The texts of the document's free labels, as printed.
struct PurchaseDocumentPrint {
    PurchaseDocumentKind kind = PurchaseDocumentKind::Receipt;
    app::ShopInformation shop;    // the buying party
    QString number, warehouse, handler;
    QString date;                 // "yyyy-MM-dd"
    QString supplier;             // the selling party
    SupplierContact contact;
    QString note;                 // the debt or discount note; a document being entered has none
    QString dueInCapitals, paidInCapitals;
    QString operatorName, remark;
};

// "此单欠款金额：12.5000元" when there is a debt, otherwise "此单优惠金额：…"
// when there is a discount, otherwise nothing.
QString DebtOrDiscountNote(Money debt, Money discount);

// A saved document: the shop always; the rest from its [单据汇总] row when
// there is one, a return's amounts with their sign turned.
PurchaseDocumentPrint ReadPurchaseDocument(const QString& number, PurchaseDocumentKind kind);

// The saved lines in table order, opened on the data module: as stored for
// a receipt (ADOQ_djmxdjh1), quantities and amounts turned for a return
// (ADOQ_djmxdjh2).
db::Dataset* OpenPurchaseDocumentLines(const QString& number, PurchaseDocumentKind kind);

} // namespace purchasing
