#pragma once
// The wholesale sale: the checks a save runs, in their order, and the
// posting that writes the "XS" document (sharing the till's counter) with
// its lines, the sales record and its settlement rows, the cash book, the
// customer's card and, per line, the goods' stock and sales totals and the
// warehouse's stock, all in one transaction.

#include "basedata/linebuffer.h"
#include "platform/documentheader.h"
#include "platform/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace wholesale {

// The window's header: the party the member's name ("无卡客户" for the
// walk-in customer), the party's number his card [会员卡号] ("0000" for the
// walk-in customer); due is A, the lines' amounts, and paid P, taken in
// cash. The posting draws its own number.
struct WholesaleSale : DocumentHeader {
    QString operatorName;
    Money cardPaid;     // C: the part of A paid from the member's stored value
    Money discount;     // R: the part of A let off
    QList<basedata::DocumentLine> lines;
};

// The first check a sale fails.
struct SaleProblem {
    enum class Box { None, Customer, Warehouse, Handler, Paid };
    QString message;
    Box box = Box::None;     // where the focus goes back
    bool warning = false;    // the lines' and the card's problems are warnings, the header's errors
};

// The checks of a save before the payment difference, in their order: the
// lines, the customer, the warehouse, the handler, a cash amount not below
// zero, a card that [会员信息] holds, then each line's goods.
std::optional<SaleProblem> CheckWholesaleSale(const WholesaleSale& sale);

// The checks of a card payment (C ≠ 0): not the walk-in card, and no more
// than the card holds.
std::optional<SaleProblem> CheckCardPayment(const WholesaleSale& sale);

// The points of a sale document, not floored at zero: for each line of a
// points goods in order, its quantity × [每件积分] added and the running
// total taken to a whole number (halves to the even number); then the rest
// of the base (the base less those lines' amounts), divided by the yuan per
// point and cut toward zero. Nothing when points are not earned on sales or
// a point costs 0 yuan. The customer return takes back the same figure.
std::optional<qint64> DocumentPoints(const QList<basedata::DocumentLine>& lines, Money base);

// Writes the sale in one transaction, its number drawn from its date, and
// returns that number. Raises db::DbError with nothing written when the
// database refuses any of it.
QString PostWholesaleSale(const WholesaleSale& sale);

} // namespace wholesale
