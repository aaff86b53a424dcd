/*
 * Collects what the print of a sales document shows. ReadSalesDocument() takes the header, then
 * the member's figures and the card payment, and returns them as finished text;
 * OpenSalesDocumentLines() hands over the lines as an open dataset. Both use the data module's
 * shared datasets, so each read closes the dataset, sets its parameter and opens it again,
 * dropping the rows it held before.
 */
#include "wholesale/salesprint.h"

#include "app/vekoraldmform.h"
#include "members/cardbooking.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"

namespace wholesale {

SalesDocumentKind SalesDocumentKindOf(const QString& number)
{
    // Any number without this prefix counts as a sale, an empty one too.
    return number.startsWith(QStringLiteral("XT"), Qt::CaseInsensitive) ? SalesDocumentKind::Return
                                                                        : SalesDocumentKind::Sale;
}

MemberFigures ReadMemberFigures(const QString& card)
{
    MemberFigures f;
    // The walk-in card's spend belongs to no one to print.
    if (card == members::WalkInCard) return f;
    db::Dataset* row = vekoralDMForm->ADOQ_hykhxx;
    row->close();
    row->setParam("hykh", card);
    row->open();
    // A card without a row leaves the figures as constructed, and the document can still be
    // printed.
    if (!row->isEmpty()) {
        f.spend = row->field("累计消费").asString();
        f.balance = row->field("卡内金额").asString();
        f.points = row->field("会员积分").asString();
        f.phone = row->field("联系电话").asString();
        f.address = row->field("联系地址").asString();
    }
    row->close();
    return f;
}

QString AmountText(Money amount)
{
    return report::formatNumber(amount, QStringLiteral("0.00")) + QStringLiteral("元");
}

SalesDocumentPrint ReadSalesDocument(const QString& number, SalesDocumentKind kind)
{
    SalesDocumentPrint d;
    d.kind = kind;
    // Unreadable shop information is replaced by an empty one rather than stopping the print.
    d.shop = app::readShopInformation().value_or(app::ShopInformation{});

    const bool isReturn = kind == SalesDocumentKind::Return;
    db::Dataset* h = vekoralDMForm->ADOQ_djhzdjh;
    h->close();
    h->setParam("djh", number);
    h->open();
    const bool found = !h->isEmpty();
    Money debt;
    if (found) {
        // A return stores its amounts negative; the print shows them as given back.
        const auto amount = [h, isReturn](const char* column) {
            const Money stored = h->field(QString::fromUtf8(column)).asMoney();
            // A stored −80.00 of a return becomes 80.00; a sale's amount passes unchanged.
            return isReturn ? -stored : stored;
        };
        d.number = h->field("单据号").asString();
        d.warehouse = h->field("仓库名称").asString();
        d.handler = h->field("经办人").asString();
        const QDate date = h->field("开单日期").asDate();
        // A date that cannot be read as one is shown as the text stored.
        d.date = date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : h->field("开单日期").asString();
        d.card = h->field("会员编号").asString();
        d.customer = h->field("客户名称").asString();
        d.due = AmountText(amount("应付金额"));
        d.paid = AmountText(amount("实付金额"));
        debt = amount("欠款金额");
        d.operatorName = h->field("操作员").asString();
        d.remark = h->field("备注").asString();
    }
    h->close();
    // Without a header only the kind and the shop are filled, so the number stays empty.
    if (!found) return d;

    d.member = ReadMemberFigures(d.card);
    if (isReturn) {
        // Already turned by amount(): a stored debt of −50.00 prints as 50.00元 given back to the
        // card.
        d.cardPaid = AmountText(debt);
    } else {
        // A sale stores no debt: what the card paid is in its sales record.
        const QVariant card = app::conn().scalar("select [储值卡] from [销售单据] where [单号]=:dh",
                                            {{"dh", number}});
        // A sale without a sales record shows a card payment of zero.
        d.cardPaid = AmountText(card.isValid() ? Money::fromDouble(card.toDouble()) : Money());
    }
    return d;
}

db::Dataset* OpenSalesDocumentLines(const QString& number, SalesDocumentKind kind)
{
    // Sales and returns have a dataset each. The one returned stays open and belongs to the data
    // module; the next call for the same kind replaces its rows.
    db::Dataset* lines = kind == SalesDocumentKind::Return ? vekoralDMForm->ADOQ_djmxdjh2 : vekoralDMForm->ADOQ_djmxdjh1;
    lines->close();
    lines->setParam("djh", number);
    lines->open();
    return lines;
}

} // namespace wholesale
