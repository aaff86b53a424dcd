/*
 * Builds printable reports and fills them for the preview. ReportForm serves list reports;
 * DocumentReportForm lays out an A4 document with header, line table and totals from a list of
 * columns. The layout is made once in the constructor with named labels and fields, and filling
 * later finds them by those names, so a name changed in one place must change in the other.
 * Printing runs the filling inside guardedPreview.
 */
#include "app/reportform.h"

#include "app/wolapreview.h"
#include "platform/report/fonts.h"
#include "platform/ui/messages.h"

namespace app {

ReportForm::ReportForm(const QString& objectName, const QString& caption, QObject* parent)
    : QObject(parent)
    , QuickRep1(&mReport)
{
    setObjectName(objectName);
    mReport.setCaption(caption);
}

// Shows the report as it stands; labels and dataset must have been filled before.
TWolaPreview* ReportForm::preview()
{
    return ShowReportPreview(*QuickRep1);
}

TWolaPreview* ReportForm::previewList(const QString& countLabel, db::Dataset* list, const QString& from,
                                      const QString& to)
{
    return guardedPreview([&] {
        setLabel(QStringLiteral("QRLabel2"), QStringLiteral("查询日期：") + from + QStringLiteral("至") + to);
        setLabel(QStringLiteral("QRLabel3"), report::printTimeText());
        setLabel(countLabel, report::recordCountText(list));
        setDataset(list);
    });
}

// The layout is taken by value because a missing caption is filled in with the report's own.
void ReportForm::buildList(report::ListLayout layout)
{
    if (layout.caption.isEmpty()) layout.caption = mReport.caption();
    report::buildList(mReport, layout);
}

void ReportForm::emptyLabels()
{
    using report::BandKind;
    for (BandKind kind : {BandKind::PageHeader, BandKind::Title, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::Summary, BandKind::PageFooter}) {
        // Bands the report does not have are skipped, and items other than labels keep their text.
        if (!mReport.hasBand(kind)) continue;
        for (report::ReportItem& item : mReport.band(kind).items())
            if (item.kind() == report::ReportItem::Kind::Label) item.setText({});
    }
}

namespace {

// The constructor and bindLines both build field names here, so the two agree.
QString fieldName(int field) { return QStringLiteral("QRDBText%1").arg(field); }

} // namespace

// Needs at least two columns, as the first two share one cell in the totals row. The list is moved
// into mColumns, so the body reads that and not the parameter.
DocumentReportForm::DocumentReportForm(const QString& objectName, const QString& caption, QList<LineColumn> columns,
                                       const QString& noParty, QObject* parent)
    : ReportForm(objectName, caption, parent)
    , mColumns(std::move(columns))
    , mNoParty(noParty)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    r.setPrintIfEmpty(true);
    // Taken after setPage, since the width follows from the page.
    const double width = r.page().bandWidth();

    report::Band& title = r.title(31.8);
    title.label("QRLabel1", caption).geometry(0, 0, 0, 7.5).acrossBand().align(Qt::AlignHCenter).font(16, true);
    // Half of the space left over goes before the line, which centres it: a width of 190 would
    // start it at 74.35.
    title.hline((width - 41.3) / 2, 7.6, 41.3);
    title.hline((width - 38.1) / 2, 8.4, 38.1);
    captioned(title, 143.9, 7.9 - TextInRow, QStringLiteral("单    号："), "QRLabel23", 30);
    captioned(title, 0, 13.2 - TextInRow, QStringLiteral("仓库名称："), "QRLabel24", 62);
    captioned(title, 80.4, 13.2 - TextInRow, QStringLiteral("经办人："), "QRLabel25", 50);
    captioned(title, 143.9, 13.2 - TextInRow, QStringLiteral("开单日期："), "QRLabel26", 30);

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    double linesWidth = 0;
    for (const LineColumn& c : mColumns) {
        // Headers and fields take their widths from the same column, which keeps captions above
        // their values. The running sum is the table's full width, needed for the remark box.
        linesWidth += c.width;
        const QString column = QString::fromUtf8(c.caption);
        headers.append({c.width, column});
        fields.append({fieldName(c.field), column, c.width});
    }
    r.columnHeader(RowHeight).textRow(0, RowHeight, headers);
    r.detail(RowHeight).fieldRow(0, RowHeight, fields);

