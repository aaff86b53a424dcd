/*
 * Works out document numbers by reading the highest one stored for a kind and date and adding one.
 * The table of sources says where to look for a kind, and nextNumber does the counting for both
 * the preview and the draw. A preview reserves nothing, so two windows can show the same number;
 * the draw insists on an open transaction and registers the number where the kind has a table for
 * it.
 */
#include "basedata/numbering.h"

#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/db/connection.h"

#include <stdexcept>

namespace basedata {

const QList<NumberSource>& numberSources()
{
    using K = DocumentKind;
    static const QList<NumberSource> sources = {
        {K::PurchaseReceipt, "CJ", "进货单号", "单据号", "开单日期", "kdrq", true},
        {K::PurchaseReturn, "CT", "退货单号", "单据号", "开单日期", "kdrq", true},
        {K::SupplierPayment, "GF", "供货商付款单号", "单据号", "开单日期", "kdrq", true},
        {K::Sale, "XS", "销售单号", "单据号", "开单日期", "kdrq", true},
        {K::SaleReturn, "XT", "销售退货单号", "单据号", "开单日期", "kdrq", true},
        {K::PendingBill, "GZ", "会员挂帐单", "挂单号", "挂单日期", "gdrq", false},
        {K::Transfer, "DB", "调拨单", "调拨单号", "调拨日期", "dbrq", false},
        {K::Split, "CF", "拆分单", "拆分单号", "拆分日期", "cfrq", false},
        {K::Bundle, "KB", "捆绑单", "捆绑单号", "捆绑日期", "kbrq", false},
        {K::Loss, "BS", "报损单", "报损单号", "报损日期", "bsrq", false},
        {K::Overflow, "BY", "报溢单", "报溢单号", "报溢日期", "byrq", false},
        {K::Stocktaking, "PD", "盘点单", "盘点单号", "盘点时间", "pdsj", false},
    };
    return sources;
}

// Throws std::logic_error for a kind without a row in the table above, so a new kind needs its row
// there.
const NumberSource& numberSource(DocumentKind kind)
{
    for (const NumberSource& s : numberSources())
        if (s.kind == kind) return s;
    throw std::logic_error("unknown document kind");
}

QString numbersUsedUpText()
{
    return QStringLiteral("该日期的单据号已用完（每天最多%1张），不能再保存单据！").arg(MaxDailyCounter);
}

namespace {

db::Connection& connection()
{
    return *vekoralDMForm->mainADOC;
}

QString nextNumber(db::Connection& conn, const NumberSource& s, const QDate& date)
{
    if (!date.isValid()) throw std::invalid_argument("a document number needs a document date");
    const QString stem = s.prefix + dates::yymmdd(date);
    // Every number of one kind and date shares the stem and has four counter
    // digits, so the text maximum carries the highest counter.
    const QVariant highest =
        conn.scalar(QStringLiteral("select max([%1]) from [%2] where [%3]=:%4")
                        .arg(s.numberColumn, s.table, s.dateColumn, s.dateParam),
                    {{s.dateParam, date}});
    // The prefix takes two characters and the date six, so the counter starts at index 8. A
    // highest number ending in 0041 gives 42, written 0042; with none for the date the text is
    // empty, reads as 0 and gives 0001.
    const QString counterText = highest.isNull() ? QString() : highest.toString().mid(8, 4);
    const int next = counterText.toInt() + 1;
    // A fifth digit would sort below "9999" and be issued again and again.
    if (next > MaxDailyCounter) throw DocumentNumberError(numbersUsedUpText());
    return stem + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

} // namespace

QString NextDocumentNumber(DocumentKind kind, const QDate& date)
{
    return nextNumber(connection(), numberSource(kind), date);
}

QString DrawDocumentNumber(DocumentKind kind, const QDate& date)
{
    db::Connection& conn = connection();
    // Outside a transaction the number row would be stored even if the save then failed.
    if (conn.transactionDepth() == 0)
        throw std::logic_error("DrawDocumentNumber must run inside the save's transaction");
    const NumberSource& s = numberSource(kind);
    const QString number = nextNumber(conn, s, date);
    // For the other kinds nothing is stored here, and a second draw before the header row is
    // inserted would give the same number.
    if (s.numberTable) {
        conn.exec(QStringLiteral("insert into [%1] ([%2],[%3]) values(:%4,:djh)")
                      .arg(s.table, s.dateColumn, s.numberColumn, s.dateParam),
                  {{s.dateParam, date}, {"djh", number}});
    }
    return number;
}

QString ComingDocumentNumber(DocumentKind kind, const QDate& date)
{
    // Catches only the used-up counter; an invalid date or another database error still reaches
    // the caller.
    try {
        return NextDocumentNumber(kind, date);
    } catch (const DocumentNumberError&) {
        return QStringLiteral("该日单据号已用完");
    }
}

QString DocumentNumberCaption(DocumentKind kind, const QDate& date)
{
    return QStringLiteral("单号：") + ComingDocumentNumber(kind, date);
}

} // namespace basedata
