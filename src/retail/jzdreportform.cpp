/*
 * Draws the till receipt on a narrow roll whose length follows the number of lines. The
 * constructor lays out the bands once and gives each changing text a label name; fill() later
 * writes to those same names, binds the lines and sets the page length. Printing and reprinting
 * both go through fill() on the one shared form, so it has to run before each layout or preview.
 */
#include "retail/jzdreportform.h"

#include "app/checkright.h"
#include "app/wolapreview.h"
#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

TjzdreportForm* jzdreportForm = nullptr;

namespace {

using report::Band;

constexpr double PaperWidth = 58;
constexpr double Margin = 5;
constexpr double MmPerLine = 6;
// The title of 28, the header of 6 and the summary of 26 make 60, and two margins of 5 make 70. A
// change to one of those heights must be carried over here, or the page length no longer fits the
// bands.
constexpr double PaperBase = 70;   // the bands around the lines, with the margins
constexpr double Row = 4.5;

// The receipt's own small print.
report::FontSpec receiptFont()
{
    // Also used to measure captions, so it has to stay the font the report prints in.
    report::FontSpec f;
    f.pointSize = 8;
    return f;
}

// A caption with its free label on one row of a framed block.
void captioned(Band& band, double x, double y, double width, const QString& caption, const QString& name)
{
    band.text(caption).geometry(x, y, 0, Row);
    // The label starts 0.8 mm after the measured caption and ends at the block's right edge. A 12
    // mm caption at x 1 in a width of 46 puts the label at 13.8 with a width of 33.2, ending at
    // 47.
    const double at = x + report::textWidthMm(receiptFont(), caption) + 0.8;
    band.label(name).geometry(at, y, width - (at - x), Row);
}

} // namespace

TjzdreportForm::TjzdreportForm(QObject* parent)
    : app::ReportForm("jzdreportForm", QStringLiteral("结帐单"), parent)
{
    report::Report& r = *QuickRep1;
    // The length for no lines at all; fill() replaces it for each receipt.
    r.setPage(report::PageSetup::custom(PaperWidth, PaperBase, Margin, Margin, Margin, Margin));
    r.setPrintIfEmpty(true);
    r.baseFont() = receiptFont();
    const double width = r.page().bandWidth();

    Band& title = r.title(28);
    title.label("QRLabel1").geometry(0, 0, 0, 6).acrossBand().align(Qt::AlignHCenter).font(11, true);
    // The frame runs from 6.5 to 26.5, around four rows that start at 7.5 and end at 25.5.
    title.rect(0, 6.5, width, 4 * Row + 2).boxed(Qt::DashDotDotLine);
    const std::pair<const char*, const char*> facts[] = {
        {"宾客姓名:", "QRLabel18"}, {"结帐单号:", "QRLabel19"}, {"收 银 员:", "QRLabel20"}, {"收银时间:", "QRLabel26"}};
    double y = 7.5;
    for (const auto& [caption, name] : facts) {
        captioned(title, 1, y, width - 2, QString::fromUtf8(caption), QString::fromLatin1(name));
        y += Row;
    }

    // The name takes what the two figures leave.
    const double amountWidth = 11, quantityWidth = 9, nameWidth = width - amountWidth - quantityWidth;
    // With 48 mm between the margins, the name gets 48 - 11 - 9 = 28. The detail fields below use
    // the same three widths, which keeps figures under their headings.
    Band& header = r.columnHeader(6);
    header.text(QStringLiteral("商品名称")).geometry(0, 0, nameWidth, 6);
    header.text(QStringLiteral("金额")).geometry(nameWidth, 0, amountWidth, 6).align(Qt::AlignRight);
    header.text(QStringLiteral("数量")).geometry(nameWidth + amountWidth, 0, quantityWidth, 6).align(Qt::AlignRight);
    header.hline(0, 5.8, width).pen(Qt::DashLine);
    Band& detail = r.detail(MmPerLine);
    // Half a millimetre is held back so that a long name does not touch the amount.
    detail.field("QRDBText1", QStringLiteral("商品名称")).geometry(0, 0, nameWidth - 0.5, MmPerLine);
    detail.field("QRDBText2", QStringLiteral("总金额")).geometry(nameWidth, 0, amountWidth, MmPerLine)
        .align(Qt::AlignRight).mask(QStringLiteral("0.00"));
    detail.field("QRDBText4", QStringLiteral("数量")).geometry(nameWidth + amountWidth, 0, quantityWidth, MmPerLine)
        .align(Qt::AlignRight);

    Band& summary = r.summary(26);
    summary.rect(0, 0.5, width, 25).boxed(Qt::DashDotDotLine);
    // Two figures share a row: with a width of 48, the left one spans 1 to 24 and the right one 24
    // to 47.
    const double half = width / 2;
    captioned(summary, 1, 1.5, half - 1, QStringLiteral("合计:"), "QRLabel21");
    captioned(summary, half, 1.5, half - 1, QStringLiteral("优惠:"), "QRLabel22");
    captioned(summary, 1, 1.5 + Row, half - 1, QStringLiteral("实收:"), "QRLabel23");
    captioned(summary, half, 1.5 + Row, half - 1, QStringLiteral("余额:"), "QRLabel24");
    summary.label("QRLabel8").geometry(1, 2 + 2 * Row, width - 2, Row);
    summary.label("QRLabel15").geometry(1, 2 + 3 * Row, width - 2, Row);
    summary.text(QStringLiteral("欢迎光临 谢谢惠顾")).geometry(0, 2.5 + 4 * Row, 0, Row + 1).acrossBand()
        .align(Qt::AlignHCenter).font(9, true);
}

