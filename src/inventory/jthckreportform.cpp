/*
 * Lays out the reference report once and adapts it to either list at each print. The constructor
 * builds the title, header, detail and summary bands with the buying names; PrintReference then
 * replaces the title, the quantity's caption, field and sum, and sets the dataset. One
 * jthckreportForm serves both kinds and must exist before PrintReference runs. Whatever differs
 * between the lists has to be set on each call, or the previous print's value remains.
 */
#include "inventory/jthckreportform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"

TjthckreportForm* jthckreportForm = nullptr;

namespace {

constexpr double RowHeight = 6.6;
// Positions follow from the column widths: 22 + 38 + 12 + 22 + 14 + 30 = 138 for the quantity, and
// 138 + 26 = 164 for the stock. Changing a width in the header means changing it in the detail row
// and here too, or captions, figures and sums no longer line up.
constexpr double QuantityX = 138, StockX = 164, FigureWidth = 26;

} // namespace

TjthckreportForm::TjthckreportForm(QObject* parent)
    : app::ReportForm("jthckreportForm", QStringLiteral("进退货参考"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    // An empty list still gives a page with its title and headings.
    r.setPrintIfEmpty(true);

    report::Band& title = r.title(16.0);
    title.label("QRLabel1", QStringLiteral("进货参考"))
        .geometry(0, 1.5, 0, 8)
        .acrossBand()
        .align(Qt::AlignHCenter)
        .font(16, true);
    title.label("QRLabel2").geometry(0, 10.5, 0, 5).acrossBand().align(Qt::AlignRight);

    report::Band& header = r.columnHeader(RowHeight);
    // The returned x is where the six captions end, so the quantity's caption follows them without
    // a gap.
    const double x = header.textRow(0, RowHeight,
                                    {{22, QStringLiteral("商品编号")}, {38, QStringLiteral("商品名称")},
                                     {12, QStringLiteral("单位")}, {22, QStringLiteral("规格型号")},
                                     {14, QStringLiteral("颜色")}, {30, QStringLiteral("供货商")}});
    header.label("QRLabel9", QStringLiteral("参考进货数量"))
        .geometry(x, 0, FigureWidth, RowHeight)
        .boxed()
        .align(Qt::AlignHCenter);
    header.text(QStringLiteral("库存数量")).geometry(StockX, 0, FigureWidth, RowHeight).boxed().align(Qt::AlignHCenter);

    r.detail(RowHeight).fieldRow(0, RowHeight,
                                 {{"QRDBText1", "商品编号", 22},
                                  {"QRDBText2", "商品名称", 38},
                                  {"QRDBText3", "单位", 12},
                                  {"QRDBText4", "规格型号", 22},
                                  {"QRDBText5", "颜色", 14},
                                  {"QRDBText6", "供货商", 30},
                                  {"QRDBText7", "参考进货数量", FigureWidth, {}, Qt::AlignRight},
                                  {"QRDBText8", "当前库存数量", FigureWidth, {}, Qt::AlignRight}});

    report::Band& summary = r.summary(7.0);
    summary.label("QRLabel11").geometry(0, 1, 0, 5);
    summary.text(QString(43, QChar('-'))).geometry(60, 1, 0, 5);
    summary.sum("QRExpr2", "参考进货数量").geometry(QuantityX, 1, FigureWidth, 5).align(Qt::AlignRight);
    summary.sum("QRExpr1", "当前库存数量").geometry(StockX, 1, FigureWidth, 5).align(Qt::AlignRight);
}

namespace inventory {

TWolaPreview* PrintReference(ReferenceKind kind)
{
    TjthckreportForm* r = jthckreportForm;
    return r->guardedPreview([&] {
        const ReferenceNames& n = referenceNames(kind);
        db::Dataset* list = ReferenceList(kind);
        r->setLabel("QRLabel1", n.title);
        r->setLabel("QRLabel2", report::printTimeText());
        // One layout serves both lists: the quantity's title, field and sum follow the page.
        r->setLabel("QRLabel9", n.quantity);
        r->QuickRep1->setFieldColumn("QRDBText7", n.quantity);
        // Changed together with the detail field above; otherwise the sum would still name the
        // other list's quantity column.
        r->QuickRep1->item("QRExpr2")->setColumn(n.quantity);
        r->setDataset(list);
        r->setLabel("QRLabel11", report::recordCountText(list));
    });
}

} // namespace inventory
