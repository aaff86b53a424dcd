/*
 * Collects what a printed purchase document needs from the database: header texts, amounts in
 * capitals, the debt or discount note, the supplier's contact and the opened lines. The queries
 * belong to the data module and are shared, so the header and contact queries are closed once
 * their values are copied, while the lines stay open for the caller. The document kind decides
 * both the sign of the amounts and which lines query is used.
 */
#include "purchasing/documentprint.h"

#include "app/vekoraldmform.h"
#include "platform/report/capitals.h"
#include "platform/report/format.h"

namespace purchasing {

PurchaseDocumentKind PurchaseDocumentKindOf(const QString& number)
{
    // Case is ignored, so "ct001" also counts as a return; an empty number counts as a receipt.
    return number.startsWith(QStringLiteral("CT"), Qt::CaseInsensitive) ? PurchaseDocumentKind::Return
                                                                        : PurchaseDocumentKind::Receipt;
}

SupplierContact FindSupplierContact(const QString& supplier)
{
    db::Dataset* q = vekoralDMForm->ADOQ_change;
    q->openSql("select [联系电话],[联系地址] from [供货商] where [供货商名称]=:ghsmc", {{"ghsmc", supplier}});
    SupplierContact contact;
    // Takes the first row if several suppliers share the name, and copies the texts before the
    // query is closed.
    if (!q->isEmpty()) contact = {q->field("联系电话").asString(), q->field("联系地址").asString()};
    q->close();
    return contact;
}

QString DebtOrDiscountNote(Money debt, Money discount)
{
    auto note = [](const QString& caption, Money amount) {
        return caption + report::formatNumber(amount, QStringLiteral("0.0000")) + QStringLiteral("元");
    };
    // Debt wins: with a debt of 12.5 and a discount of 3 only 此单欠款金额：12.5000元 is returned. The
    // test is for not zero, so a negative amount also gives a note.
    if (debt != Money()) return note(QStringLiteral("此单欠款金额："), debt);
    if (discount != Money()) return note(QStringLiteral("此单优惠金额："), discount);
    return {};
}

PurchaseDocumentPrint ReadPurchaseDocument(const QString& number, PurchaseDocumentKind kind)
{
    PurchaseDocumentPrint d;
    d.kind = kind;
    d.shop = app::readShopInformation().value_or(app::ShopInformation{});

    db::Dataset* h = vekoralDMForm->ADOQ_djhzdjh;
    // Closed first so that the new number takes effect; an open query would still hold the rows of
    // the previous document.
    h->close();
    h->setParam("djh", number);
    h->open();
    if (!h->isEmpty()) {
        // A return stores its amounts negative; the print shows them as given back.
        const auto amount = [h, kind](const char* column) {
            // For a return, a stored -100 becomes 100 before it reaches the note or the capitals;
            // a receipt's amount passes unchanged.
            const Money stored = h->field(QString::fromUtf8(column)).asMoney();
            return kind == PurchaseDocumentKind::Return ? -stored : stored;
        };
        d.number = number;
        d.warehouse = h->field("仓库名称").asString();
        d.handler = h->field("经办人").asString();
        const QDate date = h->field("开单日期").asDate();
        // A value that cannot be read as a date is printed as its stored text.
        d.date = date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : h->field("开单日期").asString();
        d.supplier = h->field("客户名称").asString();
        d.note = DebtOrDiscountNote(amount("欠款金额"), amount("优惠金额"));
        d.dueInCapitals = report::MoneyInCapitals(amount("应付金额"));
        d.paidInCapitals = report::MoneyInCapitals(amount("实付金额"));
        d.operatorName = h->field("操作员").asString();
        d.remark = h->field("备注").asString();
    }
    h->close();
    // Without a header row the supplier is empty, so the lookup is skipped and the contact stays
    // blank.
    if (!d.supplier.isEmpty()) d.contact = FindSupplierContact(d.supplier);
    return d;
}

db::Dataset* OpenPurchaseDocumentLines(const QString& number, PurchaseDocumentKind kind)
{
    db::Dataset* lines = kind == PurchaseDocumentKind::Return ? vekoralDMForm->ADOQ_djmxdjh2 : vekoralDMForm->ADOQ_djmxdjh1;
    lines->close();
    lines->setParam("djh", number);
    lines->open();
    return lines;
}

} // namespace purchasing
