#pragma once
// Topping up a member card: the amount credited for the amount paid, the
// balance, points and level, and the rows every top-up leaves behind
// ([会员充值], a [单据汇总] header without number, a [会员结帐] line).

#include "members/refusal.h"
#include "platform/money.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace members {

// The amount credited for `paid` under a deposit rate, to whole cents with
// the half cent going to the even cent, as the top-up dialog shows it.
Money CreditedAmount(Money paid, double depositRate);

struct TopUpInput {
    QString card, name;
    QString level;           // the member's level before the top-up; the level walk passes it over
    Money paid;              // P, what the member paid
    Money credited;          // R, what the card is credited
    QString payKind;         // "现金", "微信", "支付宝", "其它"
    QString operatorName;
    QDateTime now;
};

struct TopUpResult {
    Money balance;                   // the card's balance after the top-up
    qint64 points = 0;               // the member's points after it
    std::optional<QString> level;    // the level the walk gave, if it moved
};

enum class TopUpBox { Paid, Credited };

// Credits the card, adds the points of a top-up when points are on and
// earned at top-up (then walks the levels for a member with [自动升级],
// passing over the current level), and writes the three rows. One
// transaction; a refusal writes nothing.
std::optional<Refusal<TopUpBox>> TopUp(const TopUpInput& input, TopUpResult* result = nullptr);

} // namespace members
