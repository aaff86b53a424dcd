#pragma once
// The buying and returning reference lists ([进货参考], [退货参考]): notes of
// goods to order or to send back, one quantity each, never a document and
// never stock. Their pickers suggest goods on the work list [进退货商品]
// from the period's net sales and the goods' stock, by the rule of the list
// they feed. Each write here is one statement or one transaction.

#include <QDate>
#include <QString>

namespace inventory {

// The list, with the numbers the quantity dialog's caller mode carries.
enum class ReferenceKind { Buy = 1, Return = 2 };

struct ReferenceNames {
    QString title;      // "进货参考": the page and the printed title
    QString table;      // [进货参考]
    QString quantity;   // [参考进货数量]
};
const ReferenceNames& referenceNames(ReferenceKind kind);

// The net sales of a goods from `from` to `to`, both days included: the
// quantities of its 商品销售 and 销售退货 lines, the till's and wholesale's,
// of every warehouse. Returns are stored negative, so this is sales less
// returns; no lines give 0.
double PeriodNetSales(const QString& goods, const QDate& from, const QDate& to);

struct ReferenceQuery {
    QDate from, to;
    qint32 categoryId = 0;   // [商品类型].[编号]; 0: every category
    double x = 1, y = 1;
};

// 查询: the work list emptied and filled, in 商品编号 order, with the goods
// (of the category, when one is chosen) that the kind's rule suggests for
// their net sales S and stock K, both comparisons strict: for buying S > X
// or K < Y, for returning S < X and K > Y.
// 全部: with every goods, disabled ones too. Each is one transaction and
// returns the rows listed.
int ListSuggestedGoods(ReferenceKind kind, const ReferenceQuery& query);
int ListAllGoods(const QDate& from, const QDate& to);
// Each opening of a picker starts from an empty work list.
void EmptyWorkList();

// A reference row as it is added: the goods' data of that moment.
struct ReferenceRow {
    QString goods, name, unit, model, colour;
    QString supplier;   // the goods' [生产厂商]
    double quantity = 0;
    double stock = 0;   // [当前库存数量]: the stock the picker read
};

// Whether the list holds a row of the goods.
bool ReferenceHolds(ReferenceKind kind, const QString& goods);
void AddReferenceRow(ReferenceKind kind, const ReferenceRow& row);
// The goods' first row gets `quantity` more.
void AddToReferenceQuantity(ReferenceKind kind, const QString& goods, double quantity);
// The row of that [编号] gets `quantity`.
void SetReferenceQuantity(ReferenceKind kind, qint64 id, double quantity);
void DeleteReferenceRow(ReferenceKind kind, qint64 id);

} // namespace inventory
