/*
 * Lays out the payment slip once and fills it for each printing. The constructor places fixed
 * captions and named, empty labels on a single title band; PrintPaymentVoucher then writes the
 * shop, supplier, amount and signatures into those labels by name. The form is shared between
 * printings, so each call sets every one of these labels and no text of an earlier voucher
 * remains.
 */
#include "purchasing/wffkreportform.h"

#include "app/shopinfo.h"
#include "platform/report/capitals.h"
#include "platform/report/format.h"
#include "purchasing/documentprint.h"

// Has to be set before PrintPaymentVoucher is called, which uses it without a test.
TwffkreportForm* wffkreportForm = nullptr;

namespace {

// Height of one text line in millimetres. The party block is three rows high (19.8), the amount
// block two (13.2).
constexpr double Row = 6.6;
constexpr double WordBox = 7.9;   // the box with the party's or the amount's word
constexpr double Caption = 21.2;
// Word box, caption and value add up to 7.9 + 21.2 + 64.8 = 93.9, which is where the second
// party's half starts. Changing one width means moving that half too.
constexpr double Value = 64.8;

// One party's half of the block: its word one character under the other,
// then three framed rows of caption and free label.
void partyHalf(report::Band& band, double x, double y, const QString& word, int firstLabel)
{
    band.rect(x, y, WordBox, 3 * Row);
    // Takes one character per row, so the word should have three; a shorter one leaves its last
    // rows blank.
    for (int i = 0; i < 3; ++i)
        band.text(word.mid(i, 1)).geometry(x, y + i * Row, WordBox, Row).align(Qt::AlignCenter);
    const QString captions[] = {QStringLiteral("全称"), QStringLiteral("联系电话"), QStringLiteral("联系地址")};
    for (int i = 0; i < 3; ++i) {
        band.text(captions[i]).geometry(x + WordBox, y + i * Row, Caption, Row).align(Qt::AlignCenter).boxed();
        // The three labels are numbered on from firstLabel: 25 gives QRLabel25 to QRLabel27 for
        // name, phone and address. PrintPaymentVoucher fills them by these names.
        band.label(QStringLiteral("QRLabel%1").arg(firstLabel + i))
            .geometry(x + WordBox + Caption, y + i * Row, Value, Row)
            .boxed();
    }
}

} // namespace

