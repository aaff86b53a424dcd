#pragma once
// The purchase receipt: the checks a save runs, in their order, and the
// posting that writes the "CJ" document with its lines, the supplier's
// payable, the cash book, the goods' stock and cost prices and the
// receiving warehouse's stock, all in one transaction.

#include "purchasing/purchaseposting.h"

namespace purchasing {

// The window's header, the party the supplier; due is A, the lines'
// amounts, and paid P. The posting draws its own number.
struct PurchaseReceipt : DocumentHeader {
    QString operatorName;
    Money debt;       // D: what stays owed to the supplier
    Money discount;   // R: what the supplier lets off
    QList<basedata::DocumentLine> lines;
};

// The checks of a save in their order; nothing when the receipt may be posted.
std::optional<PurchaseProblem> CheckPurchaseReceipt(const PurchaseReceipt& receipt);

// Writes the receipt in one transaction, its number drawn from its date,
// and returns that number. Raises db::DbError with nothing written when
// the database refuses any of it.
QString PostPurchaseReceipt(const PurchaseReceipt& receipt);

} // namespace purchasing
