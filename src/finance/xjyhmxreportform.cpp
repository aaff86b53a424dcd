/*
 * Prints the lines of one account over a date range. The constructor fixes the columns and names
 * the labels; printLines fills those labels and attaches the dataset inside guardedPreview, so the
 * same form can print a different account or range next time.
 */
#include "finance/xjyhmxreportform.h"

#include "platform/report/format.h"

TxjyhmxreportForm* xjyhmxreportForm = nullptr;

TxjyhmxreportForm::TxjyhmxreportForm(QObject* parent)
    : app::ReportForm("xjyhmxreportForm", QStringLiteral("现金银行明细表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("现金银行明细表");
    // The two names chosen here are the keys printLines passes to setLabel, so a rename has to be
    // made in both places.
    l.leftLabel = "range";
    l.rightLabel = "account";
    l.columns = {{QStringLiteral("日期"), QStringLiteral("日期"), 22},
                 {QStringLiteral("单据号"), QStringLiteral("单据号"), 30},
                 {QStringLiteral("单据类型"), QStringLiteral("单据类型"), 28},
                 {QStringLiteral("金额"), QStringLiteral("金额"), 22, {}, Qt::AlignRight, QStringLiteral("金额合计："), true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 20},
                 {QStringLiteral("供货商/客户"), QStringLiteral("供货商/客户"), 30},
                 {QStringLiteral("备    注"), QStringLiteral("备注")}};
    buildList(l);
    // The print time stands at the summary's right, beside the count.
    QuickRep1->band(report::BandKind::Summary).label("time").geometry(0, 1.0, 0, 5).acrossBand().align(Qt::AlignRight);
}

TWolaPreview* TxjyhmxreportForm::printLines(db::Dataset* lines, const QString& account, const QString& from,
                                            const QString& to)
{
    return guardedPreview([&] {
        setLabel("range", QStringLiteral("统计日期：") + from + QStringLiteral(" 至 ") + to);
        setLabel("account", QStringLiteral("帐户名称：") + account);
        setLabel("time", report::printTimeText());
        // Counted from the same dataset that is printed below, which keeps the count in step with
        // the rows.
        setLabel("count", report::recordCountText(lines));
        setDataset(lines);
    });
}
