/*
 * Turns the purchase windows' choices into filter conditions and judges or captions document
 * numbers. The functions keep no state: each builds its result from its arguments alone, and text
 * that is blank after trimming adds no condition.
 */
#include "statistics/purchasestats.h"

namespace statistics {

db::Filter salesmanFilter(const QString& column, const QString& name)
{
    db::Filter f(db::Filter::Join::And);
    const QString n = name.trimmed();
    if (!n.isEmpty()) f.equals(column, n);
    return f;
}

QString purchaseDocumentCaption(const QString& number, const QString& salesman, const QString& supplier)
{
    // The gaps stay when a part is empty: without a salesman, four blanks stand between number and
    // supplier.
    const QString gap = QStringLiteral("  ");
    return number + gap + salesman + gap + supplier;
}

bool isPurchaseDocument(const QString& number)
{
    // The comparison is case-sensitive, so "CJ01" passes while "cj01" and an empty number do not.
    return number.startsWith(QLatin1String("CJ")) || number.startsWith(QLatin1String("CT"));
}

db::Filter purchaseFilter(const PurchaseCriteria& c, PurchaseList list)
{
    const bool docs = list == PurchaseList::Documents;
    db::Filter f(db::Filter::Join::And);
    const QString supplier = c.supplier.trimmed();
    if (!supplier.isEmpty()) f.contains(QStringLiteral("供货商"), supplier);
    const QString warehouse = c.warehouse.trimmed();
    if (!warehouse.isEmpty()) f.equals(QStringLiteral("仓库"), warehouse);
    const QString salesman = c.salesman.trimmed();
    if (!salesman.isEmpty()) f.equals(docs ? QStringLiteral("业务员") : QStringLiteral("经办人"), salesman);
    const QString kind = QStringLiteral("业务类型");
    // For the lines, zero counts as a receipt: quantities 5 and 0 pass Receipts, and -3 passes
    // Returns, so no quantity falls under both.
    switch (c.kind) {
    case PurchaseKind::All: break;
    case PurchaseKind::Receipts:
        if (docs) f.equals(kind, QStringLiteral("采购进货"));
        else f.compare(QStringLiteral("数量"), db::Filter::Compare::GreaterOrEqual, 0);
        break;
    case PurchaseKind::Returns:
        if (docs) f.equals(kind, QStringLiteral("采购退货"));
        else f.compare(QStringLiteral("数量"), db::Filter::Compare::Less, 0);
        break;
    case PurchaseKind::Payments:
        // A payment's kind, which the documents never hold; and a goods no line has.
        if (docs) f.equals(kind, QStringLiteral("现金"));
        else f.equals(QStringLiteral("商品编号"), QStringLiteral("XXXYYYZZZ"));
        break;
    }
    return f;
}

} // namespace statistics