TwffkreportForm::TwffkreportForm(QObject* parent)
    : app::ReportForm("wffkreportForm", QStringLiteral("付款单"), parent)
{
    QuickRep1->setPage(report::PageSetup::custom(210.08, 90, 10, 10, 10, 10));
    // The slip is only a title band with no data rows, so it has to print without any.
    QuickRep1->setPrintIfEmpty(true);
    report::Band& band = QuickRep1->title(67.7);
    band.label("QRLabel1", QStringLiteral("付  款  单"))
        .at(0, 0)
        .acrossBand()
        .align(Qt::AlignHCenter)
        .family(QStringLiteral("华文中宋"))
        .font(16, true);
    band.label("QRLabel2").at(0, 13.2);
    band.label("QRLabel3").at(0, 13.2).acrossBand().align(Qt::AlignRight);

    partyHalf(band, 0, 18.5, QStringLiteral("付款人"), 25);
    partyHalf(band, 93.9, 18.5, QStringLiteral("收款人"), 28);

    // The block starts just below the party halves, which end at 18.5 + 19.8 = 38.3, and ends at
    // 51.6, where the method row begins.
    const double amountY = 38.4, amountH = 13.2;
    band.rect(0, amountY, WordBox, amountH);
    band.text(QStringLiteral("金")).geometry(0, amountY, WordBox, Row).align(Qt::AlignCenter);
    band.text(QStringLiteral("额")).geometry(0, amountY + Row, WordBox, Row).align(Qt::AlignCenter);
    band.rect(WordBox, amountY, Caption, amountH);
    band.text(QStringLiteral("人民币")).geometry(WordBox, amountY, Caption, Row).align(Qt::AlignCenter);
    band.text(QStringLiteral("(大写)")).geometry(WordBox, amountY + Row, Caption, Row).align(Qt::AlignCenter);
    // Runs along the row from cell to cell: 29.1 for the capitals, 101.9 for the caption, 123.1
    // for the figures.
    double x = WordBox + Caption;
    band.label("QRLabel31").geometry(x, amountY, 72.8, amountH).align(Qt::AlignVCenter | Qt::AlignLeft).boxed();
    x += 72.8;
    band.text(QStringLiteral("付款金额")).geometry(x, amountY, Caption, amountH).align(Qt::AlignCenter).boxed();
    x += Caption;
    band.label("QRLabel32").geometry(x, amountY, Value, amountH).align(Qt::AlignVCenter | Qt::AlignLeft).boxed();

    const double methodY = 51.6;
    // A caption and its label share a cell: the caption takes its first 17 mm.
    constexpr double CaptionWidth = 17;
    // The frame is drawn on its own because caption and label inside it are separate, unboxed
    // texts. The two frames, 52.9 and 134.9 wide, together span both party halves.
    band.rect(0, methodY, 52.9, Row);
    band.text(QStringLiteral("付款方式：")).geometry(0, methodY, CaptionWidth, Row).align(Qt::AlignVCenter | Qt::AlignLeft);
    band.label("QRLabel33").geometry(CaptionWidth, methodY, 52.9 - CaptionWidth, Row).align(Qt::AlignVCenter | Qt::AlignLeft);
    band.rect(52.9, methodY, 134.9, Row);
    band.text(QStringLiteral("附加说明：")).geometry(52.9, methodY, CaptionWidth, Row).align(Qt::AlignVCenter | Qt::AlignLeft);
    band.label("QRLabel34")
        .geometry(52.9 + CaptionWidth, methodY, 134.9 - CaptionWidth, Row)
        .align(Qt::AlignVCenter | Qt::AlignLeft);

    band.text(QStringLiteral("经办人：")).at(5.3, 60.3);
    // The label starts 14 mm after its caption.
    band.label("QRLabel35").at(5.3 + 14, 60.3);
    band.text(QStringLiteral("操作员：")).at(58.2, 60.3);
    band.label("QRLabel36").at(58.2 + 14, 60.3);
}

namespace purchasing {

TWolaPreview* PrintPaymentVoucher(const PaymentVoucher& v)
{
    TwffkreportForm* f = wffkreportForm;
    return f->guardedPreview([&] {
        // Without stored shop information the payer's fields print blank.
        const app::ShopInformation shop = app::readShopInformation().value_or(app::ShopInformation{});
        const SupplierContact contact = FindSupplierContact(v.supplier);
        f->setLabel("QRLabel2", QStringLiteral("开票日期：") + v.date.toString(QStringLiteral("yyyy年MM月dd日")));
        f->setLabel("QRLabel3", QStringLiteral("单号：") + v.number + QStringLiteral("    "));
        f->setLabel("QRLabel25", shop.name);
        f->setLabel("QRLabel26", shop.phone);
        f->setLabel("QRLabel27", shop.address);
        f->setLabel("QRLabel28", v.supplier);
        f->setLabel("QRLabel29", contact.phone);
        f->setLabel("QRLabel30", contact.address);
        // Capitals and figures come from the same amount, so the two cannot name different sums.
        f->setLabel("QRLabel31", report::MoneyInCapitals(v.amount));
        f->setLabel("QRLabel32", report::formatNumber(v.amount, QStringLiteral("0.00")));
        f->setLabel("QRLabel33", v.method.trimmed());
        f->setLabel("QRLabel34", v.remark.trimmed());
        f->setLabel("QRLabel35", v.handler.trimmed());
        f->setLabel("QRLabel36", v.operatorName);
    });
}

} // namespace purchasing
