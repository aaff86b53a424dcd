#pragma once
// The till's check-out: the checks a bill meets before it is paid, and the
// posting that turns it into an "XS" sale or an "XT" return in one
// transaction: the document, its settlement lines, the cash book, the goods
// and warehouse stock, the member's card and the pending bill it came from.

#include "basedata/linebuffer.h"
#include "members/cardbooking.h"
#include "platform/money.h"
#include "retail/salepoints.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace retail {

// The six parts a bill is paid in; each 0 unless taken.
struct PaymentParts {
    Money cash, storedValue, weChat, alipay, creditCard, voucher;
};

struct TillCheckout {
    bool sale = true;               // false: a return, its lines positive as entered
    QString card, memberName;
    QString warehouse, handler, remark;   // trimmed
    QString operatorName;
    QDate date;
    Money charged;                  // what the customer pays, or is paid back
    PaymentParts parts;
    SalePointsRule points;          // onSale: the bill books points on the card
    QList<basedata::DocumentLine> lines;
    QString pendingBillNo;          // the pending bill the lines were taken from; empty for none
};

// The first check a bill fails.
struct CheckoutProblem {
    enum class Box { None, Warehouse, Handler, Charged };
    QString message;
    Box box = Box::None;
    bool warning = false;   // the empty bill is a warning, the boxes errors
};

// The checks in their order. withLines: also refuse a bill without lines
// (收费确定; 关闭返回 asks only when there are lines). A negative charge is
// refused: paid by stored value it would raise the balance.
std::optional<CheckoutProblem> CheckTillCheckout(const TillCheckout& bill, bool withLines);

// The walk-in card has no stored value of its own: a part of it paid from
// "0000" would come from nowhere.
QString WalkInStoredValueRefusal();

// [会员信息].[卡内金额] of the card; 0 without a row.
Money CardBalance(const QString& card);

// The lines' amounts, each to whole cents: the bill's amount total.
Money BillTotal(const QList<basedata::DocumentLine>& lines);

struct CheckedOut {
    QString number;
    Money total;                     // the amount total of the lines
    std::optional<qint64> points;    // the bill's points when it books them: + earned, − taken back
    members::CardFigures card;       // the card's figures once booked
};

// Posts the bill in one transaction and returns what it booked. The points
// are those of ComputeSalePoints over the lines and the charge. A return
// stores its amounts negated, the stored-value part refunded as [欠款金额].
// Raises db::DbError with nothing written when the database refuses any of
// it, or when the walk-in card is to pay by stored value.
CheckedOut PostTillCheckout(const TillCheckout& bill);

} // namespace retail
