#pragma once
// The purchase return: the checks a save runs, the posting that writes the
// "CT" document with its lines negated, moves the supplier's payable and
// the cash book the other way, takes the goods out of stock with the cost
// price averaged backwards and marks a receipt returned as a whole, all in
// one transaction; and the reading of a saved receipt for a whole return.

#include "purchasing/purchaseposting.h"

namespace purchasing {

// The window's header, the party the supplier; due is A, the lines'
// amounts as entered, and paid R, what the supplier refunds. Lines hold
// positive quantities and amounts. The posting draws its own number.
struct PurchaseReturn : DocumentHeader {
    QString operatorName;
    QString originalDocNo;   // the receipt returned as a whole; empty for a free return
    QList<basedata::DocumentLine> lines;
};

// The checks of a save in their order; nothing when the return may be posted.
std::optional<PurchaseProblem> CheckPurchaseReturn(const PurchaseReturn& r);

// Writes the return in one transaction, its number drawn from its date,
// and returns that number. Raises db::DbError with nothing written when
// the database refuses any of it.
QString PostPurchaseReturn(const PurchaseReturn& r);

// [商品库存].[数量] of the goods in the warehouse; 0 when it has no row there.
double HeldStock(const QString& goodsNumber, const QString& warehouse);

// A saved receipt as a whole return starts from it.
struct WholeReturn {
    QString number;                  // the receipt's
    QString supplier, warehouse, handler, remark;
    Money due, paid;                 // its 应付金额 and 实付金额
    QList<basedata::DocumentLine> lines;   // numbered 1..n in table order, as stored
};

// What reading a receipt for a whole return found.
struct WholeReturnRead {
    std::optional<WholeReturn> receipt;
    QString refusal;   // shown as a warning when not empty
};

// The receipt of that number with its lines. A receipt already returned as
// a whole is refused; an empty number or one without a header gives
// nothing and no refusal.
WholeReturnRead ReadWholeReturn(const QString& number);

} // namespace purchasing
