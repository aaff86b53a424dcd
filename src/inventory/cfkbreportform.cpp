/*
 * Lays out the A4 sheet of a split or bundle once, in the constructor, and refills it for each
 * print. Columns drives the layout: its widths place the header row, the detail cells and the
 * summary's cells, and its order gives the numbers in the item names by which fill finds them
 * again. Both print functions share the one cfkbreportForm, so fill has to replace the texts, the
 * name column and the dataset that the previous print left, and it runs inside guardedPreview.
 */
#include "inventory/cfkbreportform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"

TcfkbreportForm* cfkbreportForm = nullptr;

namespace {

constexpr double Row = 6.6;
constexpr double NameWidth = 34.9;   // the name prints as far as one line of this width holds

// Cell edges 0, 21.2, 60.9, 82.0, 108.5, 129.6, 148.2, 166.7, 187.9.
struct Column {
    const char* caption;
    const char* field;   // the saved lines' column
    double width;
};
// Entry i becomes QRDBText(i+1) in the detail and QRLabel(25+i) in the summary, so 数量 at index 6
// is QRDBText7 and QRLabel31. Moving an entry means moving the same value in fill's head array.
// 成本价 is a heading only; the column read is 单价.
const Column Columns[] = {{"商品编号", "商品编号", 21.2}, {"商品名称", "商品名称", 39.7}, {"单位", "单位", 21.1},
                          {"规格型号", "规格型号", 26.5}, {"颜色", "颜色", 21.1},         {"成本价", "单价", 18.6},
                          {"数量", "数量", 18.5},         {"总金额", "总金额", 21.2}};
constexpr int NameColumn = 1;

double tableWidth()
{
    double w = 0;
    for (const Column& c : Columns) w += c.width;
    return w;
}

// A caption at x and the free label after it at labelX, up to `right`.
void captioned(report::Band& band, double x, double y, const char* caption, double labelX, const char* name,
               double right)
{
    // right is an edge, not a width: the warehouse label from 19.1 to 80.4 gets 61.3 and ends
    // where the 经办人 caption starts.
    band.text(QString::fromUtf8(caption)).at(x, y);
    band.label(QString::fromLatin1(name)).geometry(labelX, y, right - labelX, 0);
}

// One row of the eight cells at y: item(i, x, width) makes cell i's text
// item; the name cell is a box of its own around a narrower, unframed item.
template <typename Item>
void eightCells(report::Band& band, double y, Item&& item)
{
    // Only the name cell's frame is placed from y here; item puts its own cell, so the callback
    // has to use the same y or the name leaves its frame.
    double x = 0;
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        const double w = Columns[i].width;
        if (i == NameColumn) {
            band.rect(x, y, w, Row);
            // The frame is 39.7 wide and the text 34.9, so the frame cannot come from boxed() on
            // the item as it does for the other cells.
            item(i, x, NameWidth).padding(1);
        } else {
            item(i, x, w).boxed();
        }
        x += w;
    }
}

struct KindTexts {
    QString title, head;
};
KindTexts kindTexts(basedata::DocumentKind kind)
{
    // Any kind other than Bundle gets the split's texts.
    if (kind == basedata::DocumentKind::Bundle) return {QStringLiteral("商品捆绑单"), QStringLiteral("捆绑成的商品：")};
    return {QStringLiteral("商品拆分单"), QStringLiteral("被拆分的商品：")};
}

} // namespace