    report::Band& summary = r.summary(34.9);
    const double goods = mColumns[0].width + mColumns[1].width;
    QList<report::TextCell> texts = {{goods, QStringLiteral("汇总合计")}};
    double x = 0;
    int sums = 0;
    // Columns with a text in `total` are collected, and a column without one first writes the
    // collected cells and then places its sum. With 60 for the goods cell, a summed column of 15,
    // a text column of 10 and a summed one of 25, the boxes start at 0, 60, 75 and 85.
    for (int i = 2; i < mColumns.size(); ++i) {
        const LineColumn& c = mColumns[i];
        if (c.total) {
            texts.append({c.width, QString::fromUtf8(c.total)});
            continue;
        }
        x = summary.textRow(0, RowHeight, texts, x);
        texts.clear();
        summary.sum(QStringLiteral("QRExpr%1").arg(++sums), QString::fromUtf8(c.caption))
            .geometry(x, 0, c.width, RowHeight).boxed();
        x += c.width;
    }
    // Text columns at the end have no summed column after them to write them out.
    if (!texts.isEmpty()) summary.textRow(0, RowHeight, texts, x);
    const double remark = summary.textRow(RowHeight, RowHeight, {{goods, QStringLiteral("备    注")}});
    // The remark takes what the table's width leaves beside its caption, so its right edge lines
    // up with the lines above.
    summary.label("QRLabel40").geometry(remark, RowHeight, linesWidth - remark, RowHeight).boxed();
    captioned(summary, 152, 28.3, QStringLiteral("操作员："), "QRLabel33", 24);
}

TWolaPreview* DocumentReportForm::printEntered(const DocumentHeader& header, db::Dataset* lines)
{
    return guardedPreview([&] {
        // An entered document needs its party: without one the form's own message appears and
        // nothing is filled.
        if (header.party.isEmpty()) {
            ui::showError(mNoParty);
            return false;
        }
        fillEntered(header, lines);
        return true;
    });
}

// The value label starts 0.5 mm after the measured caption: a caption 18 mm wide at x = 80.4 puts
// it at 98.9.
void DocumentReportForm::captioned(report::Band& band, double x, double y, const QString& caption,
                                   const QString& name, double width)
{
    band.text(caption).at(x, y).size(0, RowHeight);
    band.label(name).geometry(x + report::textWidthMm({}, caption) + 0.5, y, width, RowHeight);
}

// One frame two rows high holds the party label above and the fixed text below. framedRow starts
// at its right edge, so the two can stand side by side.
void DocumentReportForm::partyBox(report::Band& band, double y, const QString& party, const QString& design,
                                  const QString& below)
{
    band.rect(0, y, BlockBox, 2 * RowHeight);
    band.label(party, design).geometry(0, y, BlockBox, RowHeight).align(Qt::AlignHCenter);
    band.text(below).geometry(0, y + RowHeight, BlockBox, RowHeight).align(Qt::AlignHCenter);
}

void DocumentReportForm::framedRow(report::Band& band, double y, std::initializer_list<Cell> cells)
{
    double x = BlockBox;
    for (const Cell& c : cells) {
        // For a label cell the text is the label's name, to be filled later through setLabel;
        // otherwise it is the wording to print.
        if (c.label) band.label(QString::fromLatin1(c.text)).geometry(x, y, c.width, RowHeight).boxed();
        else band.text(QString::fromUtf8(c.text)).geometry(x, y, c.width, RowHeight).boxed();
        x += c.width;
    }
}

// The constructor creates the six labels set here, so these names must match those given there.
void DocumentReportForm::fillHeader(const QString& number, const QString& warehouse, const QString& handler,
                                    const QString& date, const QString& operatorName, const QString& remark)
{
    setLabel("QRLabel33", operatorName);
    setLabel("QRLabel23", number);
    setLabel("QRLabel24", warehouse);
    setLabel("QRLabel25", handler);
    setLabel("QRLabel26", date);
    setLabel("QRLabel40", remark);
}

// Points each line field at the dataset column that bears its caption, so the dataset's column
// names must equal the printed captions.
void DocumentReportForm::bindLines(db::Dataset* lines)
{
    for (const LineColumn& c : mColumns) QuickRep1->setFieldColumn(fieldName(c.field), QString::fromUtf8(c.caption));
    setDataset(lines);
}

} // namespace app
