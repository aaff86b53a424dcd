/*
 * Writes the history row and the document header of a top-up, each with a single parameterised
 * insert on the shared connection. Neither function opens a transaction or checks its amounts, so
 * the caller must supply both the transaction and the validation. The two take their amounts
 * separately, and keeping them consistent is also up to the caller.
 */
#include "members/topuprows.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"

namespace members {

namespace {

using app::conn;

using db::money;

} // namespace

void InsertTopUpHistory(const QString& card, const QString& name, const QString& level, const QDateTime& when,
                        Money paid, Money bonus, const QString& payKind, const QString& operatorName)
{
    // Keeps the full date and time, unlike the header, which takes only the day. The bonus is
    // stored with the sign it is given.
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
    // Nothing is due on a top-up, so the debt is zero minus the payment: 100 paid gives 应付 0, 实付
    // 100 and 欠款 -100. The discount goes in as passed, negative when the card is credited with
    // more than was paid. The operator's name fills both 经办人 and 操作员.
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

} // namespace members
