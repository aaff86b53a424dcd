/*
 * Posts a purchase receipt by running the shared steps with sign 1 in one transaction, so that a
 * failure in one undoes the others. The number is drawn first because the later rows carry it.
 */
#include "purchasing/receipt.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace purchasing {

std::optional<PurchaseProblem> CheckPurchaseReceipt(const PurchaseReceipt& r)
{
    return CheckPurchaseDocument(r, r.lines, {QStringLiteral("收货仓库不能为空！"), true});
}

QString PostPurchaseReceipt(const PurchaseReceipt& r)
{
    return db::inTransaction(app::conn(), [&] {
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::PurchaseReceipt, r.date);
        InsertPurchaseLines(number, r.lines, 1);
        // Debt and discount are stored as the caller worked them out; nothing is recalculated
        // here.
        InsertPurchaseHeader({number, r.date, r.party, r.warehouse, r.handler, r.operatorName, r.originalNumber,
                              r.remark, r.due, r.paid, r.debt, r.discount, QStringLiteral("采购进货"),
                              QStringLiteral("进货支付"), QStringLiteral("进货单")});
        // Only the debt moves the payable; a discount is simply not owed.
        MoveSupplierPayable(r.party, r.debt);
        // Cash leaves, so the payment is booked negative; a purchase wholly on credit gets no cash
        // line.
        if (r.paid != Money()) {
            basedata::PostCashBookLine({r.date, number, QStringLiteral("现金"), QStringLiteral("采购进货"), -r.paid,
                                      r.handler, r.party, r.remark});
        }
        // Passing the date makes each goods take this line's price and day as its latest purchase.
        for (const basedata::DocumentLine& l : r.lines) PostPurchaseGoods(l, r.warehouse, 1, r.date);
        return number;
    });
}

} // namespace purchasing
