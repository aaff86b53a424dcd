#pragma once
// The till's rules: which of its actions a member on the till may start,
// judged on the member's row as it stands now, the discount a member's
// level gives, and the member remark kept at the till.

#include "members/memberrecords.h"

#include <QString>

#include <optional>

namespace retail {

// The till's actions that need a member.
enum class TillAction { Sale, Return, PendingBill, TopUp, Gifts };

struct TillCheck {
    QString refusal;                         // empty when the action may go on
    std::optional<members::Member> member;   // the row read for the check
};

// The checks of an action in their order: a member on the till (card not
// empty), its row still there, not the walk-in card for a top-up or gifts,
// and its state "可用". The row is read afresh, so that a card reported lost
// or changed since it was put on the till is judged as it is now.
TillCheck CheckTillAction(TillAction action, const QString& card);

// The discount multiplier of a level: [产品折扣] of its first [储值卡等级]
// row; 1 for no level or a level without a row.
double LevelDiscount(const QString& level);

// Saves the remark ([备注信息]) of the card, trimmed.
void SaveTillRemark(const QString& card, const QString& remark);

} // namespace retail
