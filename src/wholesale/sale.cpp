#include "wholesale/sale.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "members/cardbooking.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "retail/salepoints.h"
#include "wholesale/salesposting.h"

namespace wholesale {
namespace {

using app::conn;

using db::money;

} // namespace

std::optional<SaleProblem> CheckWholesaleSale(const WholesaleSale& s)
{
    using Box = SaleProblem::Box;
    if (s.lines.isEmpty()) return SaleProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (s.party.isEmpty()) return SaleProblem{QStringLiteral("会员名称不能为空！"), Box::Customer};
    if (s.warehouse.isEmpty()) return SaleProblem{QStringLiteral("出货仓库不能为空！"), Box::Warehouse};
    if (s.handler.isEmpty()) return SaleProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    // Negative cash would book the difference above the amount due on the card or as a discount.
    if (s.paid < Money()) return SaleProblem{QStringLiteral("实收金额不能为负数，请重新输入！"), Box::Paid};
    // A card deleted since it was picked would book the sale on nobody.
    if (!conn().exists("select 1 from [会员信息] where [会员卡号]=:hykh limit 1", {{"hykh", s.partyNumber}}))
        return SaleProblem{QStringLiteral("会员名称不正确，请重新输入！"), Box::Customer};
    const QString lineProblem = basedata::CheckLinesGoods(s.lines);
    if (!lineProblem.isEmpty()) return SaleProblem{lineProblem, Box::None, true};
    return std::nullopt;
}

std::optional<SaleProblem> CheckCardPayment(const WholesaleSale& s)
{
    using Box = SaleProblem::Box;
    if (s.cardPaid == Money()) return std::nullopt;
    if (s.partyNumber == members::WalkInCard)
        return SaleProblem{QStringLiteral("0000会员是公共帐号，不能储值卡付款！"), Box::None, true};
    const QVariant balance = conn().scalar("select [卡内金额] from [会员信息] where [会员卡号]=:hykh", {{"hykh", s.partyNumber}});
    // A card without a row holds nothing; a payment of the whole balance is accepted.
    const Money held = balance.isValid() ? Money::fromDouble(balance.toDouble()) : Money();
    if (s.cardPaid > held) return SaleProblem{QStringLiteral("储值卡余额不足，不能完成付款！"), Box::None, true};
    return std::nullopt;
}

std::optional<qint64> DocumentPoints(const QList<basedata::DocumentLine>& lines, Money base)
{
    // The till's rule without its floor: a line of a negative amount takes points away.
    return retail::UnflooredSalePoints(retail::ReadSalePointsRule(), lines, base);
}

QString PostWholesaleSale(const WholesaleSale& s)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::Sale, s.date);

        InsertSalesLines(number, s.lines, 1);
        InsertSalesHeader({number, s.date, s.partyNumber, s.party, s.warehouse, s.handler, s.operatorName,
                           s.originalNumber, s.remark, s.due, s.paid, Money(), s.discount, QStringLiteral("商品销售"),
                           QStringLiteral("销售付款"), QStringLiteral("商品销售付款"), QStringLiteral("销售单")});

        c.exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],"
               "[现金],[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
               "values(:dh,:kdrq,:hymc,:ckmc,:ysje,:ssje,:yhje,0,:xj,:czk,0,0,0,0,'商品销售',:ysdh,:jbr,:czy,:bz)",
               {{"dh", number}, {"kdrq", s.date}, {"hymc", s.party}, {"ckmc", s.warehouse}, {"ysje", money(s.due)},
                {"ssje", money(s.paid)}, {"yhje", money(s.discount)}, {"xj", money(s.paid)}, {"czk", money(s.cardPaid)},
                {"ysdh", s.originalNumber}, {"jbr", s.handler}, {"czy", s.operatorName}, {"bz", s.remark}});

        // The cash row is written also when no cash was taken.
        InsertSettlement(s.date, number, s.paid, s.cardPaid);

        if (s.paid != Money()) {
            basedata::PostCashBookLine({s.date, number, QStringLiteral("现金"), QStringLiteral("商品销售"), s.paid,
                                      s.handler, s.party, s.remark});
        }

        // The spend is the whole amount due, however it was paid or let off;
        // the points are earned on it too. The walk-in card takes spend and a visit only.
        std::optional<qint64> points;
        if (s.partyNumber != members::WalkInCard) points = DocumentPoints(s.lines, s.due);
        members::BookCardSale({s.partyNumber, -s.cardPaid, s.due, points});

        // Each line reads the goods afresh, so a goods on two lines is taken out twice.
        for (const basedata::DocumentLine& l : s.lines) PostSalesGoods(l, s.warehouse, 1);
        return number;
    });
}

} // namespace wholesale