TcfkbreportForm::TcfkbreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("cfkbreportForm"), QStringLiteral("拆分捆绑单"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    // A document without lines still prints its head goods and remark, which stand in the summary
    // band.
    r.setPrintIfEmpty(true);
    const double right = r.page().bandWidth();
    const double all = tableWidth();

    report::Band& title = r.title(21.2);
    title.label("QRLabel1", QStringLiteral("商品拆分单"))
        .geometry(0, 0, 0, 9)
        .acrossBand()
        .align(Qt::AlignHCenter)
        .family(QStringLiteral("华文中宋"))
        .font(16, true);
    captioned(title, 143.9, 9.5, "单号：", 154.5, "QRLabel24", right);
    captioned(title, 2.1, 14.8, "仓库名称：", 19.1, "QRLabel21", 80.4);
    captioned(title, 80.4, 14.8, "经办人：", 94.2, "QRLabel22", 143.9);
    captioned(title, 143.9, 14.8, "开单日期：", 160.9, "QRLabel23", right);

    QList<report::TextCell> headers;
    for (const Column& c : Columns) headers.append({c.width, QString::fromUtf8(c.caption)});
    r.columnHeader(Row).textRow(0, Row, headers);
    report::Band& detail = r.detail(Row);
    eightCells(detail, 0, [&](int i, double x, double w) -> report::ReportItem& {
        // The fields are bound to the saved lines' columns; fill rebinds the name field alone,
        // QRDBText2, which is NameColumn + 1.
        return detail.field(QStringLiteral("QRDBText%1").arg(i + 1), QString::fromUtf8(Columns[i].field))
            .geometry(x, 0, w, Row);
    });

    report::Band& summary = r.summary(34.9);
    // textRow's result is used as the right edge of its last cell: 60.9 + 21.1 + 26.5 + 21.1 +
    // 18.6 = 148.2, the left edge of the 数量 column, so the two sums stand under their columns.
    double x = summary.textRow(0, Row, {{Columns[0].width + Columns[1].width, QStringLiteral("汇总合计")},
                                        {Columns[2].width, QStringLiteral("----")},
                                        {Columns[3].width, QStringLiteral("--------")},
                                        {Columns[4].width, QStringLiteral("----")},
                                        {Columns[5].width, QStringLiteral("------")}});
    summary.sum("QRExpr1", QStringLiteral("数量")).geometry(x, 0, Columns[6].width, Row).boxed();
    x += Columns[6].width;
    summary.sum("QRExpr2", QStringLiteral("总金额")).geometry(x, 0, Columns[7].width, Row).boxed();
    summary.label("QRLabel19", QStringLiteral("被拆分的商品：")).geometry(0, Row, all, Row).boxed();
    eightCells(summary, 2 * Row, [&](int i, double x, double w) -> report::ReportItem& {
        return summary.label(QStringLiteral("QRLabel%1").arg(25 + i)).geometry(x, 2 * Row, w, Row);
    });
    // The remark's caption spans number and name, 60.9, which leaves 187.9 - 60.9 = 127.0 for its
    // text.
    const double goods = Columns[0].width + Columns[1].width;
    summary.textRow(3 * Row, Row, {{goods, QStringLiteral("备    注")}});
    summary.label("QRLabel33").geometry(goods, 3 * Row, all - goods, Row).boxed();
    captioned(summary, 135.5, 28.6, "操作员：", 149.2, "QRLabel34", right);
}

void TcfkbreportForm::fill(basedata::DocumentKind kind, const inventory::SplitBundleHeader& h, db::Dataset* lines,
                           const QString& nameColumn)
{
    // Has to come before the setLabel calls, or it would wipe what they set.
    emptyLabels();
    const KindTexts texts = kindTexts(kind);
    setLabel("QRLabel1", texts.title);
    setLabel("QRLabel19", texts.head);
    setLabel("QRLabel21", h.warehouse);
    setLabel("QRLabel22", h.handler);
    setLabel("QRLabel23", h.date);
    setLabel("QRLabel24", h.number);
    // In the order of Columns, since element i goes to QRLabel(25+i): the number to QRLabel25, the
    // amount to QRLabel32.
    const QString head[] = {h.goodsNumber, h.goodsName, h.unit, h.model, h.colour, h.cost, h.quantity, h.amount};
    for (int i = 0; i < int(std::size(head)); ++i) setLabel(QStringLiteral("QRLabel%1").arg(25 + i), head[i]);
    setLabel("QRLabel33", h.remark);
    setLabel("QRLabel34", h.operatorName);
    // The saved lines and the entry buffers share every other printed column name, so this one
    // field is rebound, on each print because the last one may have been of the other sort.
    QuickRep1->setFieldColumn("QRDBText2", nameColumn);
    setDataset(lines);
}

namespace inventory {

TWolaPreview* PrintSplitBundleDocument(basedata::DocumentKind kind, const QString& number)
{
    return cfkbreportForm->guardedPreview([&] {
        // Read before the lines are opened, so a missing header ends the print with false and fill
        // is not reached.
        const std::optional<SplitBundleHeader> header = ReadSplitBundleHeader(kind, number);
        if (!header) return false;
        cfkbreportForm->fill(kind, *header, OpenSplitBundleLines(kind, number), QStringLiteral("商品名称"));
        return true;
    });
}

TWolaPreview* PrintEnteredSplitBundleDocument(basedata::DocumentKind kind, const SplitBundleHeader& header)
{
    const bool split = kind == basedata::DocumentKind::Split;
    const basedata::LineBuffer lines = split ? SplitLines() : BundleLines();
    return cfkbreportForm->guardedPreview([&] {
        // Opened only when closed, so a buffer already open on its page is not loaded again.
        if (!lines.dataset()->isOpen()) lines.dataset()->open();
        cfkbreportForm->fill(kind, header, lines.dataset(),
                             split ? QStringLiteral("拆分成的商品名称") : QStringLiteral("被捆绑的商品名称"));
    });
}

} // namespace inventory
