/*
 * Credits a member card inside one transaction and records the payment. TopUp checks the amounts
 * before touching the database, then reads the member, writes the new balance, adds points and
 * perhaps a level, and ends with the history, header and settlement rows. CreditedAmount is a
 * separate calculation; TopUp takes the credited amount as given and does not recompute it.
 */
#include "members/topup.h"

#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/memberrecords.h"
#include "members/points.h"
#include "members/topuprows.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

using db::money;

} // namespace

Money CreditedAmount(Money paid, double depositRate)
{
    // Treats the payment as a line of quantity one, so the rounding is that of lineAmount.
    return money::lineAmount(1.0, paid, depositRate);
}

std::optional<Refusal<TopUpBox>> TopUp(const TopUpInput& in, TopUpResult* result)
{
    if (in.paid == Money()) return Refusal<TopUpBox>{TopUpBox::Paid, QStringLiteral("交费金额不能是零！")};
    if (in.paid < Money()) return Refusal<TopUpBox>{TopUpBox::Paid, QStringLiteral("交费金额不能是负数！")};
    if (in.credited < Money())
        return Refusal<TopUpBox>{TopUpBox::Credited, QStringLiteral("实际续费不能是负数！")};

    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<TopUpBox>> {
        const std::optional<Member> m = ReadMember(in.card);
        if (!m) return Refusal<TopUpBox>{TopUpBox::Paid, QStringLiteral("该会员不存在，不能续费！"), true};
        TopUpResult r;
        // The new balance is worked out here and written as an absolute value, so the read above
        // and the update must stay in the same transaction.
        r.balance = m->balance + in.credited;
        r.points = m->points;
        conn().exec("update [会员信息] set [卡内金额]=:knje where [会员卡号]=:hykh",
                    {{"knje", money(r.balance)}, {"hykh", in.card}});
        const PointsSettings points = ReadPointsSettings();
        if (points.enabled && points.rule == 0) {
            // Points follow the amount paid, not the amount credited, so a bonus earns none.
            r.points += PointsOnTopUp(in.paid, points.base);
            conn().exec("update [会员信息] set [会员积分]=:hyjf where [会员卡号]=:hykh",
                        {{"hyjf", r.points}, {"hykh", in.card}});
            // Runs after the new total is stored and is given that same total.
            if (m->autoUpgrade) r.level = UpgradeLevelByPoints(in.card, r.points, in.level, true);
        }
        // With 100 paid and 120 credited, the history gets a bonus of 20, the header a discount of
        // -20 and the settlement line -120. The level recorded is the one before any upgrade.
        InsertTopUpHistory(in.card, in.name, in.level, in.now, in.paid, in.credited - in.paid,
                           in.payKind.trimmed(), in.operatorName);
        InsertTopUpHeader(in.card, in.name, in.now.date(), in.paid, in.paid - in.credited, in.operatorName);
        conn().exec("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(:xsrq,:djh,:je,:jzfs)",
                    {{"xsrq", in.now.date()},
                     {"djh", QString("")},
                     {"je", money(-in.credited)},
                     {"jzfs", QStringLiteral("储值卡")}});
        // Filled last, so a refusal leaves the caller's result untouched.
        if (result) *result = r;
        return std::nullopt;
    });
}

} // namespace members
