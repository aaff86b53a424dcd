/*
 * Writes the table rows and stock movements of a sales document. The functions open no transaction
 * themselves; a caller such as PostWholesaleSale() wraps them in one, so that a failure halfway
 * leaves nothing behind. Sign 1 books a sale, −1 a return.
 */
#include "wholesale/salesposting.h"

#include "app/vekoraldmform.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"

namespace wholesale {
namespace {

using db::money;

} // namespace

void InsertSalesLines(const QString& number, const QList<basedata::DocumentLine>& lines, int sign)
{
    db::Connection& c = app::conn();
    for (const basedata::DocumentLine& l : lines) {
        // Sign must be 1 or −1: the quantity is multiplied by it, the amount only negated. With
        // −1, 3 pieces for 60.00 are stored as −3 and −60.00, while price and discount stay
        // positive.
        c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],"
               "[数量],[总金额]) values(:djh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,:zkl,:sl,:zje)",
               {{"djh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                {"dw", l.unit}, {"dj", money(l.price)}, {"zkl", l.discount}, {"sl", sign * l.quantity},
                {"zje", money(sign < 0 ? -l.amount : l.amount)}});
    }
}

void InsertSalesHeader(const SalesHeaderRow& r)
{
    // [退货] is fixed at 0 and [客户对象] at 2 for every document. The sale passes a debt of zero; for a
    // return the print reads the card's part from [欠款金额].
    app::conn().exec(
        "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
        "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
        "[单据类型],[客户对象]) values(:djh,:kdrq,:hybh,:khmc,:ckmc,:yfje,:sfje,:qkje,:yhje,:jbr,:czy,:ysdh,:bz,0,"
        ":ywlx,:djsm,:xslx,:djlx,2)",
        {{"djh", r.number}, {"kdrq", r.date}, {"hybh", r.card}, {"khmc", r.customer}, {"ckmc", r.warehouse},
         {"yfje", money(r.due)}, {"sfje", money(r.paid)}, {"qkje", money(r.debt)}, {"yhje", money(r.discount)},
         {"jbr", r.handler}, {"czy", r.operatorName}, {"ysdh", r.originalNumber}, {"bz", r.remark},
         {"ywlx", r.business}, {"djsm", r.note}, {"xslx", r.saleType}, {"djlx", r.type}});
}

void InsertSettlement(const QDate& date, const QString& number, Money cash, Money card)
{
    db::Connection& c = app::conn();
    const QString settle = QStringLiteral("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) "
                                          "values(:xsrq,:djh,:je,:jzfs)");
    c.exec(settle, {{"xsrq", date}, {"djh", number}, {"je", money(cash)}, {"jzfs", QStringLiteral("现金")}});
    // Tests for not zero rather than above zero, so a negative card amount also gets its row.
    if (card != Money())
        c.exec(settle, {{"xsrq", date}, {"djh", number}, {"je", money(card)}, {"jzfs", QStringLiteral("储值卡")}});
}

void PostSalesGoods(const basedata::DocumentLine& l, const QString& warehouse, int sign)
{
    db::Connection& c = app::conn();
    const double q = sign * l.quantity;
    const Money t = sign < 0 ? -l.amount : l.amount;
    double stock = 0, sold = 0;
    Money takings;
    bool found = false;
    {
        // The inner block ends the read statement before the update runs on the same connection.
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
        // From stock 10 and sold 5, a quantity of 3 gives 7 and 8 for a sale, 13 and 2 for a
        // return. Rounding to six decimals keeps binary fractions from piling up over many
        // postings.
        c.exec("update [商品信息] set [库存数量]=:kcsl,[销售总数]=:xszs,[销售总额]=:xsze where [商品编号]=:spbh",
               {{"kcsl", money::roundHalfEven(stock - q, 6)}, {"xszs", money::roundHalfEven(sold + q, 6)},
                {"xsze", money(takings + t)}, {"spbh", l.goodsNumber}});
    }
    // Outside the test above, so the warehouse's stock is posted even when the goods row is
    // missing.
    basedata::PostWarehouseStock(l.goodsNumber, warehouse, -q, l.price);
}

} // namespace wholesale
