/*
 * Lays out one A4 form that prints both losses and overflows, and offers two ways to preview it.
 * The constructor fixes the geometry and the bindings once; fill() then rewrites the named labels
 * for the kind and header and binds the lines. PrintLossOverflowDocument() loads a saved document
 * by number, while PrintEnteredLossOverflowDocument() takes header and lines from its caller. Both
 * use the global bsbyreportForm, which must exist before they are called.
 */
#include "inventory/bsbyreportform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/report/fonts.h"
#include "platform/ui/messages.h"

TbsbyreportForm* bsbyreportForm = nullptr;

namespace {

constexpr double Row = 6.6;

struct Column {
    const char* caption;   // also the line table's column
    double width;
};
// The summary band addresses these entries by index, so reordering or inserting a column means
// adapting it too. The widths add up to 187.8.
const Column Columns[] = {{"商品编号", 21.2}, {"商品名称", 42.3}, {"单位", 18.5}, {"规格型号", 26.5},
                          {"颜色", 18.5},     {"数量", 18.5},     {"备注", 42.3}};

// A caption label and the value label after it on one unframed row.
void captioned(report::Band& band, double x, double y, const QString& caption, const QString& captionName,
               const QString& valueName, double width)
{
    // The width is measured on one fixed caption, so values line up whatever caption is passed;
    // the shorter 单号： gets the same space.
    const double w = report::textWidthMm({}, QStringLiteral("报损仓库："));
    // Without a name the caption is fixed text; with one it becomes a label that fill() can reword
    // for the kind.
    if (captionName.isEmpty()) band.text(caption).geometry(x, y, w, Row);
    else band.label(captionName, caption).geometry(x, y, w, Row);
    band.label(valueName).geometry(x + w + 0.5, y, width, Row);
}

} // namespace

TbsbyreportForm::TbsbyreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("bsbyreportForm"), QStringLiteral("商品报损单"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    // A document without lines still prints, with its title and summary.
    r.setPrintIfEmpty(true);

    report::Band& title = r.title(17);
    title.label("QRLabel1", QStringLiteral("商品报损单")).geometry(0, 0, 0, 8).acrossBand().align(Qt::AlignHCenter).font(16, true);
    captioned(title, 0, 10, QStringLiteral("报损仓库："), "QRLabel2", "QRLabel3", 45);
    captioned(title, 70, 10, QStringLiteral("报损日期："), "QRLabel4", "QRLabel5", 35);
    captioned(title, 135, 10, QStringLiteral("单号："), {}, "QRLabel6", 40);

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    int n = 0;
    for (const Column& c : Columns) {
        const QString column = QString::fromUtf8(c.caption);
        // Only the heading is spaced out; the field cell below keeps the plain column name, which
        // has to match the dataset.
        headers.append({c.width, column == QStringLiteral("备注") ? QStringLiteral("备    注") : column});
        fields.append({QStringLiteral("QRDBText%1").arg(++n), column, c.width});
    }
    r.columnHeader(Row).textRow(0, Row, headers);
    r.detail(Row).fieldRow(0, Row, fields);

    // The last row starts at 2 * 6.6 + 2 = 15.2 and ends at 21.8, inside the band's height of
    // 23.8.
    report::Band& summary = r.summary(3 * Row + 4);
    // The four cells span columns 0 to 4, so x ends at 63.5 + 18.5 + 26.5 + 18.5 = 127, where the
    // 数量 column begins and its sum belongs.
    double x = summary.textRow(0, Row, {{Columns[0].width + Columns[1].width, QStringLiteral("汇总合计")},
                                        {Columns[2].width, QStringLiteral("----")},
                                        {Columns[3].width, QStringLiteral("--------")},
                                        {Columns[4].width, QStringLiteral("----")}});
    summary.sum("QRExpr1", QStringLiteral("数量")).geometry(x, 0, Columns[5].width, Row).boxed();
    x += Columns[5].width;
    summary.textRow(0, Row, {{Columns[6].width, QStringLiteral("-----------------")}}, x);
    const double remark = summary.textRow(Row, Row, {{Columns[0].width + Columns[1].width, QStringLiteral("备    注")}});
    double all = 0;
    for (const Column& c : Columns) all += c.width;
    // The remark box takes what the 63.5 wide caption leaves of the table: 187.8 - 63.5 = 124.3.
    summary.label("QRLabel7").geometry(remark, Row, all - remark, Row).boxed();
    captioned(summary, 0, 2 * Row + 2, QStringLiteral("经办人："), {}, "QRLabel8", 40);
    captioned(summary, 70, 2 * Row + 2, QStringLiteral("操作员："), {}, "QRLabel9", 40);
}

void TbsbyreportForm::fill(inventory::LossKind kind, const inventory::LossHeader& h, db::Dataset* lines)
{
    emptyLabels();
    const bool loss = kind == inventory::LossKind::Loss;
    // The constructor's texts are those of a loss, so the heading and both captions are set on
    // every print, for losses too.
    setLabel("QRLabel1", inventory::kindNames(kind).heading);
    setLabel("QRLabel2", loss ? QStringLiteral("报损仓库：") : QStringLiteral("报溢仓库："));
    setLabel("QRLabel4", inventory::kindNames(kind).dateCaption);
    setLabel("QRLabel3", h.warehouse);
    setLabel("QRLabel5", h.date);
    setLabel("QRLabel6", h.number);
    setLabel("QRLabel7", h.remark);
    setLabel("QRLabel8", h.handler);
    setLabel("QRLabel9", h.operatorName);
    setDataset(lines);
}

namespace inventory {

TWolaPreview* PrintLossOverflowDocument(LossKind kind, const QString& number)
{
    return bsbyreportForm->guardedPreview([&] {
        const std::optional<LossHeader> header = ReadLossHeader(kind, number);
        db::Dataset* lines = kind == LossKind::Loss ? ADOQ_bsdmxxx() : ADOQ_bydmxxx();
        // The dataset may still be open on an earlier number; closing it, setting dh and opening
        // it again fetches this document's lines before fill() binds them.
        lines->close();
        lines->setParam("dh", number);
        lines->open();
        bsbyreportForm->fill(kind, header.value_or(LossHeader{}), lines);
    });
}

TWolaPreview* PrintEnteredLossOverflowDocument(LossKind kind, const LossHeader& header, db::Dataset* lines)
{
    // A name made only of spaces counts as missing. The check comes before the preview, so a
    // refused document leaves the form's labels and dataset untouched.
    if (header.warehouse.trimmed().isEmpty()) {
        ui::showError(QStringLiteral("仓库名称不能为空！"));
        return nullptr;
    }
    return bsbyreportForm->guardedPreview([&] { bsbyreportForm->fill(kind, header, lines); });
}

} // namespace inventory
