/*
 * Lays out the printed sales document and fills it for both sales and customer returns. The
 * constructor places named labels on the title and summary bands, and fill() later writes to them
 * by the same names, so a name must be changed in both places. Two paths lead to fill():
 * fillEntered for a document still in its entry window and PrintSalesDocument for a saved one.
 * Each first gathers its texts in a SalesDocumentPrint, so the layout does not need to know where
 * they came from.
 */
#include "wholesale/spxsreportform.h"

#include "platform/db/dataset.h"

TspxsreportForm* spxsreportForm = nullptr;

namespace {

using report::Band;
using wholesale::SalesDocumentKind;

// The line columns in the order printed, with their data fields (QRDBText9,
// the discount, stands between quantity and amount) and the summary row's texts.
const QList<app::DocumentReportForm::LineColumn> Columns = {
    {"商品编号", 21.2, 1, ""},         {"商品名称", 42.3, 2, ""},     {"单位", 18.5, 3, "----"},
    {"规格型号", 22.5, 4, "--------"}, {"颜色", 15.9, 5, "----"},     {"单价", 15.9, 6, "----"},
    {"数量", 15.9, 7, nullptr},        {"折扣率", 15.9, 9, "------"}, {"总金额", 19.8, 8, nullptr}};

} // namespace

TspxsreportForm::TspxsreportForm(QObject* parent)
    : app::DocumentReportForm("spxsreportForm", QStringLiteral("商品销售单"), Columns,
                              QStringLiteral("会员名称不能为空！"), parent)
{
    // In a framed row a cell marked true is a label that fill() writes by its name, and one marked
    // false is a fixed caption. The widths of both member rows add up to 177.3, so their frames
    // end at the same place; a cell made wider needs another made narrower.
    Band& title = titleBand();
    partyBox(title, 18.5, "QRLabel6", QStringLiteral("要货"), QStringLiteral("会员"));
    framedRow(title, 18.5, {{"会员卡号", 21.2, false}, {"QRLabel43", 31.8, true}, {"累计消费", 18.5, false},
                            {"QRLabel44", 22.5, true}, {"卡内金额", 18.5, false}, {"QRLabel45", 22.5, true},
                            {"会员积分", 18.5, false}, {"QRLabel46", 23.8, true}});
    framedRow(title, 18.5 + RowHeight, {{"会员姓名", 21.2, false}, {"QRLabel47", 31.8, true}, {"联系电话", 18.5, false},
                                        {"QRLabel48", 41.0, true}, {"联系地址", 22.5, false}, {"QRLabel49", 42.3, true}});

    Band& summary = summaryBand();
    // The seller's box starts two rows down in the summary band, which leaves the space above it
    // free for what is printed there.
    const double seller = 2 * RowHeight;
    partyBox(summary, seller, "QRLabel51", QStringLiteral("销货"), QStringLiteral("单位"));
    framedRow(summary, seller, {{"单位名称", 26.5, false}, {"QRLabel55", 79.4, true}, {"联系电话", 26.5, false},
                                {"QRLabel56", 45.0, true}});
    framedRow(summary, seller + RowHeight, {{"联系地址", 26.5, false}, {"QRLabel57", 79.4, true},
                                            {"单据说明", 26.5, false}, {"", 45.0, false}});
    // The caption of the amount due is a named label because fill() changes it for a return; the
    // two payment captions stay fixed. It takes 0 to 16.5 and its figure 16.5 to 46.5, just before
    // the next caption at 50.
    summary.label("QRLabel20", QStringLiteral("应收金额：")).geometry(0, 28.3, 16.5, RowHeight);
    summary.label("QRLabel31").geometry(16.5, 28.3, 30, RowHeight);
    captioned(summary, 50, 28.3, QStringLiteral("现金支付："), "QRLabel32", 30);
    captioned(summary, 98, 28.3, QStringLiteral("储值卡支付："), "QRLabel50", 30);
}

void TspxsreportForm::fillEntered(const DocumentHeader& header, db::Dataset* lines)
{
    auto d = enteredPrint<wholesale::SalesDocumentPrint>(header);
    // A return being entered shows its coming XT number.
    d.kind = wholesale::SalesDocumentKindOf(header.number);
    d.card = header.partyNumber;
    d.customer = header.party;
    // For the walk-in card these figures come back empty, and their boxes print blank.
    d.member = wholesale::ReadMemberFigures(header.partyNumber);
    d.due = wholesale::AmountText(header.due);
    d.paid = wholesale::AmountText(header.paid);
    // The part not paid in cash.
    d.cardPaid = wholesale::AmountText(header.due - header.paid);
    fill(d, lines);
}

void TspxsreportForm::fill(const wholesale::SalesDocumentPrint& d, db::Dataset* lines)
{
    // Has to come before the first setLabel(), or it would wipe what was just written. It also
    // clears the texts the constructor gave, which is why even the unchanging 销货 is set again
    // below.
    emptyLabels();
    fillHeader(d.number, d.warehouse, d.handler, d.date, d.operatorName, d.remark);
    const bool isReturn = d.kind == SalesDocumentKind::Return;
    setLabel("QRLabel1", isReturn ? QStringLiteral("顾客退货单") : QStringLiteral("商品销售单"));
    setLabel("QRLabel6", isReturn ? QStringLiteral("退货") : QStringLiteral("要货"));
    setLabel("QRLabel20", isReturn ? QStringLiteral("应退金额：") : QStringLiteral("应收金额："));
    setLabel("QRLabel51", QStringLiteral("销货"));
    setLabel("QRLabel43", d.card);
    setLabel("QRLabel47", d.customer);
    setLabel("QRLabel44", d.member.spend);
    setLabel("QRLabel45", d.member.balance);
    setLabel("QRLabel46", d.member.points);
    setLabel("QRLabel48", d.member.phone);
    setLabel("QRLabel49", d.member.address);
    setLabel("QRLabel31", d.due);
    setLabel("QRLabel32", d.paid);
    setLabel("QRLabel50", d.cardPaid);
    setLabel("QRLabel55", d.shop.name);
    setLabel("QRLabel56", d.shop.phone);
    setLabel("QRLabel57", d.shop.address);

    bindLines(lines);
}

namespace wholesale {

// Both reads happen inside the function given to guardedPreview, so a failure in either is handled
// there and not thrown at the caller. The same kind goes to both, which keeps the sign of the
// amounts and of the lines alike.
TWolaPreview* PrintSalesDocument(const QString& number, SalesDocumentKind kind)
{
    return spxsreportForm->guardedPreview(
        [&] { spxsreportForm->fill(ReadSalesDocument(number, kind), OpenSalesDocumentLines(number, kind)); });
}

} // namespace wholesale
