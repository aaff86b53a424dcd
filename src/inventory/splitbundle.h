#pragma once
// The split and bundle documents: a split takes a quantity of one goods out
// of a warehouse and puts the goods of its lines into the same warehouse
// ("CF", [拆分单]); a bundle takes its lines' goods out and puts a quantity of
// one goods in ("KB", [捆绑单]). The checks of a save in their order, and the
// posting that writes the lines and the header and moves the goods' totals
// and warehouse stock, in one transaction. No cost price, money or document
// total changes; stock may go negative; the lines' worth is never compared
// with the head's.

#include "basedata/linebuffer.h"
#include "basedata/numbering.h"
#include "platform/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace inventory {

// What the kind names in the window and the tables.
struct SplitBundleNames {
    basedata::DocumentKind kind;
    QString header;          // [拆分单]
    QString lines;           // [拆分单明细]
    QString number;          // [拆分单号]
    QString date;            // [拆分日期]
    QString warehouseEmpty;  // "拆分仓库不能为空！"
    QString goodsEmpty;      // "被拆分商品编号不能为空！"
    QString goodsWrong;      // the head goods has no [商品信息] row
    QString quantityWrong;   // the head quantity is no number
    QString exitQuestion;    // what 退出 asks with lines entered
    QString lineName;        // the buffer's name column, 拆分成的商品名称
};
const SplitBundleNames& splitBundleNames(basedata::DocumentKind kind);

struct SplitBundleDocument {
    basedata::DocumentKind kind = basedata::DocumentKind::Split;
    QDate date;
    QString warehouse, handler, remark;   // trimmed by the posting
    QString operatorName;
    QString goodsNumber, goodsName;       // the head goods: split, or made by the bundle
    Money cost;                           // the head goods' cost price as picked
    std::optional<double> quantity;       // the head quantity; nothing when its box holds no number
    QList<basedata::DocumentLine> lines;  // in buffer order
};

// The goods' [成本价]; 0 when [商品信息] has no row of it.
Money GoodsCostPrice(const QString& number);

// The head's [总金额]: cost × quantity to four decimals.
Money SplitBundleHeadTotal(Money cost, double quantity);

// A refused save: its message and the box it sends the focus to.
struct SplitBundleProblem {
    enum class Box { None, Goods, Warehouse, Handler, Quantity };
    QString text;
    Box box = Box::None;
    bool warning = false;   // a line's goods is a warning, the header's problems errors
};

// The checks of 保存 in their order (fromExit: 退出's save, which does not
// ask for lines): lines, head goods, warehouse, handler, the head quantity
// as a number, the head goods and then each line's goods in [商品信息].
std::optional<SplitBundleProblem> CheckSplitBundleDocument(const SplitBundleDocument& d, bool fromExit = false);

// Write the document of their kind in one transaction, its number drawn from
// its date, and return that number. The document must have passed its
// checks; the goods are checked again inside the transaction, so that a
// goods gone meanwhile leaves nothing written. Raise db::DbError with
// nothing written when the database refuses any of it.
QString PostSplit(const SplitBundleDocument& d);
QString PostBundle(const SplitBundleDocument& d);

} // namespace inventory
