/*
 * Prints the income and expense summary, its entries, the operating statement and the balance
 * sheet. The constructors build fixed list layouts, and the print methods fill the labels and
 * attach the dataset within guardedPreview. Layout and print method are tied by label names and by
 * field names, which are plain texts, so a mismatch is not found by the compiler. The two lists
 * carry a sum and a record count, the two statements neither.
 */
#include "finance/statementreports.h"

#include "platform/report/format.h"

TfysrhzreportForm* fysrhzreportForm = nullptr;
TfysrmxreportForm* fysrmxreportForm = nullptr;
TjyqkreportForm* jyqkreportForm = nullptr;
TzcfzreportForm* zcfzreportForm = nullptr;

namespace {

// Shared by the amount columns of the four reports, so that 1234.5 prints as 1234.50.
const QString Mask = QStringLiteral("0.00");

// For 2024-01-01 and 2024-01-31 the text is 统计日期：2024-01-01 至 2024-01-31. The dates go in as
// given, without a check or a new format.
QString rangeText(const QString& from, const QString& to)
{
    return QStringLiteral("统计日期：") + from + QStringLiteral(" 至 ") + to;
}

} // namespace

TfysrhzreportForm::TfysrhzreportForm(QObject* parent)
    : app::ReportForm("fysrhzreportForm", QStringLiteral("费用及收入统计表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("费用及收入统计表");
    l.leftLabel = "range";
    l.columns = {{QStringLiteral("项目名称"), QStringLiteral("项目名称"), 50},
                 {QStringLiteral("总金额"), QStringLiteral("总金额"), 35, Mask, Qt::AlignRight, QStringLiteral("金额合计："), true},
                 {QStringLiteral("项目类型"), QStringLiteral("项目类型"), 30},
                 {QStringLiteral("附加说明"), QStringLiteral("附加说明")}};
    buildList(l);
}

TWolaPreview* TfysrhzreportForm::printSummary(db::Dataset* summary, const QString& from, const QString& to)
{
    // The lambda captures the parameters by reference, so it may run only while this call lasts
    // and must not be kept for later.
    return guardedPreview([&] {
        setLabel("range", rangeText(from, to));
        setLabel("time", report::printTimeText());
        setLabel("count", report::recordCountText(summary));
        setDataset(summary);
    });
}

TfysrmxreportForm::TfysrmxreportForm(QObject* parent)
    : app::ReportForm("fysrmxreportForm", QStringLiteral("费用及收入明细表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("费用及收入明细表");
    l.leftLabel = "range";
    // The second text of a column is the field name and has to match the dataset exactly. The
    // blanks in 备    注 belong to the heading alone; the field is 备注.
    l.columns = {{QStringLiteral("日期"), QStringLiteral("日期"), 25},
                 {QStringLiteral("金额"), QStringLiteral("金额"), 35, Mask, Qt::AlignRight, QStringLiteral("金额合计："), true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 25},
                 {QStringLiteral("操作员"), QStringLiteral("操作员"), 25},
                 {QStringLiteral("备    注"), QStringLiteral("备注")}};
    buildList(l);
}

TWolaPreview* TfysrmxreportForm::printEntries(db::Dataset* entries, const QString& item, const QString& from,
                                              const QString& to)
{
    return guardedPreview([&] {
        // Puts the item into the heading: for 房租 it reads 费用及收入明细表（房租）.
        setLabel("QRLabel1", QStringLiteral("费用及收入明细表（") + item + QStringLiteral("）"));
        setLabel("range", rangeText(from, to));
        setLabel("time", report::printTimeText());
        setLabel("count", report::recordCountText(entries));
        setDataset(entries);
    });
}

TjyqkreportForm::TjyqkreportForm(QObject* parent)
    : app::ReportForm("jyqkreportForm", QStringLiteral("经营情况表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("经营情况表");
    l.leftLabel = "range";
    // A statement has a fixed order of headings and detail lines, so a record count would say
    // nothing. With the name cleared, printStatement sets no "count" label either.
    l.countLabel.clear();
    // The amount columns have no sum text: the rows already hold group totals next to their parts,
    // and adding them would count amounts twice.
    l.columns = {{QStringLiteral("科目名称"), QStringLiteral("科目名称"), 70},
                 {QStringLiteral("发生金额"), QStringLiteral("发生金额"), 55, Mask, Qt::AlignRight},
                 {QStringLiteral("累计金额"), QStringLiteral("累计金额"), 0, Mask, Qt::AlignRight}};
    buildList(l);
}

TWolaPreview* TjyqkreportForm::printStatement(db::Dataset* statement, const QString& from, const QString& to)
{
    return guardedPreview([&] {
        setLabel("range", rangeText(from, to));
        setLabel("time", report::printTimeText());
        setDataset(statement);
    });
}

TzcfzreportForm::TzcfzreportForm(QObject* parent)
    : app::ReportForm("zcfzreportForm", QStringLiteral("资产负债表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("资产负债表");
    l.leftLabel = "day";
    // Cleared as in the operating statement, and printSheet likewise leaves "count" alone.
    l.countLabel.clear();
    l.columns = {{QStringLiteral("科目名称"), QStringLiteral("科目名称"), 95},
                 {QStringLiteral("期末金额"), QStringLiteral("期末金额"), 0, Mask, Qt::AlignRight}};
    buildList(l);
}

TWolaPreview* TzcfzreportForm::printSheet(db::Dataset* sheet, const QString& day)
{
    return guardedPreview([&] {
        // One day instead of a range, since a balance sheet shows a state and not a period.
        setLabel("day", QStringLiteral("资产负债日：") + day);
        setLabel("time", report::printTimeText());
        setDataset(sheet);
    });
}
