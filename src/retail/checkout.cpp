/*
 * Posts a till sale or return to the document, stock, cash and card tables. CheckTillCheckout
 * reports the first problem in the entry, and PostTillCheckout does the writing inside one
 * db::inTransaction call. It draws the number first because the rows that follow carry it, and
 * books the card after the points are known. Amounts come in unsigned for both kinds of bill, and
 * b.sale decides the sign as each is written.
 */
#include "retail/checkout.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace retail {
namespace {

using app::conn;
using basedata::PostCashBookLine;
using basedata::PostWarehouseStock;

using db::money;

// The settlement kinds in the order their lines are written.
struct Part {
    const char* kind;
    // A pointer to member, so one loop can read each amount out of PaymentParts.
    Money PaymentParts::*amount;
};
const Part Parts[] = {{"现金", &PaymentParts::cash},         {"储值卡", &PaymentParts::storedValue},
                      {"微信", &PaymentParts::weChat},       {"支付宝", &PaymentParts::alipay},
                      {"信用卡", &PaymentParts::creditCard}, {"代金券", &PaymentParts::voucher}};

void settle(const TillCheckout& b, const QString& number, const char* kind, Money amount)
{
    // A kind that was not used leaves no row. A sale of 50 paid 30 in cash and 20 by card writes
    // two rows.
    if (amount == Money()) return;
    conn().exec("insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(:xsrq,:djh,:je,:jzfs)",
                {{"xsrq", b.date}, {"djh", number}, {"je", money(amount)}, {"jzfs", QString::fromUtf8(kind)}});
}

// The goods' totals in [商品信息], then its stock in the warehouse; sign +1
// for goods leaving (a sale), −1 for goods coming back.
void moveGoods(const TillCheckout& b, const basedata::DocumentLine& l, int sign)
{
    double stock = 0, sold = 0;
    Money takings;
    {
        // The inner block ends this read before the update below runs. Since the totals are read
        // afresh on each call, two lines of the same goods add up.
        db::Statement st(conn(), "select [库存数量],[销售总数],[销售总额] from [商品信息] where [商品编号]=:spbh",
                         {{"spbh", l.goodsNumber}});
        if (st.step()) {
            stock = st.value(0).toDouble();
            sold = st.value(1).toDouble();
            takings = st.value(2).isNull() ? Money() : Money::fromDouble(st.value(2).toDouble());
        }
    }
    const Money amount = sign > 0 ? l.amount : -l.amount;
    // Stock moves against the sign and the sold count with it: from 10 in stock, selling 3 leaves
    // 7 and taking 3 back leaves 13. Rounding to six places drops binary residue, so 0.3 less 0.1
    // is stored as 0.2.
    conn().exec("update [商品信息] set [库存数量]=:kcsl,[销售总数]=:xszs,[销售总额]=:xsze where [商品编号]=:spbh",
                {{"kcsl", money::roundHalfEven(stock - sign * l.quantity, 6)},
                 {"xszs", money::roundHalfEven(sold + sign * l.quantity, 6)},
                 {"xsze", money(takings + amount)},
                 {"spbh", l.goodsNumber}});
    PostWarehouseStock(l.goodsNumber, b.warehouse, -sign * l.quantity, l.price);
}

} // namespace

// The tests run in order and stop at the first failure; nullopt means none failed. A charge of
// zero passes. PostTillCheckout does not repeat these tests, so run them before it.
std::optional<CheckoutProblem> CheckTillCheckout(const TillCheckout& b, bool withLines)
{
    using Box = CheckoutProblem::Box;
    if (withLines && b.lines.isEmpty())
        return CheckoutProblem{QStringLiteral("单据中没有业务发生不能保存！"), Box::None, true};
    if (b.warehouse.isEmpty()) return CheckoutProblem{QStringLiteral("仓库名称不能为空！"), Box::Warehouse};
    if (b.handler.isEmpty()) return CheckoutProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    if (b.charged < Money()) return CheckoutProblem{QStringLiteral("收费金额不能为负数，请重新输入！"), Box::Charged};
    return std::nullopt;
}

QString WalkInStoredValueRefusal()
{
    return QStringLiteral("0000会员是公共帐号，不能储值卡付款！");
}

Money CardBalance(const QString& card)
{
    // A card with no row and one with a null balance both give zero, so the result cannot tell an
    // unknown card from an empty one.
    const QVariant v = conn().scalar("select [卡内金额] from [会员信息] where [会员卡号]=:hykh", {{"hykh", card}});
    return v.isValid() && !v.isNull() ? Money::fromDouble(v.toDouble()) : Money();
}

Money BillTotal(const QList<basedata::DocumentLine>& lines)
{
    Money total;
    // Each line is rounded to cents before it is added, so the total equals the sum of the rounded
    // lines: three lines of 1.004 give 3.00, not 3.01.
    for (const basedata::DocumentLine& l : lines) total += l.amount.roundedCents();
    return total;
}

