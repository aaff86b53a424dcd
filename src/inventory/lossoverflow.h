#pragma once
// The loss and overflow documents: goods written off from one warehouse
// ("BS", [报损单]) or found there in excess ("BY", [报溢单]). The checks of a
// save in their order, and the posting that writes the header and the lines,
// values each line at the goods' cost price and moves the total and the
// warehouse stock down for a loss, up for an overflow, in one transaction.
// No cost price, document total or cash book changes.

#include "basedata/linebuffer.h"
#include "basedata/numbering.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace inventory {

enum class LossKind { Loss, Overflow };

// What the kind names in the window and the tables.
struct LossKindNames {
    QString title;        // "商品报损"
    QString dateCaption;  // "报损日期："
    QString rangeCaption; // "报损时间："
    QString heading;      // "商品报损单", the printed heading
    QString header;       // [报损单]
    QString lines;        // [报损单明细]
    QString number;       // [报损单号]
    QString date;         // [报损日期]
    QString quantity;     // [报损数量], the summed quantity of the query
};
const LossKindNames& kindNames(LossKind kind);
basedata::DocumentKind numberKind(LossKind kind);
// The kind of a number by its prefix: "BY" an overflow, anything else a loss.
LossKind kindOfNumber(const QString& number);

struct LossDocument {
    LossKind kind = LossKind::Loss;
    QDate date;
    QString warehouse, handler, remark;   // trimmed by the posting
    QString operatorName;
    QList<basedata::DocumentLine> lines;  // positive quantities, in buffer order
};

// A refused save: its message and the box it sends the focus to.
struct LossProblem {
    enum class Box { None, Warehouse, Handler };
    QString text;
    Box box = Box::None;
};

// The checks of 保存 in their order; nothing when it may be posted.
std::optional<LossProblem> CheckLossDocument(const LossDocument& d);

// [总金额] of a line: q × C to whole cents on the decimal value, halves to the even cent.
Money LossLineAmount(double quantity, Money cost);

// Writes the document in one transaction, its number drawn from its date,
// and returns that number. Raises db::DbError with nothing written when the
// database refuses any of it.
QString PostLossOverflowDocument(const LossDocument& d);

// A saved document's header, as the print shows it: the date as stored.
struct LossHeader {
    QString number, date, warehouse, handler, operatorName, remark;
};
// The header of that number in the kind's table; nothing when there is none.
std::optional<LossHeader> ReadLossHeader(LossKind kind, const QString& number);

} // namespace inventory
