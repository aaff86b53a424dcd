/*
 * Lays out the printed stock list once, at construction, and fills it anew for each print. The
 * constructor builds nine columns and a framed total row whose cells take their widths from those
 * columns. PrintStockList then writes the labels and binds the caller's dataset through fill,
 * inside a guarded preview. Layout and filling meet in the label names, so QRLabel2, QRLabel3 and
 * QRLabel13 must be spelled alike in both.
 */
#include "inventory/kcbdreportform.h"

#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"

TkcbdreportForm* kcbdreportForm = nullptr;

namespace {

// One height for the detail rows, the summary band and its boxes, so the frames of the total row
// match the rows above it.
constexpr double Row = 6.6;

} // namespace

TkcbdreportForm::TkcbdreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("kcbdreportForm"), QStringLiteral("库存信息表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("库存变动情况");
    l.leftLabel = QStringLiteral("QRLabel2");
    l.rightLabel = QStringLiteral("QRLabel3");
    l.countLabel.clear();   // the count stands in the framed summary row below
    l.page = report::PageSetup::custom(210, 297, 10, 10, 11, 11);
    l.rowHeight = Row;
    // The widths add up to 20 + 40 + 5 × 16 + 2 × 24 = 188 and must stay within the page width of
    // 210 less its side margins.
    l.columns = {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 40},
                 {QStringLiteral("库存量"), QStringLiteral("库存量"), 16, {}, Qt::AlignRight},
                 {QStringLiteral("销售总数"), QStringLiteral("销售总数"), 16, {}, Qt::AlignRight},
                 {QStringLiteral("上次进价"), QStringLiteral("上次进价"), 16, {}, Qt::AlignRight},
                 {QStringLiteral("成本均价"), QStringLiteral("成本均价"), 16, {}, Qt::AlignRight},
                 {QStringLiteral("预设售价"), QStringLiteral("预设售价"), 16, {}, Qt::AlignRight},
                 {QStringLiteral("售价总值"), QStringLiteral("售价总值"), 24, {}, Qt::AlignRight},
                 {QStringLiteral("库存总值"), QStringLiteral("库存总值"), 24, {}, Qt::AlignRight}};
    buildList(l);
    QuickRep1->item(QStringLiteral("QRLabel1"))->family(QStringLiteral("华文中宋"));

    // One framed row: the count under number and name, the sums of stock and
    // sales, dashes across the three prices, the sums of the two values.
    report::Band& summary = QuickRep1->summary(Row);
    const auto width = [&l](int column) { return l.columns[column].width; };
    double x = 0;
    summary.label(QStringLiteral("QRLabel13")).geometry(x, 0, width(0) + width(1), Row).boxed();
    x += width(0) + width(1);
    // Each call places its cell at x and then moves x on, so the calls must follow the column
    // order: the sums start at 60 and 76, the dashes fill 92 to 140, and the last two sums start
    // at 140 and 164.
    const auto sum = [&](int column, const char* name) {
        summary.sum(QString::fromLatin1(name), l.columns[column].column)
            .geometry(x, 0, width(column), Row)
            .boxed()
            .align(Qt::AlignRight);
        x += width(column);
    };
    sum(2, "QRExpr1");
    sum(3, "QRExpr2");
    const double prices = width(4) + width(5) + width(6);
    summary.text(QStringLiteral("-------------------")).geometry(x, 0, prices, Row).boxed().align(Qt::AlignHCenter);
    x += prices;
    sum(7, "QRExpr3");
    sum(8, "QRExpr4");
}

void TkcbdreportForm::fill(const QString& warehouse, db::Dataset* list)
{
    setLabel("QRLabel2", QStringLiteral("仓库名称：") + warehouse);
    setLabel("QRLabel3", report::printTimeText());
    setLabel("QRLabel13", report::recordCountText(list));
    setDataset(list);
}

namespace inventory {

TWolaPreview* PrintStockList(const QString& warehouse, db::Dataset* list)
{
    return kcbdreportForm->guardedPreview([&] { kcbdreportForm->fill(warehouse.trimmed(), list); });
}

} // namespace inventory
