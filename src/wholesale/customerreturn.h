#pragma once
// The customer return: the checks a save runs, the posting that writes the
// "XT" document as the wholesale sale's steps with the sign turned, pays
// the customer back in cash and on the card, takes spend and points off
// the card and the goods back into stock, all in one transaction; and the
// reading of a saved sale for a whole return.

#include "wholesale/sale.h"

namespace wholesale {

// The window's header: the party the customer's name, partyNumber the
// card ("0000" for the walk-in customer); due is A, the lines' amounts,
// and paid R, paid back in cash. Lines hold positive quantities and amounts.
struct CustomerReturn : DocumentHeader {
    QString operatorName;
    QString originalDocNo;   // the sale returned as a whole; empty for a free return
    QList<basedata::DocumentLine> lines;
};

// The checks of a save in their order: the lines, the customer, the
// warehouse, the handler. All are errors; nothing checks the card or goods.
std::optional<SaleProblem> CheckCustomerReturn(const CustomerReturn& r);

// Writes the return in one transaction, its number drawn from its date,
// and returns that number. Raises db::DbError with nothing written when
// the database refuses any of it.
QString PostCustomerReturn(const CustomerReturn& r);

// A saved sale (wholesale or till) as a whole return starts from it.
struct WholeSale {
    QString number;
    QString card, customer, warehouse, handler, remark;
    Money due, paid;                       // its 应付金额 and 实付金额
    QList<basedata::DocumentLine> lines;   // numbered 1..n in table order, as stored
};

struct WholeSaleRead {
    std::optional<WholeSale> sale;
    QString refusal;   // shown as a warning when not empty
};

// The sale of that number with its lines. A sale already returned as a
// whole is refused; an empty number or one without a header gives nothing
// and no refusal.
WholeSaleRead ReadWholeSale(const QString& number);

} // namespace wholesale
