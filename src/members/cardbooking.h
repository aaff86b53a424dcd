#pragma once
// What a sale or a return books on the customer's card: the till's
// check-out and the wholesale documents share it.

#include "members/cardsettings.h"
#include "platform/money.h"

#include <QString>

#include <optional>

namespace members {

// The walk-in customer's card (WalkInCard, "0000") is a real row that
// collects spend and visits.

struct CardBooking {
    QString card;
    Money storedValue;             // signed change of [卡内金额]: − the stored-value part of a sale
    Money spend;                   // signed change of [累计消费]: + the charged amount of a sale
    std::optional<qint64> points;  // signed change of [会员积分]; nothing when the document books no points
};

// The card's figures once booked.
struct CardFigures {
    bool found = false;   // the card has a [会员信息] row
    Money balance;
    Money spend;
    qint64 visits = 0;
    qint64 points = 0;
    QString level;
};

// Books inside the caller's save. A member card: balance, spend and one
// visit more; then, when points are booked, its points and, with
// [自动升级], the level of the walk that passes over its current level.
// The walk-in card: spend and one visit more only, whatever else is asked.
// A card without a row changes nothing.
CardFigures BookCardSale(const CardBooking& booking);

} // namespace members
