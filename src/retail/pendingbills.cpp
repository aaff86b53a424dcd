/*
 * Parks a member's sale as a header row plus one row per line, reads the lines back, and deletes
 * both again. The bill number drawn in ParkSale is the link: it is written to both tables,
 * returned to the caller, and is the key the other two functions take. Reading leaves the bill in
 * place, so removing it is a separate call.
 */
#include "retail/pendingbills.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace retail {

QString ParkSale(const PendingBill& bill)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    return db::inTransaction(conn, [&] {
        const QDate day = bill.parkedAt.date();
        // The day comes from parkedAt, not the clock, so number and 挂单日期 agree.
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::PendingBill, day);
        double quantity = 0;
        Money amount;
        for (const basedata::DocumentLine& l : bill.lines) {
            quantity += l.quantity;
            amount += l.amount;
        }
        // The total quantity is a sum of doubles, so it is rounded to 6 places: 0.1 + 0.2 is
        // stored as 0.3, not 0.30000000000000004.
        conn.exec("insert into [会员挂帐单] ([会员卡号],[会员姓名],[挂单日期],[挂单时间],[挂单号],[数量],[总金额],[操作员]) "
                  "values(:hykh,:hyxm,:gdrq,:gdsj,:gdh,:sl,:zje,:czy)",
                  {{"hykh", bill.card}, {"hyxm", bill.name}, {"gdrq", day}, {"gdsj", bill.parkedAt}, {"gdh", number},
                   {"sl", money::roundHalfEven(quantity, 6)}, {"zje", QVariant::fromValue(amount)},
                   {"czy", bill.operatorName}});
        for (const basedata::DocumentLine& l : bill.lines) {
            conn.exec("insert into [会员挂帐单明细] ([挂单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[数量],"
                      "[折扣率],[总金额]) values(:gdh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,:sl,:zkl,:zje)",
                      {{"gdh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"ggxh", l.model}, {"ys", l.colour},
                       {"dw", l.unit}, {"dj", QVariant::fromValue(l.price)}, {"sl", l.quantity}, {"zkl", l.discount},
                       {"zje", QVariant::fromValue(l.amount)}});
        }
        return number;
    });
}

QList<basedata::DocumentLine> PendingBillLines(const QString& number)
{
    // Insertion order is the lines' order; no line number is stored, so rowid has to supply it.
    db::Statement st(*vekoralDMForm->mainADOC,
                     "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],[总金额] "
                     "from [会员挂帐单明细] where [挂单号]=:gdh order by rowid",
                     {{"gdh", number}});
    QList<basedata::DocumentLine> out;
    auto money = [&](int i) { return st.value(i).isNull() ? Money() : Money::fromDouble(st.value(i).toDouble()); };
    while (st.step()) {
        basedata::DocumentLine l;
        // Numbered afresh from 1, as the list grows.
        l.number = int(out.size()) + 1;
        l.goodsNumber = st.value(0).toString();
        l.name = st.value(1).toString();
        l.unit = st.value(2).toString();
        l.model = st.value(3).toString();
        l.colour = st.value(4).toString();
        l.price = money(5);
        // A null discount reads as 1.0, a null price or amount as zero money.
        l.discount = st.value(6).isNull() ? 1.0 : st.value(6).toDouble();
        l.quantity = st.value(7).toDouble();
        l.amount = money(8);
        out.append(l);
    }
    return out;
}

void DeletePendingBill(const QString& number)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    db::inTransaction(conn, [&] {
        // Both deletes match by number; an unknown number deletes nothing.
        conn.exec("delete from [会员挂帐单明细] where [挂单号]=:gdh", {{"gdh", number}});
        conn.exec("delete from [会员挂帐单] where [挂单号]=:gdh", {{"gdh", number}});
    });
}

} // namespace retail