void TjzdreportForm::fill(const retail::TillReceipt& r, db::Dataset* lines)
{
    emptyLabels();
    setLabel("QRLabel1", r.shopName);
    setLabel("QRLabel18", r.guest);
    setLabel("QRLabel19", r.number);
    setLabel("QRLabel20", r.operatorName);
    setLabel("QRLabel26", r.printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    setLabel("QRLabel21", r.total.yuanText());
    setLabel("QRLabel22", r.discount.yuanText());
    setLabel("QRLabel23", r.paid.yuanText());
    // The balance arrives as finished text, unlike the money figures above it.
    setLabel("QRLabel24", r.balance);
    setLabel("QRLabel8", QStringLiteral("地址：") + r.address);
    setLabel("QRLabel15", QStringLiteral("电话：") + r.phone);
    // The dataset handed in must offer these three column names.
    QuickRep1->setFieldColumn("QRDBText1", QStringLiteral("商品名称"));
    QuickRep1->setFieldColumn("QRDBText2", QStringLiteral("总金额"));
    QuickRep1->setFieldColumn("QRDBText4", QStringLiteral("数量"));
    setDataset(lines);
    // A null or closed dataset counts as no lines and gives the 70 mm page; three lines give 6 * 3
    // + 70 = 88 mm.
    const int count = lines && lines->isOpen() ? lines->recordCount() : 0;
    QuickRep1->setPage(
        report::PageSetup::custom(PaperWidth, MmPerLine * count + PaperBase, Margin, Margin, Margin, Margin));
}

namespace retail {

report::Document LayOutTillReceipt(const TillReceipt& receipt, db::Dataset* lines)
{
    jzdreportForm->fill(receipt, lines);
    return jzdreportForm->layout();
}

TWolaPreview* ReprintTillReceipt(const QString& number, const QString& guest, const QString& balance)
{
    // Stays null when no receipt is found or when reading it raises.
    TWolaPreview* shown = nullptr;
    ui::guarded([&] {
        // The operator and time passed in are those of the reprint, not of the original sale.
        const std::optional<TillReceipt> r =
            ReadTillReceipt(number, guest, app::currentOperator(), balance, QDateTime::currentDateTime());
        if (!r) return;
        db::Dataset* lines = OpenTillReceiptLines(number);
        jzdreportForm->fill(*r, lines);
        shown = jzdreportForm->preview();
        // Closed only after the preview is built, since the report reads its lines from this
        // dataset.
        lines->close();
    });
    return shown;
}

} // namespace retail
