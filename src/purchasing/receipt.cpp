#include "purchasing/receipt.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "purchasing/movingaverage.h"

namespace purchasing {
namespace {

using app::conn;

using db::money;

} // namespace

std::optional<ReceiptProblem> CheckPurchaseReceipt(const PurchaseReceipt& r)
{
    using Box = ReceiptProblem::Box;
    if (r.lines.isEmpty()) return ReceiptProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (r.party.isEmpty()) return ReceiptProblem{QStringLiteral("供货商名称不能为空！"), Box::Supplier};
    if (r.warehouse.isEmpty()) return ReceiptProblem{QStringLiteral("收货仓库不能为空！"), Box::Warehouse};
    if (r.handler.isEmpty()) return ReceiptProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    // A negative payment would book cash received for goods bought.
    if (r.paid < Money()) return ReceiptProblem{QStringLiteral("实付金额不能为负数，请重新输入！"), Box::Paid};
    if (!conn().exists("select 1 from [供货商] where [供货商名称]=:ghsmc limit 1", {{"ghsmc", r.party}}))
        return ReceiptProblem{QStringLiteral("供货商名称不正确，请重新输入！"), Box::Supplier};
    const QString lineProblem = basedata::CheckLinesGoods(r.lines);
    if (!lineProblem.isEmpty()) return ReceiptProblem{lineProblem, Box::None, true};
    return std::nullopt;
}

QString PostPurchaseReceipt(const PurchaseReceipt& r)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::PurchaseReceipt, r.date);

        for (const basedata::DocumentLine& l : r.lines) {
            c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],"
                   "[数量],[总金额]) values(:djh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,1,:sl,:zje)",
                   {{"djh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                    {"dw", l.unit}, {"dj", money(l.price)}, {"sl", l.quantity}, {"zje", money(l.amount)}});
        }

        c.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
               "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
               "[单据类型],[客户对象]) values(:djh,:kdrq,'',:khmc,:ckmc,:yfje,:sfje,:qkje,:yhje,:jbr,:czy,:ysdh,:bz,0,"
               "'采购进货','进货支付','','进货单',1)",
               {{"djh", number}, {"kdrq", r.date}, {"khmc", r.party}, {"ckmc", r.warehouse},
                {"yfje", money(r.due)}, {"sfje", money(r.paid)}, {"qkje", money(r.debt)}, {"yhje", money(r.discount)},
                {"jbr", r.handler}, {"czy", r.operatorName}, {"ysdh", r.originalNumber}, {"bz", r.remark}});

        // Only the debt moves the payable; a discount is simply not owed.
        if (r.debt != Money()) {
            c.exec("update [供货商] set [我方应付金额]=round(coalesce([我方应付金额],0)+:qkje,4) where [供货商名称]=:ghsmc",
                   {{"qkje", money(r.debt)}, {"ghsmc", r.party}});
        }

        if (r.paid != Money()) {
            basedata::PostCashBookLine({r.date, number, QStringLiteral("现金"), QStringLiteral("采购进货"), -r.paid,
                                      r.handler, r.party, r.remark});
        }

        // Each line reads the goods afresh, so a goods on two lines compounds.
        for (const basedata::DocumentLine& l : r.lines) {
            double stock = 0;
            Money cost;
            {
                db::Statement st(c, "select [库存数量],[成本价] from [商品信息] where [商品编号]=:spbh", {{"spbh", l.goodsNumber}});
                if (st.step()) {
                    stock = st.value(0).toDouble();
                    cost = Money::fromDouble(st.value(1).toDouble());
                }
            }
            c.exec("update [商品信息] set [库存数量]=:kcsl,[最近进价]=:zjjj,[成本价]=:cbj,[进货日期]=:jhrq "
                   "where [商品编号]=:spbh",
                   {{"kcsl", money::roundHalfEven(stock + l.quantity, 6)}, {"zjjj", money(l.price)},
                    {"cbj", money(MovingAverageCost(stock, cost, l.quantity, l.amount))}, {"jhrq", r.date},
                    {"spbh", l.goodsNumber}});
            basedata::PostWarehouseStock(l.goodsNumber, r.warehouse, l.quantity, l.price);
        }
        return number;
    });
}

} // namespace purchasing
