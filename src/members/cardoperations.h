#pragma once
// The operations on one member card: its password check, reporting it lost
// and cancelling that, the card-to-card transfer and the card change. Each
// write is one transaction.

#include "members/refusal.h"
#include "platform/money.h"

#include <QString>

#include <optional>

namespace members {

enum class PasswordCheck { NoSuchCard, Wrong, Ok };
// The typed password, trimmed, against the card's stored one (an empty
// stored password is matched by an empty typed one).
PasswordCheck CheckMemberPassword(const QString& card, const QString& typed);

// [当前状态] "可用" or "不可用".
void SetCardUsable(const QString& card, bool usable);

// ---- transfer ----

struct TransferInput {
    QString source, target;
    Money cardBalance;       // the source's balance as shown when the transfer was opened
    bool whole = true;       // "全部金额"; otherwise "指定金额" with the amount
    Money amount;
};
enum class TransferBox { None, Amount, Target };

// The checks before the source's password is asked, in their order.
std::optional<Refusal<TransferBox>> TransferRefusal(const TransferInput& input);
// The checks again, then both balances in one transaction: the target gets
// the whole balance or the amount, the source keeps 0 or the balance less
// the amount. A target that is no longer there is refused.
std::optional<Refusal<TransferBox>> TransferBalance(const TransferInput& input);

// ---- card change ----

struct CardChangeInput {
    QString oldCard, newCard;
    QString oldPassword, newPassword, confirmation;
};
enum class CardChangeBox { NewCard, OldPassword, NewPassword };

// Checks, then the new password and the new card number in one
// transaction; only the member row changes (top-ups, documents, reminders
// keep the old number). `changed` tells whether it was written; an old
// card that is not there changes nothing and says nothing.
std::optional<Refusal<CardChangeBox>> ChangeCard(const CardChangeInput& input, bool* changed = nullptr);

} // namespace members
