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
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::PendingBill, day);
        double quantity = 0;
        Money amount;
        for (const basedata::DocumentLine& l : bill.lines) {
            quantity += l.quantity;
            amount += l.amount;
        }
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

} // namespace retail
