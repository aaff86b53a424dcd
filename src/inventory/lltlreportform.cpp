/*
 * Lays out the transfer slip once and fills it for two sources: a saved transfer, read from the
 * database by its number, and the one being entered, handed over by its window. Both paths meet in
 * fill, which sets the labels and binds the lines, and both run it inside the guarded preview of
 * the global form. That form must exist before the first print. The shop's name is read anew for
 * each slip.
 */
#include "inventory/lltlreportform.h"

#include "app/shopinfo.h"
#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/ui/messages.h"

TlltlreportForm* lltlreportForm = nullptr;

namespace {

constexpr double Row = 6.6;

// One printed column. Caption and field are separate because the last column is headed 调拨数量 but
// reads 数量.
struct Column {
    const char* caption;
    const char* field;   // the line tables' column
    double width;
};
// Cell edges 0, 21.2, 63.5, 84.7, 111.1, 132.3, 153.5; QRDBText6 was never placed.
const Column Columns[] = {{"商品编号", "商品编号", 21.2}, {"商品名称", "商品名称", 42.3}, {"单位", "单位", 21.2},
                          {"规格型号", "规格型号", 26.4}, {"颜色", "颜色", 21.2},         {"调拨数量", "数量", 21.2}};
// Numbers for the field names, parallel to Columns: the sixth column becomes QRDBText7. The loop
// runs over the length of Columns, so a column added there needs a number here too.
const int FieldNumbers[] = {1, 2, 3, 4, 5, 7};

// A caption at x and the free label after it at labelX, up to `right`.
void captioned(report::Band& band, double x, double y, const char* caption, double labelX, const char* name,
               double right)
{
    band.text(QString::fromUtf8(caption)).at(x, y);
    // The label ends at `right`: the out warehouse, from 19.1 to 120.7, gets 101.6 mm, while the
    // in warehouse must stop at 63.5 and gets 44.4.
    band.label(QString::fromLatin1(name)).geometry(labelX, y, right - labelX, 0);
}

QString shopName()
{
    // Without stored shop information the name is empty and the slip is headed by 库存调拨单 alone.
    return app::readShopInformation().value_or(app::ShopInformation{}).name;
}

} // namespace

TlltlreportForm::TlltlreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("lltlreportForm"), QStringLiteral("库存调拨单"), parent)
{
    report::Report& r = *QuickRep1;
    report::PageSetup page = report::PageSetup::a4();
    // Margins of 27 mm leave 156 of A4's 210 mm, enough for the table's 153.5.
    page.leftMargin = page.rightMargin = 27;
    r.setPage(page);
    r.setPrintIfEmpty(true);

    report::Band& title = r.title(23.8);
    // fill replaces this text with the shop's heading at each print.
    title.label("QRLabel1", QStringLiteral("领料退料单"))
        .geometry(0, 0, 0, 9)
        .acrossBand()
        .align(Qt::AlignHCenter)
        .family(QStringLiteral("华文中宋"))
        .font(16, true);
    // Taken from the page after its margins are set, so the rightmost labels end at the edge of
    // the band.
    const double right = page.bandWidth();
    captioned(title, 2.1, 12.7, "调出仓库：", 19.1, "QRLabel7", 120.7);
    captioned(title, 120.7, 12.7, "单号：", 131.2, "QRLabel10", right);
    captioned(title, 2.1, 18.0, "调入仓库：", 19.1, "QRLabel8", 63.5);
    captioned(title, 63.5, 18.0, "经办人：", 77.3, "QRLabel9", 120.7);
    captioned(title, 120.7, 18.0, "日期：", 131.2, "QRLabel11", right);

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        headers.append({Columns[i].width, QString::fromUtf8(Columns[i].caption)});
        fields.append({QStringLiteral("QRDBText%1").arg(FieldNumbers[i]), QString::fromUtf8(Columns[i].field),
                       Columns[i].width});
    }
    r.columnHeader(Row).textRow(0, Row, headers);
    r.detail(Row).fieldRow(0, Row, fields);

    report::Band& summary = r.summary(21.2);
    const double goods = Columns[0].width + Columns[1].width;
    // The label cell spans number and name, 63.5 mm; the fillers bring x to 63.5 + 21.2 + 26.4 +
    // 21.2 = 132.3, the left edge of the quantity column.
    double x = summary.textRow(0, Row, {{goods, QStringLiteral("汇总合计")},
                                        {Columns[2].width, QStringLiteral("----")},
                                        {Columns[3].width, QStringLiteral("--------")},
                                        {Columns[4].width, QStringLiteral("----")}});
    summary.sum("QRExpr1", QStringLiteral("数量")).geometry(x, 0, Columns[5].width, Row).boxed();
    const double all = x + Columns[5].width;
    summary.textRow(Row, Row, {{goods, QStringLiteral("备    注")}});
    // The remark box runs from 63.5 to the table's edge at 153.5, so it is 90 mm wide.
    summary.label("QRLabel33").geometry(goods, Row, all - goods, Row).boxed();
    captioned(summary, 103.7, 15.3, "操作员：", 117.5, "QRLabel32", right);
}

void TlltlreportForm::fill(const QString& shop, const inventory::TransferSlipHeader& h, db::Dataset* lines)
{
    emptyLabels();
    setLabel("QRLabel1", shop + QStringLiteral("库存调拨单"));
    setLabel("QRLabel7", h.outWarehouse);
    setLabel("QRLabel8", h.inWarehouse);
    setLabel("QRLabel9", h.handler);
    setLabel("QRLabel10", h.number);
    setLabel("QRLabel11", h.date);
    // QRLabel32 is the operator and QRLabel33 the remark, though the remark is printed above the
    // operator.
    setLabel("QRLabel32", h.operatorName);
    setLabel("QRLabel33", h.remark);
    setDataset(lines);
}

namespace inventory {

TWolaPreview* PrintTransferSlip(const QString& number)
{
    return lltlreportForm->guardedPreview([&] {
        const std::optional<TransferSlipHeader> header = ReadTransferSlipHeader(number);
        db::Dataset* lines = ADOQ_dbdmxxx();
        // The detail data set is shared between prints, so it is closed and given the new number
        // before it is opened again.
        lines->close();
        lines->setParam("dh", number);
        lines->open();
        lltlreportForm->fill(shopName(), header.value_or(TransferSlipHeader{}), lines);
    });
}

TWolaPreview* PrintEnteredTransferSlip(const TransferSlipHeader& header, db::Dataset* lines)
{
    // Checked before the preview starts, so a refusal leaves the form's labels as they were.
    // Trimming is for the test only: a name of blanks is refused, but an accepted one prints as
    // passed.
    if (header.outWarehouse.trimmed().isEmpty()) {
        ui::showError(QStringLiteral("调出仓库不能为空！"));
        return nullptr;
    }
    if (header.inWarehouse.trimmed().isEmpty()) {
        ui::showError(QStringLiteral("调入仓库不能为空！"));
        return nullptr;
    }
    return lltlreportForm->guardedPreview([&] { lltlreportForm->fill(shopName(), header, lines); });
}

} // namespace inventory
