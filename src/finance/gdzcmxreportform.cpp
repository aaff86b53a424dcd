/*
 * Prints the fixed-asset list as a table with one summed amount column. The constructor lays out
 * the columns and names the labels, and printAssets fills those same labels and attaches the
 * dataset for the preview, so a label name changed in one place must change in the other.
 */
#include "finance/gdzcmxreportform.h"

#include "platform/report/format.h"

TgdzcmxreportForm* gdzcmxreportForm = nullptr;

TgdzcmxreportForm::TgdzcmxreportForm(QObject* parent)
    : app::ReportForm("gdzcmxreportForm", QStringLiteral("固定资产明细表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("固定资产明细表");
    l.leftLabel = "range";
    l.rightLabel = "figures";
    // A column gives its heading first and the dataset field second: the heading 日期 prints the
    // field 发生日期.
    l.columns = {{QStringLiteral("日期"), QStringLiteral("发生日期"), 25},
                 {QStringLiteral("类型"), QStringLiteral("类型"), 25},
                 {QStringLiteral("金额"), QStringLiteral("金额"), 30, {}, Qt::AlignRight, QStringLiteral("金额合计："), true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 25},
                 {QStringLiteral("附加说明"), QStringLiteral("附加说明")}};
    buildList(l);
    QuickRep1->band(report::BandKind::Summary).label("time").geometry(0, 1.0, 0, 5).acrossBand().align(Qt::AlignRight);
}

TWolaPreview* TgdzcmxreportForm::printAssets(db::Dataset* assets, const QString& from, const QString& to,
                                             const QString& figures)
{
    return guardedPreview([&] {
        // "range" and "figures" are the names given to leftLabel and rightLabel in the
        // constructor.
        setLabel("range", QStringLiteral("统计日期：") + from + QStringLiteral(" 至 ") + to);
        setLabel("figures", figures + QStringLiteral("    "));
        setLabel("time", report::printTimeText());
        setLabel("count", report::recordCountText(assets));
        setDataset(assets);
    });
}
