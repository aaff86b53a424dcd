/*
 * Lays out the stocktaking sheet once, in the constructor, as title, column header, detail and
 * summary bands, and fills it anew for each print. One column table drives the header cells, the
 * field cells and the edges of the summary, so the three stay aligned. PrintStocktakingSheet works
 * on the global form, which must have been created before the first call, and runs fill inside the
 * form's guarded preview.
 */
#include "inventory/kcpdreportform.h"

#include "platform/db/dataset.h"
#include "platform/report/listreport.h"

TkcpdreportForm* kcpdreportForm = nullptr;

namespace {

// Height of one printed row in millimetres, shared by the header, the detail and the summary so
// that their boxes match.
constexpr double Row = 6.6;

// One printed column. The caption doubles as the field name, so changing its wording also changes
// which data column is read.
struct Column {
    const char* caption;   // also the line's column
    double width;
};
// Across the A4 band of 190 mm.
const Column Columns[] = {{"商品编号", 26}, {"商品名称", 48}, {"单位", 16}, {"规格型号", 30},
                          {"颜色", 18},     {"库存数量", 26}, {"盘点数量", 26}};

} // namespace

TkcpdreportForm::TkcpdreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("kcpdreportForm"), QStringLiteral("库存盘点单"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    r.setPrintIfEmpty(true);

    report::Band& title = r.title(17);
    title.text(QStringLiteral("库存盘点单")).geometry(0, 0, 0, 8).acrossBand().align(Qt::AlignHCenter).font(16, true);
    // Three labels share the line at 10 mm and are kept apart only by their alignment: left,
    // centre and right.
    title.label("QRLabel2").geometry(0, 10, 0, Row);
    title.label("QRLabel3").geometry(0, 10, 0, Row).acrossBand().align(Qt::AlignHCenter);
    title.label("QRLabel4").geometry(0, 10, 0, Row).acrossBand().align(Qt::AlignRight);

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    int n = 0;
    for (const Column& c : Columns) {
        const QString column = QString::fromUtf8(c.caption);
        headers.append({c.width, column});
        // Captions ending in 数量 are figures and go to the right: 库存数量 and 盘点数量 do, 商品编号 stays
        // left.
        const bool figure = column.endsWith(QStringLiteral("数量"));
        fields.append({QStringLiteral("QRDBText%1").arg(++n), column, c.width, {},
                       figure ? Qt::AlignRight : Qt::AlignLeft});
    }
    r.columnHeader(Row).textRow(0, Row, headers);
    r.detail(Row).fieldRow(0, Row, fields);

    // 3 × 6.6 + 4 = 23.8 mm: the sum row, the remark row, a gap of 2, the operator's line and 2
    // left below it.
    report::Band& summary = r.summary(3 * Row + 4);
    summary.label("QRLabel5").geometry(0, 0, Columns[0].width, Row).boxed();
    // The row starts after the record count at 26 and returns its right edge: 26 + 48 + (16 + 30 +
    // 18) = 138, where the book quantity column begins. The second sum then starts at 164 and ends
    // at 190.
    double x = summary.textRow(0, Row, {{Columns[1].width, QStringLiteral("----------")},
                                        {Columns[2].width + Columns[3].width + Columns[4].width,
                                         QStringLiteral("--------------------")}},
                               Columns[0].width);
    summary.sum("QRExpr1", QStringLiteral("库存数量")).geometry(x, 0, Columns[5].width, Row).boxed().align(Qt::AlignRight);
    x += Columns[5].width;
    summary.sum("QRExpr2", QStringLiteral("盘点数量")).geometry(x, 0, Columns[6].width, Row).boxed().align(Qt::AlignRight);
    double all = 0;
    for (const Column& c : Columns) all += c.width;
    // The returned edge, 26, is where the remark box starts; it takes the remaining 164 mm of the
    // table's width.
    const double remark = summary.textRow(Row, Row, {{Columns[0].width, QStringLiteral("备    注")}});
    summary.label("QRLabel6").geometry(remark, Row, all - remark, Row).boxed();
    summary.label("QRLabel7").geometry(0, 2 * Row + 2, all, Row).align(Qt::AlignRight);
}

void TkcpdreportForm::fill(const inventory::StocktakingHeader& h, db::Dataset* lines)
{
    emptyLabels();
    setLabel("QRLabel2", QStringLiteral("盘点仓库：") + h.warehouse);
    setLabel("QRLabel3", QStringLiteral("单号：") + h.number);
    setLabel("QRLabel4", QStringLiteral("日期：") + h.date);
    // The count is taken from the data set as handed over; fill does not open or reposition it
    // itself.
    setLabel("QRLabel5", report::recordCountText(lines));
    setLabel("QRLabel6", h.remark);
    setLabel("QRLabel7", QStringLiteral("操作员：") + h.operatorName);
    setDataset(lines);
}

namespace inventory {

TWolaPreview* PrintStocktakingSheet(const StocktakingHeader& header, db::Dataset* lines)
{
    // Filling happens inside the guard, so a failure there is shown as a message and the caller
    // gets nullptr.
    return kcpdreportForm->guardedPreview([&] { kcpdreportForm->fill(header, lines); });
}

} // namespace inventory
