#include "members/topup.h"

#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/memberrecords.h"
#include "members/points.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

using db::money;

} // namespace

Money CreditedAmount(Money paid, double depositRate)
{
    return money::lineAmount(1.0, paid, depositRate);
}

void InsertTopUpHistory(const QString& card, const QString& name, const QString& level, const QDateTime& when,
                        Money paid, Money bonus, const QString& payKind, const QString& operatorName)
{
    conn().exec("insert into [会员充值] ([会员卡号],[会员姓名],[会员卡级别],[交费日期],[交费金额],[优惠金额],[支付方式],[操作员]) "
                "values(:hykh,:czxm,:hykjb,:jfrq,:jfje,:yhje,:zffs,:czy)",
                {{"hykh", card},
                 {"czxm", name},
                 {"hykjb", level},
                 {"jfrq", when},
                 {"jfje", money(paid)},
                 {"yhje", money(bonus)},
                 {"zffs", payKind},
                 {"czy", operatorName}});
}

void InsertTopUpHeader(const QString& card, const QString& name, const QDate& day, Money paid, Money discount,
                       const QString& operatorName)
{
    // The texts stay "现金" whatever the member paid with; the top-up query reads them so.
    const QString cash = QStringLiteral("现金");
    conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
                "[单据类型],[客户对象]) values(:djh,:kdrq,:hybh,:khmc,:ckmc,:yfje,:sfje,:qkje,:yhje,:jbr,:czy,"
                ":ysdh,:bz,:th,:ywlx,:djsm,:xslx,:djlx,:khdx)",
                {{"djh", QString("")},
                 {"kdrq", day},
                 {"hybh", card},
                 {"khmc", name},
                 {"ckmc", QString("")},
                 {"yfje", money(Money())},
                 {"sfje", money(paid)},
                 {"qkje", money(-paid)},
                 {"yhje", money(discount)},
                 {"jbr", operatorName},
                 {"czy", operatorName},
                 {"ysdh", QString("")},
                 {"bz", QString("")},
                 {"th", false},
                 {"ywlx", QStringLiteral("会员充值")},
                 {"djsm", cash},
                 {"xslx", cash},
                 {"djlx", cash},
                 {"khdx", 2}});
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
        r.balance = m->balance + in.credited;
        r.points = m->points;
        conn().exec("update [会员信息] set [卡内金额]=:knje where [会员卡号]=:hykh",
                    {{"knje", money(r.balance)}, {"hykh", in.card}});
        const PointsSettings points = ReadPointsSettings();
        if (points.enabled && points.rule == 0) {
            r.points += PointsOnTopUp(in.paid, points.base);
            conn().exec("update [会员信息] set [会员积分]=:hyjf where [会员卡号]=:hykh",
                        {{"hyjf", r.points}, {"hykh", in.card}});
            if (m->autoUpgrade) r.level = UpgradeLevelByPoints(in.card, r.points, in.level, true);
        }
        InsertTopUpHistory(in.card, in.name, in.level, in.now, in.paid, in.credited - in.paid,
                           in.payKind.trimmed(), in.operatorName);
        InsertTopUpHeader(in.card, in.name, in.now.date(), in.paid, in.paid - in.credited, in.operatorName);
        conn().exec("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(:xsrq,:djh,:je,:jzfs)",
                    {{"xsrq", in.now.date()},
                     {"djh", QString("")},
                     {"je", money(-in.credited)},
                     {"jzfs", QStringLiteral("储值卡")}});
        if (result) *result = r;
        return std::nullopt;
    });
}

} // namespace members
