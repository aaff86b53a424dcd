#pragma once
// The goods catalogue's rules: the suggested next goods number, category
// maintenance, adding, changing, disabling and deleting goods with their
// opening stock, named sale prices and extra barcodes. Each write is one
// transaction; nothing here knows a window.

#include "platform/db/connection.h"
#include "platform/money.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Dataset;
}

namespace basedata {

// ---- goods numbers ----

// True when every character is "0" to "9"; the empty text counts as all digits.
bool IsAllDigits(const QString& text);
// The number after an all-digit number, zero-padded to at least four digits
// or to the old number's length when that is longer; empty for a number
// with a letter in it or without digits. Any length works, so a barcode
// used as goods number gets the next barcode.
QString NumberAfter(const QString& last);
// The suggestion for a new goods: "0001" in an empty catalogue, otherwise
// NumberAfter of the goods added last (highest [编号]).
QString NextGoodsNumber();

// ---- categories ----

// Inserts a category under parentId (0: top level); returns its number.
qint32 AddCategory(const QString& name, qint32 parentId);
void RenameCategory(qint32 id, const QString& name);
QString CategoryName(qint32 id);   // empty when there is no such category

enum class CategoryRefusal { None, HasChildren, HasGoods };
// Deletes the category unless its node has children or goods name it
// (disabled goods included); nothing is deleted on a refusal.
CategoryRefusal DeleteCategory(qint32 id, bool nodeHasChildren);

// ---- goods ----

struct SalePrice {
    QString name;   // [售价列表]
    Money price;    // [售价]
};

// Everything the goods editor saves, as typed.
struct GoodsRecord {
    QString categoryName;          // the category box; empty: none chosen
    qint32 categoryId = -1;
    QString number, name, model, unit, colour, maker, remark, barcode;
    QString minStock;              // 库存下限 as typed
    Money purchasePrice, salePrice, commission;
    bool openingStock = false;     // "期初设定" ticked
    QString openingQuantity;       // 期初库存 as typed
    Money openingCost;
    QString warehouse;
    // Sale prices and extra barcodes edited during this opening of the
    // editor; nullopt when they were not opened. They are written with the
    // goods, so that cancelling the editor leaves nothing behind.
    std::optional<QList<SalePrice>> prices;
    std::optional<QStringList> barcodes;
};

// One new goods as the goods editor and the goods import write it: the
// [商品信息] row (not disabled, nothing sold yet) and, when a warehouse is
// named, its opening-stock row in [商品库存].
struct NewGoods {
    QString number, name, unit, model, colour, maker, remark, barcode;
    qint32 categoryId = 0;
    double minStock = 0;
    Money presetPurchasePrice, presetSalePrice, lastPurchasePrice, costPrice, commission;
    double quantity = 0;            // [库存数量]
    QString stockWarehouse;         // empty: no stock row
    double stockQuantity = 0;       // [期初库存] and [数量]
    Money stockPrice;               // [单价]
};

// Both statements prepared once, for one goods or a whole import; runs
// inside its caller's transaction.
class GoodsInsert {
public:
    explicit GoodsInsert(db::Connection& conn);
    void insert(const NewGoods& goods);

private:
    db::RepeatedStatement mGoods;
    db::RepeatedStatement mStock;
    db::Params mGoodsValues;   // every parameter there from the start, each row assigns in place
    db::Params mStockValues;
};

enum class GoodsBox { Category, Number, Name, Unit, MinStock, OpeningQuantity, Warehouse };

struct GoodsProblem {
    GoodsBox box;
    QString message;
    bool warning = false;   // a duplicate number is a warning, missing or bad input an error
};

// Checks the record and writes it in one transaction: on add the goods row,
// its opening-stock row, prices and barcodes (rows an earlier goods left
// under the same number are dropped first); on change the descriptive
// columns, prices and barcodes. Returns the first problem, with nothing
// written. Raises db::DbError when the database refuses.
std::optional<GoodsProblem> SaveGoods(const GoodsRecord& record, bool add);

// The first table of business lines that names the goods, or empty.
QString GoodsInUseTable(const QString& number);
// Deletes the goods row [编号] id with its stock rows, sale prices and extra
// barcodes, unless it took part in any business: then returns the table
// that holds it and deletes nothing.
QString DeleteGoods(qint64 id, const QString& number);
// Toggles [禁用] of the list's current goods in place: "是" becomes "否",
// anything else "是".
void ToggleGoodsDisabled(db::Dataset* list);

// The values of a pick list's column in table order (units, colours, warehouses...).
QStringList ListValues(const QString& table, const QString& column);
// Appends a value to a list dataset of the list editor (its second column).
void AddListValue(db::Dataset* list, const QString& value);

// ---- sale prices ----

// "售价1" to "售价5", each 0.
QList<SalePrice> DefaultSalePrices();
// The stored prices of a goods in table order; empty when it has none.
QList<SalePrice> LoadSalePrices(const QString& number);
// Shows the rows in a read-only list with the columns [编号], [售价列表], [售价].
void OpenSalePriceList(db::Dataset* list, const QList<SalePrice>& prices);

// ---- extra barcodes ----

QStringList LoadBarcodes(const QString& number);
// Empties the scratch list [临时商品条码] and fills it with the barcodes, numbered 1..n.
void FillBarcodeScratch(const QStringList& barcodes);
// Appends one barcode to the open scratch list, numbered after the rows there.
void AppendBarcodeLine(db::Dataset* scratch, const QString& barcode);
// Deletes the scratch list's current row and numbers the rest 1..n again.
void DeleteBarcodeLine(db::Dataset* scratch);
QStringList ReadBarcodeScratch();

} // namespace basedata
