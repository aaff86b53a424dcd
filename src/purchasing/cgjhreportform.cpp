/*
 * Prints a purchase receipt or return on one shared form. The constructor draws two party blocks
 * and the amounts in capitals, and fill() writes a document into them. A saved document is read by
 * PrintPurchaseDocument(), while one still being entered is first turned into the same print
 * structure by fillEntered(), so both meet in fill().
 */
#include "purchasing/cgjhreportform.h"

#include "platform/db/dataset.h"
#include "platform/report/capitals.h"

#include <array>

TcgjhreportForm* cgjhreportForm = nullptr;

namespace {

using report::Band;

// The line columns with their data fields and the summary row's texts.
const QList<app::DocumentReportForm::LineColumn> Columns = {
    {"商品编号", 21.2, 1, ""},         {"商品名称", 42.3, 2, ""},  {"单位", 18.5, 3, "----"},
    {"规格型号", 26.5, 4, "--------"}, {"颜色", 18.5, 5, "----"},  {"单价", 18.5, 6, "----"},
    {"数量", 18.5, 7, nullptr},        {"总金额", 23.8, 8, nullptr}};

} // namespace

TcgjhreportForm::TcgjhreportForm(QObject* parent)
    : app::DocumentReportForm("cgjhreportForm", QStringLiteral("采购进货单"), Columns,
                              QStringLiteral("供货商名称不能为空！"), parent)
{
    // The word 供货 stands here only until the first fill(), which writes 购货 into this label.
    partyBlock(titleBand(), 18.5, "QRLabel6", QStringLiteral("供货"), {"QRLabel27", "QRLabel28", "QRLabel29", "QRLabel30"});

    Band& summary = summaryBand();
    partyBlock(summary, 2 * RowHeight, "QRLabel51", QStringLiteral("销货"), {"QRLabel41", "QRLabel42", "QRLabel43", "QRLabel44"});
    // The capitals of large amounts are long: each has room for about eighteen characters.
    summary.label("QRLabel20", QStringLiteral("应付金额：")).geometry(0, 28.3, 16.5, RowHeight);
    // The amounts share one row: the first caption ends at 16.5 where its value starts, that value
    // ends at 74.5, and the second pair runs from 76 to 150.5.
    summary.label("QRLabel31").geometry(16.5, 28.3, 58, RowHeight);
    summary.label("QRLabel21", QStringLiteral("实付金额：")).geometry(76, 28.3, 16.5, RowHeight);
    summary.label("QRLabel32").geometry(92.5, 28.3, 58, RowHeight);
}

// A party block: the box with the party's word (a free label) above 单位,
// then 单位名称 | name | 联系电话 | phone and 联系地址 | address | 单据说明 | note.
void TcgjhreportForm::partyBlock(Band& band, double y, const QString& party, const QString& design,
                                 const std::array<const char*, 4>& names)
{
    partyBox(band, y, party, design, QStringLiteral("单位"));
    // The flag is true for the name of a label to be filled and false for a fixed caption. The
    // cells add up to 177.3 in this row and in the next; keep the sums equal, or the right edges
    // no longer line up.
    framedRow(band, y, {{"单位名称", 26.5, false}, {names[0], 71.4, true}, {"联系电话", 26.5, false},
                        {names[1], 52.9, true}});
    framedRow(band, y + RowHeight, {{"联系地址", 26.5, false}, {names[2], 71.4, true}, {"单据说明", 26.5, false},
                                    {names[3], 52.9, true}});
}

void TcgjhreportForm::fill(const purchasing::PurchaseDocumentPrint& d, db::Dataset* lines)
{
    // Emptying comes first, so the party words and amount captions given in the constructor have
    // to be written again below.
    emptyLabels();
    fillHeader(d.number, d.warehouse, d.handler, d.date, d.operatorName, d.remark);
    const bool isReturn = d.kind == purchasing::PurchaseDocumentKind::Return;
    setLabel("QRLabel1", isReturn ? QStringLiteral("采购退货单") : QStringLiteral("采购进货单"));
    setLabel("QRLabel6", QStringLiteral("购货"));
    setLabel("QRLabel51", QStringLiteral("销货"));
    // A return prints its amounts under the same captions.
    setLabel("QRLabel20", QStringLiteral("应付金额："));
    setLabel("QRLabel21", QStringLiteral("实付金额："));
    // The shop fills the upper block and the supplier the lower one for a return too; the kind
    // changes just the title.
    setLabel("QRLabel27", d.shop.name);
    setLabel("QRLabel28", d.shop.phone);
    setLabel("QRLabel29", d.shop.address);
    setLabel("QRLabel41", d.supplier);
    setLabel("QRLabel42", d.contact.phone);
    setLabel("QRLabel43", d.contact.address);
    setLabel("QRLabel44", d.note);
    setLabel("QRLabel31", d.dueInCapitals);
    setLabel("QRLabel32", d.paidInCapitals);

    bindLines(lines);
}

void TcgjhreportForm::fillEntered(const DocumentHeader& header, db::Dataset* lines)
{
    auto d = enteredPrint<purchasing::PurchaseDocumentPrint>(header);
    // The number decides between receipt and return, and with it the printed title.
    d.kind = purchasing::PurchaseDocumentKindOf(header.number);
    d.supplier = header.party;
    d.contact = purchasing::FindSupplierContact(header.party);
    // The window holds plain amounts, so the capitals are made here; fill() expects finished text.
    d.dueInCapitals = report::MoneyInCapitals(header.due);
    d.paidInCapitals = report::MoneyInCapitals(header.paid);
    fill(d, lines);
}

namespace purchasing {

TWolaPreview* PrintPurchaseDocument(const QString& number, PurchaseDocumentKind kind)
{
    return cgjhreportForm->guardedPreview(
        [&] { cgjhreportForm->fill(ReadPurchaseDocument(number, kind), OpenPurchaseDocumentLines(number, kind)); });
}

} // namespace purchasing