CheckedOut PostTillCheckout(const TillCheckout& b)
{
    // Refused before the transaction starts, so no number is drawn and nothing is written.
    if (b.card == members::WalkInCard && b.parts.storedValue != Money()) throw db::DbError(WalkInStoredValueRefusal());
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        CheckedOut out;
        out.total = BillTotal(b.lines);
        const int sign = b.sale ? 1 : -1;
        out.number = basedata::DrawDocumentNumber(b.sale ? basedata::DocumentKind::Sale : basedata::DocumentKind::SaleReturn,
                                                  b.date);

        for (const basedata::DocumentLine& l : b.lines) {
            // A return keeps the price positive and negates quantity and amount: 2 pieces at 5 are
            // stored as 2 and 10 when sold, −2 and −10 when returned.
            c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],"
                   "[总金额]) values(:djh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,:zkl,:sl,:zje)",
                   {{"djh", out.number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                    {"dw", l.unit}, {"dj", money(l.price)}, {"zkl", l.discount}, {"sl", sign * l.quantity},
                    {"zje", money(b.sale ? l.amount : -l.amount)}});
        }

        // A return books what it pays back negated: the cash as paid, the
        // refund to the card as a debt to the customer.
        const Money discount = out.total - b.charged;
        // For a sale of 100 charged at 95, the payable is 100, the paid 95, the owed 0 and the
        // discount 5. A return of 50 paid back as 30 in cash and 20 to the card books −50, −30 and
        // −20.
        c.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
               "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
               "[单据类型],[客户对象]) values(:djh,:kdrq,:hybh,:khmc,:ckmc,:yfje,:sfje,:qkje,:yhje,:jbr,:czy,:ysdh,:bz,"
               ":th,:ywlx,:djsm,:xslx,:djlx,:khdx)",
               {{"djh", out.number}, {"kdrq", b.date}, {"hybh", b.card}, {"khmc", b.memberName}, {"ckmc", b.warehouse},
                {"yfje", money(b.sale ? out.total : -out.total)},
                {"sfje", money(b.sale ? b.charged : -b.parts.cash)},
                {"qkje", money(b.sale ? Money() : -b.parts.storedValue)},
                {"yhje", money(discount)}, {"jbr", b.handler}, {"czy", b.operatorName}, {"ysdh", QString()},
                {"bz", b.remark}, {"th", false},
                {"ywlx", b.sale ? QStringLiteral("商品销售") : QStringLiteral("销售退货")},
                {"djsm", b.sale ? QStringLiteral("销售付款") : QStringLiteral("退货支出")},
                {"xslx", b.sale ? QStringLiteral("商品销售付款") : QStringLiteral("销售退货支出")},
                {"djlx", b.sale ? QStringLiteral("销售单") : QStringLiteral("退货单")}, {"khdx", 2}});

        if (b.sale) {
            c.exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],"
                   "[欠款金额],[现金],[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],"
                   "[备注]) values(:dh,:kdrq,:hymc,:ckmc,:ysje,:ssje,:yhje,0,:xj,:czk,:wx,:zfb,:xyk,:djq,'商品销售','',"
                   ":jbr,:czy,:bz)",
                   {{"dh", out.number}, {"kdrq", b.date}, {"hymc", b.memberName}, {"ckmc", b.warehouse},
                    {"ysje", money(out.total)}, {"ssje", money(b.charged)}, {"yhje", money(discount)},
                    {"xj", money(b.parts.cash)}, {"czk", money(b.parts.storedValue)}, {"wx", money(b.parts.weChat)},
                    {"zfb", money(b.parts.alipay)}, {"xyk", money(b.parts.creditCard)},
                    {"djq", money(b.parts.voucher)}, {"jbr", b.handler}, {"czy", b.operatorName}, {"bz", b.remark}});
            for (const Part& p : Parts) settle(b, out.number, p.kind, b.parts.*(p.amount));
        } else {
            // A return settles only in cash or back to the card; the other kinds in Parts are not
            // read for it.
            settle(b, out.number, "现金", -b.parts.cash);
            settle(b, out.number, "储值卡", -b.parts.storedValue);
        }

        // Only the cash part reaches the cash book, positive for a sale and negative for a return.
        if (b.parts.cash != Money()) {
            PostCashBookLine({b.date, out.number, QStringLiteral("现金"),
                              b.sale ? QStringLiteral("商品销售") : QStringLiteral("顾客退货"),
                              b.sale ? b.parts.cash : -b.parts.cash, b.handler, b.memberName, b.remark});
        }

        for (const basedata::DocumentLine& l : b.lines) moveGoods(b, l, sign);

        // Worked out again from what is posted: the preview is only a picture of it.
        if (b.points.onSale) {
            // No result counts as zero points. The sign is applied afterwards, so a return that
            // works out at 12 points books −12.
            const qint64 n = ComputeSalePoints(b.points, b.lines, b.charged).value_or(0);
            out.points = sign * n;
        }
        // The card moves opposite to the charge: a sale of 50 with 20 from the card passes −20 and
        // 50, its return 20 and −50. It needs out.points, so it must stay below the points step.
        out.card = members::BookCardSale(
            {b.card, b.sale ? -b.parts.storedValue : b.parts.storedValue, b.sale ? b.charged : -b.charged, out.points});

        // An empty number means no pending bill was taken up. Otherwise its lines and then its
        // header are deleted in the same transaction as the posting that replaces it.
        if (!b.pendingBillNo.isEmpty()) {
            c.exec("delete from [会员挂帐单明细] where [挂单号]=:gdh", {{"gdh", b.pendingBillNo}});
            c.exec("delete from [会员挂帐单] where [挂单号]=:gdh", {{"gdh", b.pendingBillNo}});
        }
        return out;
    });
}

} // namespace retail
