/*
 * Checks and posts customer returns, and loads stored sales to be returned whole. A return arrives
 * with positive lines and amounts, and PostCustomerReturn turns the signs as it writes lines,
 * header, settlement, cash, card and stock in one transaction. ReadWholeSale works the other way
 * and builds a document from the stored rows. The two meet in the [退货] mark: posting sets it on
 * the original sale, and reading refuses a sale that carries it.
 */
#include "wholesale/customerreturn.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "members/cardbooking.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "wholesale/salesposting.h"

namespace wholesale {

// Stops at the first problem, so a return lacking both lines and customer reports only the lines.
// Where a box has to be filled in, the problem names it.
std::optional<SaleProblem> CheckCustomerReturn(const CustomerReturn& r)
{
    using Box = SaleProblem::Box;
    if (r.lines.isEmpty()) return SaleProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (r.party.isEmpty()) return SaleProblem{QStringLiteral("会员名称不能为空！"), Box::Customer};
    if (r.warehouse.isEmpty()) return SaleProblem{QStringLiteral("收货仓库不能为空！"), Box::Warehouse};
    if (r.handler.isEmpty()) return SaleProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    return std::nullopt;
}

QString PostCustomerReturn(const CustomerReturn& r)
{
    db::Connection& c = app::conn();
    return db::inTransaction(c, [&] {
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::SaleReturn, r.date);
        InsertSalesLines(number, r.lines, -1);
        // D = R − A: what is not paid back in cash goes onto the card, what is paid beyond A comes off it.
        const Money card = r.paid - r.due;
        // The return's own 原始单号 stays empty, also for a whole return: the sale carries the mark.
        InsertSalesHeader({number, r.date, r.partyNumber, r.party, r.warehouse, r.handler, r.operatorName, QString(),
                           r.remark, -r.due, -r.paid, card, Money(), QStringLiteral("销售退货"),
                           QStringLiteral("退货支出"), QStringLiteral("销售退货支出"), QStringLiteral("退货单")});
        // With due 100 and paid 80, card is 80 − 100 = −20. Header and settlement get −80 and −20,
        // while BookCardSale below gets the opposite sign, +20 onto the card, and −100 as spend.
        InsertSettlement(r.date, number, -r.paid, card);
        // Without cash there is no line in the cash book: due 100 and paid 0 puts the whole 100 on
        // the card.
        if (r.paid != Money()) {
            basedata::PostCashBookLine({r.date, number, QStringLiteral("现金"), QStringLiteral("顾客退货"), -r.paid,
                                      r.handler, r.party, r.remark});
        }
        // The sale's own figure taken back: nothing when the sale earned none
        // (points off, another rule, or a point costing 0 yuan).
        std::optional<qint64> points;
        // For the walk-in card points stays unset. For other cards the figure is worked out as for
        // a sale and then negated, so 10 becomes −10.
        if (r.partyNumber != members::WalkInCard) {
            points = DocumentPoints(r.lines, r.due);
            if (points) points = -*points;
        }
        members::BookCardSale({r.partyNumber, -card, -r.due, points});
        for (const basedata::DocumentLine& l : r.lines) PostSalesGoods(l, r.warehouse, -1);
        // Runs for a whole return only. Being in the same transaction, the mark and the return are
        // committed or rolled back together.
        if (!r.originalDocNo.isEmpty())
            c.exec("update [单据汇总] set [退货]=1 where [单据号]=:djh", {{"djh", r.originalDocNo}});
        return number;
    });
}

// The caller tells the outcomes apart by sale and refusal, of which at most one is filled.
WholeSaleRead ReadWholeSale(const QString& number)
{
    WholeSaleRead out;
    if (number.isEmpty()) return out;
    db::Connection& c = app::conn();
    WholeSale w;
    w.number = number;
    {
        // Values are read by position, so the select list and the indexes below have to change
        // together. The block ends this statement before the lines are queried.
        db::Statement st(c, "select [客户名称],[备注],[仓库名称],[经办人],[应付金额],[实付金额],[会员编号],[退货] "
                            "from [单据汇总] where [单据号]=:djh", {{"djh", number}});
        // A sale whose header is gone has nothing to return.
        if (!st.step()) return out;
        if (st.value(7).toInt() != 0) {
            out.refusal = QStringLiteral("该单据已经进行过整单退货，不能重复退货！");
            return out;
        }
        w.customer = st.value(0).toString();
        w.remark = st.value(1).toString();
        w.warehouse = st.value(2).toString();
        w.handler = st.value(3).toString();
        w.due = Money::fromDouble(st.value(4).toDouble());
        w.paid = Money::fromDouble(st.value(5).toDouble());
        w.card = st.value(6).toString();
    }
    db::Statement st(c, "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],[总金额] "
                        "from [单据明细] where [单据号]=:djh order by rowid", {{"djh", number}});
    while (st.step()) {
        basedata::DocumentLine l;
        // Counts from the lines read so far: the first finds a size of 0 and gets 1.
        l.number = int(w.lines.size()) + 1;
        l.goodsNumber = st.value(0).toString();
        l.name = st.value(1).toString();
        l.unit = st.value(2).toString();
        l.model = st.value(3).toString();
        l.colour = st.value(4).toString();
        l.price = Money::fromDouble(st.value(5).toDouble());
        l.discount = st.value(6).toDouble();
        l.quantity = st.value(7).toDouble();
        l.amount = Money::fromDouble(st.value(8).toDouble());
        w.lines.append(l);
    }
    // Filled only after the last line has been read. A header without lines still gives a sale,
    // with an empty list.
    out.sale = w;
    return out;
}

} // namespace wholesale
