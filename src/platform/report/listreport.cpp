/*
 * Translates a ListLayout into the bands of a Report. Column widths are settled first, and the
 * header, detail and summary cells then step through the same widths with a running x, which keeps
 * them aligned. Nothing is laid out here: items hold names and columns, and the dataset's values
 * are read when the report is laid out.
 */
#include "platform/report/listreport.h"

#include "platform/db/dataset.h"

namespace report {

namespace {

QList<double> columnWidths(const ListLayout& l)
{
    double fixed = 0;
    int open = 0;
    for (const auto& c : l.columns) {
        if (c.width > 0) fixed += c.width;
        else ++open;
    }
    // Columns without a width split the remainder evenly: a 190 mm band with 100 mm fixed and two
    // open columns gives 45 mm each. When the fixed widths already fill the band the share is 0,
    // not negative.
    const double share = open ? std::max(0.0, l.page.bandWidth() - fixed) / open : 0;
    QList<double> out;
    for (const auto& c : l.columns) out << (c.width > 0 ? c.width : share);
    return out;
}

} // namespace

void buildList(Report& report, const ListLayout& l)
{
    report.setCaption(l.caption);
    report.setPage(l.page);
    report.setPrintIfEmpty(l.printIfEmpty);
    const QList<double> widths = columnWidths(l);
    const double h = l.rowHeight;

    Band& title = report.title(16.0);
    title.label(l.titleName, l.title).geometry(0, 1.5, 0, 8).acrossBand().align(Qt::AlignHCenter).font(16, true);
    // A width of 0 lets the layout measure the text, so the label fits whatever it is later set
    // to.
    if (!l.leftLabel.isEmpty()) title.label(l.leftLabel).geometry(0, 10.5, 0, 5);
    if (!l.rightLabel.isEmpty()) title.label(l.rightLabel).geometry(0, 10.5, 0, 5).acrossBand().align(Qt::AlignRight);

    Band& header = report.columnHeader(h);
    Band& detail = report.detail(h);
    double x = 0;
    for (int i = 0; i < l.columns.size(); ++i) {
        const ListColumn& c = l.columns[i];
        ReportItem& t = c.titleName.isEmpty() ? header.text(c.title) : header.label(c.titleName, c.title);
        t.geometry(x, 0, widths[i], h).boxed().align(Qt::AlignHCenter);
        // The number is the column's position, so a column with its own name still uses one up:
        // the third column is QRDBText3 even if the second is named.
        const QString name = c.fieldName.isEmpty() ? QStringLiteral("QRDBText%1").arg(i + 1) : c.fieldName;
        detail.field(name, c.column).geometry(x, 0, widths[i], h).boxed().mask(c.mask).align(c.align);
        x += widths[i];
    }

    bool anySummary = !l.countLabel.isEmpty() || !l.summaryCaption.isEmpty();
    for (const auto& c : l.columns) anySummary = anySummary || c.sum || !c.summary.isEmpty();
    if (!anySummary) return;

    // The extra 7 mm hold the count label below the framed row; unframed, label and sums share one
    // 7 mm row.
    Band& summary = report.summary(l.boxedSummary ? h + 7.0 : 7.0);
    double cellY = l.boxedSummary ? 0 : 1.0;
    x = 0;
    int first = 0;
    if (l.boxedSummary && !l.summaryCaption.isEmpty()) {
        // The caption takes the place of the cells it covers, so a sum set on a covered column is
        // not printed.
        const int span = std::clamp(l.summaryCaptionSpan, 1, int(l.columns.size()));
        double w = 0;
        for (int i = 0; i < span; ++i) w += widths[i];
        summary.text(l.summaryCaption).geometry(0, 0, w, h).boxed();
        x = w;
        first = span;
    }
    for (int i = first; i < l.columns.size(); ++i) {
        const ListColumn& c = l.columns[i];
        const QString name = QStringLiteral("sum%1").arg(i + 1);
        // In a framed row a column with neither sum nor text still gets an empty cell, which keeps
        // the frame unbroken. Unframed, such a column gets nothing and only x moves on.
        ReportItem* cell = nullptr;
        if (c.sum) cell = &summary.sum(name, c.column).prefix(c.summary).mask(c.mask).align(c.align);
        else if (!c.summary.isEmpty() || l.boxedSummary) cell = &summary.text(c.summary);
        if (cell) {
            // Unframed sums may run past their column: "库存合计：" is wider than most.
            cell->geometry(x, cellY, l.boxedSummary ? widths[i] : 0, l.boxedSummary ? h : 5);
            if (l.boxedSummary) cell->boxed();
        }
        x += widths[i];
    }
    if (!l.countLabel.isEmpty()) summary.label(l.countLabel).geometry(0, l.boxedSummary ? h + 1.0 : 1.0, 0, 5);

    if (l.pageNumbers) report.pageFooter(8.0).pageNumber().geometry(0, 2, 0, 5).acrossBand().align(Qt::AlignHCenter);
}

QString recordCountText(const db::Dataset* dataset)
{
    return QStringLiteral("记录数：") + QString::number(dataset ? dataset->recordCount() : 0);
}

} // namespace report
