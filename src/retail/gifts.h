#pragma once
// Points exchanged for gift goods at the till: the basket [临时兑换商品]
// being filled, its redemption (one [兑换商品记录] row per gift, the gifts
// out of stock, the member's points lowered) and the take-back of one
// redemption. Each redemption and take-back is one transaction.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace retail {

// One gift in the basket.
struct BasketGift {
    QString goodsNumber, name;
    qint64 quantity = 0;
    double points = 0;   // [所需积分] × quantity, not rounded
    QString warehouse;   // where the gift leaves from
};

// Empties the basket.
void ClearGiftBasket();
// Puts the gift into the basket; false, and nothing written, when its goods is there already.
bool AddToGiftBasket(const BasketGift& gift);
// Takes the goods out of the basket.
void RemoveFromGiftBasket(const QString& goodsNumber);
// The basket in the order it was filled.
QList<BasketGift> GiftBasket();

// A running points figure after adding (or, negative, taking off) a gift's
// points: the sum to a whole number, halves to the even number.
qint64 RunningPoints(qint64 running, double points);

struct Redemption {
    QString refusal;     // empty when the basket was redeemed
    qint64 points = 0;   // the member's points afterwards
};

// Redeems the basket for the card in one transaction. The member's points
// are those of its row as it now stands: fewer than `selectedPoints` (the
// basket's running figure) refuses, as does a gift whose goods has no
// [商品信息] row; a refusal writes nothing. Each gift is recorded with the
// goods' unit, model and colour, taken off the goods' stock and out of its
// warehouse at price 0, and its points taken off the member's running figure.
Redemption RedeemGiftBasket(const QString& card, const QString& name, const QDate& day, qint64 selectedPoints);

// Takes the redemption [兑换商品记录].[编号] back in one transaction: the
// gift back into the goods' stock and its warehouse, its points back on the
// member's row, the record deleted. Returns the member's points afterwards;
// nothing when the record is gone.
std::optional<qint64> TakeGiftBack(qint64 record);

} // namespace retail
