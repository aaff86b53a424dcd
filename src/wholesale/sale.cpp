#include "wholesale/sale.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "members/cardbooking.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "retail/salepoints.h"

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

        for (const basedata::DocumentLine& l : s.lines) {
            c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],"
                   "[数量],[总金额]) values(:djh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,:zkl,:sl,:zje)",
                   {{"djh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                    {"dw", l.unit}, {"dj", money(l.price)}, {"zkl", l.discount}, {"sl", l.quantity},
                    {"zje", money(l.amount)}});
        }

        c.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
               "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
               "[单据类型],[客户对象]) values(:djh,:kdrq,:hybh,:khmc,:ckmc,:yfje,:sfje,0,:yhje,:jbr,:czy,:ysdh,:bz,0,"
               "'商品销售','销售付款','商品销售付款','销售单',2)",
               {{"djh", number}, {"kdrq", s.date}, {"hybh", s.partyNumber}, {"khmc", s.party}, {"ckmc", s.warehouse},
                {"yfje", money(s.due)}, {"sfje", money(s.paid)}, {"yhje", money(s.discount)}, {"jbr", s.handler},
                {"czy", s.operatorName}, {"ysdh", s.originalNumber}, {"bz", s.remark}});

        c.exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],"
               "[现金],[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
               "values(:dh,:kdrq,:hymc,:ckmc,:ysje,:ssje,:yhje,0,:xj,:czk,0,0,0,0,'商品销售',:ysdh,:jbr,:czy,:bz)",
               {{"dh", number}, {"kdrq", s.date}, {"hymc", s.party}, {"ckmc", s.warehouse}, {"ysje", money(s.due)},
                {"ssje", money(s.paid)}, {"yhje", money(s.discount)}, {"xj", money(s.paid)}, {"czk", money(s.cardPaid)},
                {"ysdh", s.originalNumber}, {"jbr", s.handler}, {"czy", s.operatorName}, {"bz", s.remark}});

        // The cash row is written also when no cash was taken.
        const QString settle = QStringLiteral("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) "
                                              "values(:xsrq,:djh,:je,:jzfs)");
        c.exec(settle, {{"xsrq", s.date}, {"djh", number}, {"je", money(s.paid)}, {"jzfs", QStringLiteral("现金")}});
        if (s.cardPaid != Money())
            c.exec(settle, {{"xsrq", s.date}, {"djh", number}, {"je", money(s.cardPaid)}, {"jzfs", QStringLiteral("储值卡")}});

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
        for (const basedata::DocumentLine& l : s.lines) {
            double stock = 0, sold = 0;
            Money takings;
            bool found = false;
            {
                db::Statement st(c, "select [库存数量],[销售总数],[销售总额] from [商品信息] where [商品编号]=:spbh",
                                 {{"spbh", l.goodsNumber}});
                if (st.step()) {
                    found = true;
                    stock = st.value(0).toDouble();
                    sold = st.value(1).toDouble();
                    takings = Money::fromDouble(st.value(2).toDouble());
                }
            }
            if (found) {
                c.exec("update [商品信息] set [库存数量]=:kcsl,[销售总数]=:xszs,[销售总额]=:xsze where [商品编号]=:spbh",
                       {{"kcsl", money::roundHalfEven(stock - l.quantity, 6)},
                        {"xszs", money::roundHalfEven(sold + l.quantity, 6)}, {"xsze", money(takings + l.amount)},
                        {"spbh", l.goodsNumber}});
            }
            basedata::PostWarehouseStock(l.goodsNumber, s.warehouse, -l.quantity, l.price);
        }
        return number;
    });
}

} // namespace wholesale
