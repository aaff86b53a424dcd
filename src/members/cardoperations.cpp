/*
 * Checks a member's password, switches a card's state, moves money between cards and gives a
 * member a new card number. Refusals come back as values naming the box concerned and the message,
 * and an empty result means none was raised. Inside a transaction they are returned before the
 * first write, so there is nothing to undo.
 */
#include "members/cardoperations.h"

#include "app/passwords.h"
#include "app/vekoraldmform.h"
#include "members/memberrecords.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

bool exists(const QString& card)
{
    return conn().scalar("select count(*) from [会员信息] where [会员卡号]=:hykh", {{"hykh", card}}).toInt() > 0;
}

void setBalance(const QString& card, Money balance)
{
    conn().exec("update [会员信息] set [卡内金额]=:knje where [会员卡号]=:hykh",
                {{"knje", QVariant::fromValue(balance)}, {"hykh", card}});
}

} // namespace

// Card and password are both trimmed before they are compared, and a missing card is told apart
// from a wrong password.
PasswordCheck CheckMemberPassword(const QString& card, const QString& typed)
{
    const std::optional<Member> m = ReadMember(card.trimmed());
    if (!m) return PasswordCheck::NoSuchCard;
    return app::PasswordMatches(typed.trimmed(), m->password) ? PasswordCheck::Ok : PasswordCheck::Wrong;
}

void SetCardUsable(const QString& card, bool usable)
{
    db::inTransaction(conn(), [&] {
        conn().exec("update [会员信息] set [当前状态]=:dqzt where [会员卡号]=:hykh",
                    {{"dqzt", usable ? CardUsable : CardUnusable}, {"hykh", card}});
    });
}

// ---- transfer ----

std::optional<Refusal<TransferBox>> TransferRefusal(const TransferInput& in)
{
    using R = Refusal<TransferBox>;
    // The order decides which message is shown when several apply. Amount checks are skipped for a
    // whole transfer, which ignores in.amount; otherwise, with a balance of 100, an amount of 100
    // passes and 100.01 is refused.
    if (in.cardBalance <= Money()) return R{TransferBox::None, QStringLiteral("没有多余的金额可以转帐！"), true};
    if (!in.whole) {
        if (in.amount == Money()) return R{TransferBox::Amount, QStringLiteral("转帐金额不能是零！")};
        if (in.amount < Money()) return R{TransferBox::Amount, QStringLiteral("转帐金额不能是负数！")};
        if (in.amount > in.cardBalance)
            return R{TransferBox::Amount, QStringLiteral("指定转入的金额超出卡内余额，不能转帐！"), true};
    }
    if (in.target.isEmpty()) return R{TransferBox::Target, QStringLiteral("请选择转入的会员卡号！"), true};
    // TransferBalance writes the target and then the source. On one card with 100, moving 30 would
    // write 130 and then 70, losing the 30.
    if (in.target == in.source) return R{TransferBox::None, QStringLiteral("同一卡号不能相互转帐！"), true};
    return std::nullopt;
}

std::optional<Refusal<TransferBox>> TransferBalance(const TransferInput& in)
{
    if (auto r = TransferRefusal(in)) return r;
    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<TransferBox>> {
        const std::optional<Member> target = ReadMember(in.target);
        // Crediting a card that is gone would take the money off the source for nothing.
        if (!target) return Refusal<TransferBox>{TransferBox::Target, QStringLiteral("转入的会员卡号不存在！"), true};
        const Money moved = in.whole ? in.cardBalance : in.amount;
        setBalance(in.target, target->balance + moved);
        setBalance(in.source, in.whole ? Money() : in.cardBalance - in.amount);
        return std::nullopt;
    });
}

// ---- card change ----

std::optional<Refusal<CardChangeBox>> ChangeCard(const CardChangeInput& in, bool* changed)
{
    using R = Refusal<CardChangeBox>;
    // Cleared first, so each refusal leaves it false. An old card that is not found also returns
    // nothing, and this flag alone tells that from success.
    if (changed) *changed = false;
    const QString newCard = in.newCard.trimmed();
    if (newCard.isEmpty()) return R{CardChangeBox::NewCard, QStringLiteral("会员卡号不能为空！")};
    return db::inTransaction(conn(), [&]() -> std::optional<R> {
        // Typing the present number again is refused here too, since the card's own row is
        // counted.
        if (exists(newCard)) return R{CardChangeBox::NewCard, QStringLiteral("会员卡号已存在！")};
        const std::optional<Member> old = ReadMember(in.oldCard);
        if (!old) return std::nullopt;
        if (!app::PasswordMatches(in.oldPassword.trimmed(), old->password))
            return R{CardChangeBox::OldPassword, QStringLiteral("输入的旧密码不正确，请重新输入！"), true};
        if (in.newPassword.trimmed() != in.confirmation.trimmed())
            return R{CardChangeBox::NewPassword, QStringLiteral("两次输入的会员密码不相同，请重新输入！"), true};
        // The password goes first because this update finds the row by the old number, which the
        // next one replaces.
        conn().exec("update [会员信息] set [会员密码]=:hymm where [会员卡号]=:hykh",
                    {{"hymm", app::hashPassword(in.newPassword.trimmed())}, {"hykh", in.oldCard}});
        conn().exec("update [会员信息] set [会员卡号]=:xkh where [会员卡号]=:hykh", {{"xkh", newCard}, {"hykh", in.oldCard}});
        if (changed) *changed = true;
        return std::nullopt;
    });
}

} // namespace members
