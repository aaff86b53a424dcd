/*
 * Prints the goods-movement statistics as a framed table of eleven columns with a row of sums. The
 * constructor draws captions, detail and summary from one column table, which keeps them aligned.
 * PrintGoodsMovementStatistics opens the dataset if needed, has fill write the labels and bind it,
 * and returns the preview.
 */
#include "inventory/spbdtjreportform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"

TspbdtjreportForm* spbdtjreportForm = nullptr;

namespace {

constexpr double Row = 6.6;
constexpr double NameWidth = 23.8;   // the name prints as far as one line of this width holds

struct Column {
    const char* caption;
    const char* field;   // the statistics' column
    double width;
};
// Captions repeat between the purchase and the sales group, so the field tells the columns apart:
// the first 退货数量 reads 退货数量, the second reads 销售退货.
const Column Columns[] = {{"商品编号", "商品编号", 18.5}, {"商品名称", "商品名称", 26.5},
                          {"库存数量", "库存数量", 15.9}, {"进货数量", "进货数量", 15.8},
                          {"退货数量", "退货数量", 15.9}, {"合计数量", "进货合计", 15.9},
                          {"合计金额", "进货金额", 15.9}, {"销售数量", "销售数量", 15.8},
                          {"退货数量", "销售退货", 15.9}, {"合计数量", "销售合计", 15.9},
                          {"合计金额", "销售金额", 15.9}};

} // namespace

TspbdtjreportForm::TspbdtjreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("spbdtjreportForm"), QStringLiteral("商品变动情况"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    r.setPrintIfEmpty(true);

    report::Band& title = r.title(18.5);
    title.label("QRLabel1", QStringLiteral("商品变动情况"))
        .at(0, 0)
        .acrossBand()
        .align(Qt::AlignHCenter)
        .family(QStringLiteral("华文中宋"))
        .font(16, true);
    title.label("QRLabel2").at(0, 13.2);
    title.label("QRLabel3").at(0, 13.2).acrossBand().align(Qt::AlignRight);

    report::Band& header = r.columnHeader(2 * Row);
    // Each group heading is as wide as the columns under it: 18.5+26.5+15.9 = 60.9 for the goods,
    // 15.8+15.9+15.9+15.9 = 63.5 for purchases and again for sales. A width changed in Columns
    // must be changed here too.
    header.textRow(0, Row, {{60.9, QStringLiteral("商品信息")},
                            {63.5, QStringLiteral("商品进货统计")},
                            {63.5, QStringLiteral("商品销售统计")}});
    QList<report::TextCell> captions;
    for (const Column& c : Columns) captions.append({c.width, QString::fromUtf8(c.caption)});
    header.textRow(Row, Row, captions);

    report::Band& detail = r.detail(Row);
    report::Band& summary = r.summary(Row);
    // The record count fills the first two columns, 18.5+26.5 = 45 wide, which have no sum.
    summary.label("QRLabel23").geometry(0, 0, Columns[0].width + Columns[1].width, Row).boxed();
    double x = 0;
    // n numbers the columns from 1 and sums only those with a total, so QRDBText3 (库存数量) stands
    // above QRExpr1 and QRDBText11 above QRExpr9.
    int n = 0, sums = 0;
    for (const Column& c : Columns) {
        const QString name = QStringLiteral("QRDBText%1").arg(++n);
        const QString column = QString::fromUtf8(c.field);
        if (n == 2) {
            // The name's cell is framed whole; its text keeps to a fixed width inside it.
            detail.rect(x, 0, c.width, Row);
            // The text starts 1 inside the frame and ends at 24.8 of the 26.5, clear of both
            // edges.
            detail.field(name, column).geometry(x + 1, 0, NameWidth, Row);
        } else {
            detail.field(name, column).geometry(x, 0, c.width, Row).boxed();
        }
        if (n > 2) summary.sum(QStringLiteral("QRExpr%1").arg(++sums), column).geometry(x, 0, c.width, Row).boxed();
        x += c.width;
    }
    r.setDataset(inventory::ADODS_spbdtj());
}

void TspbdtjreportForm::fill(const QString& d1, const QString& d2, db::Dataset* statistics)
{
    // The dates are printed as the texts received, with no parsing or check of their order.
    setLabel("QRLabel2", QStringLiteral("查询日期：") + d1 + QStringLiteral(" 至 ") + d2);
    setLabel("QRLabel3", report::printTimeText());
    setLabel("QRLabel23", report::recordCountText(statistics));
    setDataset(statistics);
}

namespace inventory {

TWolaPreview* PrintGoodsMovementStatistics(const QString& d1, const QString& d2)
{
    // Opening the dataset inside the guarded call means that a failed read is shown as well,
    // instead of reaching the caller.
    return spbdtjreportForm->guardedPreview([&] {
        db::Dataset* statistics = ADODS_spbdtj();
        // The query shows the statistics it built; a print without them reads them as they stand.
        if (!statistics->isOpen()) statistics->open();
        // The dataset has to be open by now, because fill takes the record count from it.
        spbdtjreportForm->fill(d1, d2, statistics);
    });
}

} // namespace inventory
