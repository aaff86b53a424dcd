/*
 * Posts a return to the supplier, and reads a saved receipt from which a whole return can start.
 * The two meet in the receipt's 退货 mark: posting sets it when originalDocNo is given, and reading
 * refuses a receipt that carries it. Quantities and amounts stay positive until posting, which
 * negates them for the tables.
 */
#include "purchasing/purchasereturn.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace purchasing {

// The false lets a negative refund through, which a receipt would refuse.
std::optional<PurchaseProblem> CheckPurchaseReturn(const PurchaseReturn& r)
{
    return CheckPurchaseDocument(r, r.lines, {QStringLiteral("出货仓库不能为空！"), false});
}

QString PostPurchaseReturn(const PurchaseReturn& r)
{
    db::Connection& c = app::conn();
    return db::inTransaction(c, [&] {
        // Drawn first because the lines, the header and the cash book all carry it, and inside the
        // transaction with them.
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::PurchaseReturn, r.date);
        InsertPurchaseLines(number, r.lines, -1);
        // What is not refunded the supplier still owes back: the payable moves by R − A.
        const Money owed = r.paid - r.due;
        // With 100 returned and 60 refunded, the row holds due −100, paid −60 and debt −40, and
        // the payable drops by 40.
        InsertPurchaseHeader({number, r.date, r.party, r.warehouse, r.handler, r.operatorName, QString(), r.remark,
                              -r.due, -r.paid, owed, Money(), QStringLiteral("采购退货"), QStringLiteral("退货返还"),
                              QStringLiteral("退货单")});
        MoveSupplierPayable(r.party, owed);
        // The refund is cash coming in, so it is booked positive, where a receipt books its
        // payment negative. Without a refund there is no cash line.
        if (r.paid != Money()) {
            basedata::PostCashBookLine({r.date, number, QStringLiteral("现金"), QStringLiteral("采购退货"), r.paid,
                                      r.handler, r.party, r.remark});
        }
        for (const basedata::DocumentLine& l : r.lines) PostPurchaseGoods(l, r.warehouse, -1, std::nullopt);
        if (!r.originalDocNo.isEmpty())
            c.exec("update [单据汇总] set [退货]=1 where [单据号]=:djh", {{"djh", r.originalDocNo}});
        return number;
    });
}

double HeldStock(const QString& goodsNumber, const QString& warehouse)
{
    return app::conn()
        .scalar("select [数量] from [商品库存] where [商品编号]=:spbh and [收货仓库]=:shck",
                {{"spbh", goodsNumber}, {"shck", warehouse}})
        .toDouble();
}

// Three outcomes: a receipt, a refusal text, or neither when the number is empty or unknown. The
// caller has to tell the last two apart.
WholeReturnRead ReadWholeReturn(const QString& number)
{
    WholeReturnRead out;
    if (number.isEmpty()) return out;
    db::Connection& c = app::conn();
    WholeReturn w;
    w.number = number;
    {
        db::Statement st(c, "select [客户名称],[仓库名称],[经办人],[应付金额],[实付金额],[备注],[退货] "
                            "from [单据汇总] where [单据号]=:djh", {{"djh", number}});
        // A receipt whose header is gone has nothing to return.
        if (!st.step()) return out;
        if (st.value(6).toInt() != 0) {
            out.refusal = QStringLiteral("该单据已经进行过整单退货，不能重复退货！");
            return out;
        }
        w.supplier = st.value(0).toString();
        w.warehouse = st.value(1).toString();
        w.handler = st.value(2).toString();
        w.due = Money::fromDouble(st.value(3).toDouble());
        w.paid = Money::fromDouble(st.value(4).toDouble());
        w.remark = st.value(5).toString();
    }
    // The rowid order brings the lines back as they were inserted, and the numbering from 1
    // follows it.
    db::Statement st(c, "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[数量],[总金额] "
                        "from [单据明细] where [单据号]=:djh order by rowid", {{"djh", number}});
    while (st.step()) {
        basedata::DocumentLine l;
        l.number = int(w.lines.size()) + 1;
        l.goodsNumber = st.value(0).toString();
        l.name = st.value(1).toString();
        l.unit = st.value(2).toString();
        l.model = st.value(3).toString();
        l.colour = st.value(4).toString();
        l.price = Money::fromDouble(st.value(5).toDouble());
        l.quantity = st.value(6).toDouble();
        l.amount = Money::fromDouble(st.value(7).toDouble());
        w.lines.append(l);
    }
    // Set only here, so the early returns above leave the receipt empty.
    out.receipt = w;
    return out;
}

} // namespace purchasing
