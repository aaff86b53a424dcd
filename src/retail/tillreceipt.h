#pragma once
// What the till's 58 mm receipt prints around its lines: the shop, the
// guest, the document, the cashier and the moment, the totals and the
// balance; for a bill just checked out, or for a document printed again.

#include "platform/money.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace db {
class Dataset;
}

namespace retail {

struct TillReceipt {
    QString shopName, address, phone;   // the one [用户信息] row
    QString guest;                      // "普通宾客", or card/name
    QString number, operatorName;
    QDateTime printedAt;
    Money total, discount, paid;        // 合计, 优惠, 实收
    QString balance;                    // the balance as the till shows it, "12.50元"
};

// "普通宾客" for the walk-in card, otherwise card + "/" + name.
QString ReceiptGuest(const QString& card, const QString& name);

// A receipt with the shop's facts, the guest, the number, the cashier and
// the moment; its figures are the caller's.
TillReceipt NewTillReceipt(const QString& number, const QString& guest, const QString& operatorName,
                           const QString& balance, const QDateTime& now);

// A saved sale ("XS") or return ("XT") to print again: its figures from its
// [单据汇总] row, a return's turned back to what its receipt showed (实收
// being what was paid back in cash and to the card). Nothing for another
// prefix or a missing header.
std::optional<TillReceipt> ReadTillReceipt(const QString& number, const QString& guest, const QString& operatorName,
                                           const QString& balance, const QDateTime& now);

// The saved lines in table order, opened on the data module: as stored for
// a sale, quantities and amounts turned positive for a return.
db::Dataset* OpenTillReceiptLines(const QString& number);

} // namespace retail
