/*
 * Prints the documents of one party over a date range, with sums under the two amount columns. The
 * layout is built once in the constructor; printDocuments supplies what differs between prints,
 * namely the heading, range, time, count and dataset.
 */
#include "finance/ysyfmxreportform.h"

#include "platform/report/format.h"

TysyfmxreportForm* ysyfmxreportForm = nullptr;

TysyfmxreportForm::TysyfmxreportForm(QObject* parent)
    : app::ReportForm("ysyfmxreportForm", QStringLiteral("应收应付明细表"), parent)
{
    // Stands in the summary of the columns that have no sum; the amount columns pass an empty text
    // and true instead.
    const QString dashes = QStringLiteral("--------");
    report::ListLayout l;
    l.title = QStringLiteral("应收应付明细表");
    l.leftLabel = "range";
    l.boxedSummary = true;
    l.columns = {{QStringLiteral("日期"), QStringLiteral("日期"), 22, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("单号"), QStringLiteral("单号"), 30, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("内容摘要"), QStringLiteral("内容摘要"), 26, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("应付金额"), QStringLiteral("应付金额"), 22, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("实付金额"), QStringLiteral("实付金额"), 22, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("操作员"), QStringLiteral("操作员"), 18, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 18, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("备    注"), QStringLiteral("备注"), 0, {}, Qt::AlignLeft, dashes}};
    buildList(l);
}

TWolaPreview* TysyfmxreportForm::printDocuments(db::Dataset* documents, const QString& party, const QString& from,
                                                const QString& to)
{
    return guardedPreview([&] {
        // Puts the party in full-width brackets after the title, so a party 甲 gives 应收应付明细表（甲）. It
        // has to be set at each print, as the form keeps the previous party's text.
        setLabel("QRLabel1", QStringLiteral("应收应付明细表（") + party + QStringLiteral("）"));
        setLabel("range", QStringLiteral("统计日期：") + from + QStringLiteral(" 至 ") + to);
        setLabel("time", report::printTimeText());
        setLabel("count", report::recordCountText(documents));
        setDataset(documents);
    });
}
