/*
 * Prints the parties with the amounts owed in each direction. The constructor builds the three
 * columns once, and printPayables sets the time and count before attaching the dataset.
 */
#include "finance/ysyfhzreportform.h"

#include "platform/report/format.h"

TysyfhzreportForm* ysyfhzreportForm = nullptr;

TysyfhzreportForm::TysyfhzreportForm(QObject* parent)
    : app::ReportForm("ysyfhzreportForm", QStringLiteral("应收应付汇总表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("应收应付汇总表");
    // The party column states no width, while the amount columns take 50 each and are summed
    // without a caption.
    l.columns = {{QStringLiteral("往来单位"), QStringLiteral("往来单位")},
                 {QStringLiteral("我方应收金额"), QStringLiteral("我方应收金额"), 50, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("我方应付金额"), QStringLiteral("我方应付金额"), 50, {}, Qt::AlignRight, {}, true}};
    buildList(l);
}

TWolaPreview* TysyfhzreportForm::printPayables(db::Dataset* payables)
{
    return guardedPreview([&] {
        // This print's time stands without the blanks the others keep after it.
        setLabel("time", report::printTimeText().trimmed());
        setLabel("count", report::recordCountText(payables));
        setDataset(payables);
    });
}
