/*
 * Builds the data of a till receipt, either blank of figures for a new bill or read back from a
 * saved document. The number's prefix steers everything: XS is a sale, XT a return whose stored
 * signs are turned round. ReadTillReceipt fills in the head and totals on top of NewTillReceipt,
 * while OpenTillReceiptLines supplies the lines separately.
 */
#include "retail/tillreceipt.h"

#include "app/shopinfo.h"
#include "app/vekoraldmform.h"
#include "members/cardbooking.h"
#include "platform/db/dataset.h"

namespace retail {
namespace {

bool isReturn(const QString& number) { return number.startsWith(QStringLiteral("XT")); }
bool isSale(const QString& number) { return number.startsWith(QStringLiteral("XS")); }

} // namespace

QString ReceiptGuest(const QString& card, const QString& name)
{
    // The card decides, not the name: 0000 prints as the ordinary guest even if its row has a
    // name.
    return card == members::WalkInCard ? QStringLiteral("普通宾客") : card + QLatin1Char('/') + name;
}

TillReceipt NewTillReceipt(const QString& number, const QString& guest, const QString& operatorName,
                           const QString& balance, const QDateTime& now)
{
    // A missing shop row falls back to a default one, so the receipt can still be made.
    const app::ShopInformation shop = app::readShopInformation().value_or(app::ShopInformation{});
    TillReceipt r;
    r.shopName = shop.name;
    r.address = shop.address;
    r.phone = shop.phone;
    r.guest = guest;
    r.number = number;
    r.operatorName = operatorName;
    r.printedAt = now;
    r.balance = balance;
    return r;
}

std::optional<TillReceipt> ReadTillReceipt(const QString& number, const QString& guest, const QString& operatorName,
                                           const QString& balance, const QDateTime& now)
{
    if (!isSale(number) && !isReturn(number)) return std::nullopt;
    db::Dataset* h = vekoralDMForm->ADOQ_djhzdjh;
    h->close();
    h->setParam("djh", number);
    h->open();
    if (h->isEmpty()) {
        h->close();
        return std::nullopt;
    }
    // The figures are copied out before the shared header query is closed.
    const Money due = h->field("应付金额").asMoney();
    const Money paid = h->field("实付金额").asMoney();
    const Money debt = h->field("欠款金额").asMoney();
    const Money discount = h->field("优惠金额").asMoney();
    h->close();
    TillReceipt r = NewTillReceipt(number, guest, operatorName, balance, now);
    r.discount = discount;
    if (isReturn(number)) {
        // A return keeps its refund to the card as a debt: the cash and
        // the card together are what its receipt showed as 实收.
        r.total = -due;
        // A return stored as due -50, paid -20 and debt -30 gives a total of 50 and a paid figure
        // of -(-20 + -30) = 50.
        r.paid = -(paid + debt);
    } else {
        r.total = due;
        r.paid = paid;
    }
    return r;
}

// The dataset comes back open and is shared: the next call for the same kind of document reopens
// it with another number. A number without the XT prefix is read as a sale.
db::Dataset* OpenTillReceiptLines(const QString& number)
{
    db::Dataset* lines = isReturn(number) ? vekoralDMForm->ADOQ_djmxdjh2 : vekoralDMForm->ADOQ_djmxdjh1;
    lines->close();
    lines->setParam("djh", number);
    lines->open();
    return lines;
}

} // namespace retail
