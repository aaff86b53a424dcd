#pragma once
// What the printed sales document shows around its lines: a saved sale or
// customer return read from the document tables (a return turned back to
// positive), the member's figures as they stand when printed, and the
// saved lines opened for the layout to bind.

#include "app/shopinfo.h"
#include "platform/money.h"

#include <QString>

namespace db {
class Dataset;
}

namespace wholesale {

enum class SalesDocumentKind { Sale, Return };

// The kind a number names by its first two letters: "XT" a return, any other a sale.
SalesDocumentKind SalesDocumentKindOf(const QString& number);

// The member's figures as printed, in their default text form.
struct MemberFigures {
    QString spend, balance, points, phone, address;   // [累计消费], [卡内金额], [会员积分], [联系电话], [联系地址]
};
// The card's current figures; empty for the walk-in card and for a card
// that [会员信息] does not hold.
MemberFigures ReadMemberFigures(const QString& card);

// The printed form of an amount: two decimals and "元", "12.50元".
QString AmountText(Money amount);

// The texts of the document's free labels, as printed.
struct SalesDocumentPrint {
    SalesDocumentKind kind = SalesDocumentKind::Sale;
    app::ShopInformation shop;    // the selling party
    QString number, warehouse, handler;
    QString date;                 // "yyyy-MM-dd"
    QString card, customer;       // the receiving party
    MemberFigures member;
    QString due, paid, cardPaid;  // amount texts: 应收 / 应退, 现金支付, 储值卡支付
    QString operatorName, remark;
};

// A saved document: the shop always; the rest from its [单据汇总] row when
// there is one, a return's amounts with their sign turned. A sale's card
// part is what its [销售单据] row says the card paid; a return's is its
// [欠款金额].
SalesDocumentPrint ReadSalesDocument(const QString& number, SalesDocumentKind kind);

// The saved lines in table order, opened on the data module: as stored for
// a sale (ADOQ_djmxdjh1), quantities and amounts turned for a return
// (ADOQ_djmxdjh2).
db::Dataset* OpenSalesDocumentLines(const QString& number, SalesDocumentKind kind);

} // namespace wholesale
