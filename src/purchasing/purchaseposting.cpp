/*
 * Checks a purchase document and carries out the single steps of its posting. Receipts and returns
 * run the same steps with a sign of 1 or −1, which turns the entered positive quantities and
 * amounts into movements. The check only reads and should come first; the steps write through the
 * shared connection and open no transaction themselves, so the caller must wrap them in one. They
 * share no state except the database.
 */
#include "purchasing/purchaseposting.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "purchasing/movingaverage.h"

namespace purchasing {

using app::conn;
using db::money;

namespace {
Money signedAmount(Money m, int sign) { return sign < 0 ? -m : m; }
// Never −0, which the table would keep as such.
double signedQuantity(double q, int sign) { return q == 0 ? 0.0 : sign * q; }
} // namespace

// Stops at the first failure, so the user sees one message and the focus goes to one box. The
// tests on the entered values come before those that read the database.
std::optional<PurchaseProblem> CheckPurchaseDocument(const DocumentHeader& h,
                                                    const QList<basedata::DocumentLine>& lines,
                                                    const PurchaseChecks& how)
{
    using Box = PurchaseProblem::Box;
    if (lines.isEmpty()) return PurchaseProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (h.party.isEmpty()) return PurchaseProblem{QStringLiteral("供货商名称不能为空！"), Box::Supplier};
    if (h.warehouse.isEmpty()) return PurchaseProblem{how.noWarehouse, Box::Warehouse};
    if (h.handler.isEmpty()) return PurchaseProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    // A negative payment would book cash received for goods bought.
    if (how.refusesNegativePaid && h.paid < Money())
        return PurchaseProblem{QStringLiteral("实付金额不能为负数，请重新输入！"), Box::Paid};
    if (!conn().exists("select 1 from [供货商] where [供货商名称]=:ghsmc limit 1", {{"ghsmc", h.party}}))
        return PurchaseProblem{QStringLiteral("供货商名称不正确，请重新输入！"), Box::Supplier};
    // An empty text means the lines passed. A problem here belongs to no header box, hence
    // Box::None, and is marked as a warning.
    const QString lineProblem = basedata::CheckLinesGoods(lines);
    if (!lineProblem.isEmpty()) return PurchaseProblem{lineProblem, Box::None, true};
    return std::nullopt;
}

// One insert per line, so the table's row order follows the buffer; reading a receipt back by
// rowid relies on that. The price stays positive even when sign is −1.
void InsertPurchaseLines(const QString& number, const QList<basedata::DocumentLine>& lines, int sign)
{
    db::Connection& c = conn();
    for (const basedata::DocumentLine& l : lines) {
        c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],"
               "[数量],[总金额]) values(:djh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,1,:sl,:zje)",
               {{"djh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                {"dw", l.unit}, {"dj", money(l.price)}, {"sl", signedQuantity(l.quantity, sign)}, {"zje", money(signedAmount(l.amount, sign))}});
    }
}

// Amounts are written exactly as passed, so a return's caller negates them beforehand. 会员编号 and
// 销售类型 stay empty, and 退货 starts at 0 until a whole return sets it.
void InsertPurchaseHeader(const PurchaseHeaderRow& r)
{
    conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
                "[单据类型],[客户对象]) values(:djh,:kdrq,'',:khmc,:ckmc,:yfje,:sfje,:qkje,:yhje,:jbr,:czy,:ysdh,:bz,0,"
                ":ywlx,:djsm,'',:djlx,1)",
                {{"djh", r.number}, {"kdrq", r.date}, {"khmc", r.supplier}, {"ckmc", r.warehouse},
                 {"yfje", money(r.due)}, {"sfje", money(r.paid)}, {"qkje", money(r.debt)}, {"yhje", money(r.discount)},
                 {"jbr", r.handler}, {"czy", r.operatorName}, {"ysdh", r.originalNumber}, {"bz", r.remark},
                 {"ywlx", r.business}, {"djsm", r.note}, {"djlx", r.type}});
}

// A positive amount raises what is owed, a negative one lowers it. A payable that is still null
// counts as 0, since null plus a number would stay null in SQL.
void MoveSupplierPayable(const QString& supplier, Money amount)
{
    if (amount == Money()) return;
    conn().exec("update [供货商] set [我方应付金额]=round(coalesce([我方应付金额],0)+:je,4) where [供货商名称]=:ghsmc",
                {{"je", money(amount)}, {"ghsmc", supplier}});
}

void PostPurchaseGoods(const basedata::DocumentLine& l, const QString& warehouse, int sign,
                       std::optional<QDate> receivedOn)
{
    db::Connection& c = conn();
    double stock = 0;
    Money cost;
    {
        db::Statement st(c, "select [库存数量],[成本价] from [商品信息] where [商品编号]=:spbh", {{"spbh", l.goodsNumber}});
        if (st.step()) {
            stock = st.value(0).toDouble();
            cost = Money::fromDouble(st.value(1).toDouble());
        }
    }
    const double q = signedQuantity(l.quantity, sign);
    // Rounding to six decimals removes binary residue: 0.1 + 0.2 is stored as 0.3, not
    // 0.30000000000000004.
    const QVariant newStock = money::roundHalfEven(stock + q, 6);
    // Needs the old stock, not newStock, because the function adds q itself.
    const QVariant newCost = money(MovingAverageCost(stock, cost, q, signedAmount(l.amount, sign)));
    // Without a date the last purchase price and date stay as they were, so a return doesn't pass
    // for a purchase.
    if (receivedOn) {
        c.exec("update [商品信息] set [库存数量]=:kcsl,[最近进价]=:zjjj,[成本价]=:cbj,[进货日期]=:jhrq "
               "where [商品编号]=:spbh",
               {{"kcsl", newStock}, {"zjjj", money(l.price)}, {"cbj", newCost}, {"jhrq", *receivedOn},
                {"spbh", l.goodsNumber}});
    } else {
        c.exec("update [商品信息] set [库存数量]=:kcsl,[成本价]=:cbj where [商品编号]=:spbh",
               {{"kcsl", newStock}, {"cbj", newCost}, {"spbh", l.goodsNumber}});
    }
    basedata::PostWarehouseStock(l.goodsNumber, warehouse, q, l.price);
}

} // namespace purchasing
