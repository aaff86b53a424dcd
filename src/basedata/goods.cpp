/*
 * Checks and writes the goods catalogue: goods with their stock, prices and barcodes, the category
 * tree, pick lists and suggested numbers. SaveGoods tests the required texts, opens a transaction
 * and calls writeGoods, which converts the typed numbers and writes the rows, new goods through
 * GoodsInsert. Queries borrow shared datasets, so most functions copy the rows out and close the
 * dataset before returning. The price and barcode editors work on copies, a select built from
 * parameters and the scratch table 临时商品条码, and the stored rows follow only when the goods is
 * saved.
 */
#include "basedata/goods.h"

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <cmath>

namespace basedata {
namespace {

using app::conn;

int change(const QString& sql, const db::Params& params = {})
{
    return vekoralDMForm->ADOQ_change->run(sql, params);
}

// A number box as typed; "1.2.3", a lone point or a value beyond the range
// of amounts (36 typed digits) does not read as a number.
std::optional<double> readNumber(const QString& text)
{
    if (!Money::parse(text)) return std::nullopt;
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A blank box counts as 0, so leaving the minimum stock or opening quantity empty is not an input
// error.
QString boxText(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Only appends: the caller must already have deleted the number's old rows, or a second save would
// list each price twice. The same holds for insertBarcodes.
void insertPrices(const QString& number, const QList<SalePrice>& prices)
{
    for (const SalePrice& p : prices)
        change("insert into [商品售价] ([商品编号],[售价列表],[售价]) values(:spbh,:sjlb,:sj)",
               {{"spbh", number}, {"sjlb", p.name}, {"sj", QVariant::fromValue(p.price)}});
}

void insertBarcodes(const QString& number, const QStringList& barcodes)
{
    for (const QString& b : barcodes)
        change("insert into [商品条码] ([商品编号],[商品条码]) values(:spbh,:sptm)", {{"spbh", number}, {"sptm", b}});
}

// The number boxes' conversion and the rows of a save; runs inside the save's transaction.
std::optional<GoodsProblem> writeGoods(const GoodsRecord& r, bool add, const QString& number)
{
    const auto missing = [](GoodsBox box, const char* what) {
        return GoodsProblem{box, QString::fromUtf8(what) + QStringLiteral("不能为空！")};
    };
    // The checks all come before the first statement. A refusal is an ordinary return and not an
    // exception, so nothing may have been written by the time one is returned.
    const auto minStock = readNumber(boxText(r.minStock));
    if (!minStock)
        return GoodsProblem{GoodsBox::MinStock, QStringLiteral("库存下限不是有效的数字！")};
    // Read only when adding with opening stock; in other cases the typed quantity is ignored, even
    // if it is no number.
    double openingQuantity = 0;
    if (add && r.openingStock) {
        const auto q = readNumber(boxText(r.openingQuantity));
        if (!q) return GoodsProblem{GoodsBox::OpeningQuantity, QStringLiteral("期初库存不是有效的数字！")};
        openingQuantity = *q;
        // The stock row needs its warehouse; without one it would belong nowhere.
        if (r.warehouse.trimmed().isEmpty()) return missing(GoodsBox::Warehouse, "存放仓库");
    }

    // These values serve the update below; the add branch fills a NewGoods instead. Both round the
    // minimum stock to four decimals, so a typed 1.23456 is stored as 1.2346 either way.
    db::Params p{{"spbh", number},
                 {"spmc", r.name.trimmed()},
                 {"dw", r.unit.trimmed()},
                 {"ggxh", r.model.trimmed()},
                 {"ys", r.colour.trimmed()},
                 {"zdkc", money::roundHalfEven(*minStock, 4)},
                 {"ysjj", QVariant::fromValue(r.purchasePrice)},
                 {"yssj", QVariant::fromValue(r.salePrice)},
                 {"sccs", r.maker.trimmed()},
                 {"bz", r.remark.trimmed()},
                 {"lbbh", r.categoryId},
                 {"tcje", QVariant::fromValue(r.commission)},
                 {"sptm", r.barcode.trimmed()}};

    if (add) {
        // Prices or barcodes an earlier goods left under this number are not inherited.
        change("delete from [商品售价] where [商品编号]=:spbh", {{"spbh", number}});
        change("delete from [商品条码] where [商品编号]=:spbh", {{"spbh", number}});
        NewGoods g;
        g.number = number;
        g.name = r.name.trimmed();
        g.unit = r.unit.trimmed();
        g.model = r.model.trimmed();
        g.colour = r.colour.trimmed();
        g.maker = r.maker.trimmed();
        g.remark = r.remark.trimmed();
        g.barcode = r.barcode.trimmed();
        g.categoryId = r.categoryId;
        g.minStock = money::roundHalfEven(*minStock, 4);
        g.presetPurchasePrice = r.purchasePrice;
        g.presetSalePrice = r.salePrice;
        g.lastPurchasePrice = r.purchasePrice;
        // Without opening stock the cost is zero and stockWarehouse stays empty, which tells
        // GoodsInsert to write no stock row.
        g.costPrice = r.openingStock ? r.openingCost : Money();
        g.commission = r.commission;
        g.quantity = openingQuantity;
        if (r.openingStock) {
            g.stockWarehouse = r.warehouse.trimmed();
            g.stockQuantity = openingQuantity;
            g.stockPrice = r.openingCost;
        }
        GoodsInsert(conn()).insert(g);
    } else {
        // Stock quantity, cost price, last purchase price and sales totals are left out, so
        // editing a goods keeps what business has made of them. The number is only the key here
        // and is not changed.
        change("update [商品信息] set [商品名称]=:spmc,[单位]=:dw,[规格型号]=:ggxh,[颜色]=:ys,[最低库存]=:zdkc,"
               "[预设进价]=:ysjj,[预设售价]=:yssj,[生产厂商]=:sccs,[备注]=:bz,[类别编号]=:lbbh,[提成金额]=:tcje,"
               "[商品条码]=:sptm where [商品编号]=:spbh",
               p);
        // nullopt leaves the stored rows alone, while an empty list clears them: the delete runs
        // and no insert follows.
        if (r.prices) change("delete from [商品售价] where [商品编号]=:spbh", {{"spbh", number}});
        if (r.barcodes) change("delete from [商品条码] where [商品编号]=:spbh", {{"spbh", number}});
    }
    if (r.prices) insertPrices(number, *r.prices);
    if (r.barcodes) insertBarcodes(number, *r.barcodes);
    return std::nullopt;
}

} // namespace

GoodsInsert::GoodsInsert(db::Connection& conn)
    : mGoods(conn,
             "insert into [商品信息] ([商品编号],[商品名称],[禁用],[单位],[规格型号],[颜色],[最低库存],[预设进价],"
             "[预设售价],[最近进价],[成本价],[生产厂商],[备注],[类别编号],[提成金额],[库存数量],[销售总数],"
             "[销售总额],[商品条码]) values(:spbh,:spmc,:jy,:dw,:ggxh,:ys,:zdkc,:ysjj,:yssj,:zjjj,:cbj,:sccs,"
             ":bz,:lbbh,:tcje,:kcsl,:xszs,:xsze,:sptm)"),
      mStock(conn,
             "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) "
             "values(:spbh,:shck,:qckc,:sl,:dj)")
{
    // The names must match the placeholders of the two statements above, since insert() assigns to
    // these same keys.
    for (const char* name : {"spbh", "spmc", "jy", "dw", "ggxh", "ys", "zdkc", "ysjj", "yssj", "zjjj", "cbj", "sccs",
                             "bz", "lbbh", "tcje", "kcsl", "xszs", "xsze", "sptm"})
        mGoodsValues.insert(QString::fromLatin1(name), QVariant());
    for (const char* name : {"spbh", "shck", "qckc", "sl", "dj"}) mStockValues.insert(QString::fromLatin1(name), QVariant());
    // A new goods is not disabled and has sold nothing yet.
    mGoodsValues[QStringLiteral("jy")] = QStringLiteral("否");
    mGoodsValues[QStringLiteral("xszs")] = 0;
    mGoodsValues[QStringLiteral("xsze")] = 0;
}

void GoodsInsert::insert(const NewGoods& g)
{
    // The map is reused from row to row. The assignments below overwrite sixteen values, while jy,
    // xszs and xsze keep what the constructor set; a new placeholder needs an assignment here or a
    // fixed value there.
    db::Params& p = mGoodsValues;
    p[QStringLiteral("spbh")] = g.number;
    p[QStringLiteral("spmc")] = g.name;
    p[QStringLiteral("dw")] = g.unit;
    p[QStringLiteral("ggxh")] = g.model;
    p[QStringLiteral("ys")] = g.colour;
    p[QStringLiteral("zdkc")] = g.minStock;
    p[QStringLiteral("ysjj")] = QVariant::fromValue(g.presetPurchasePrice);
    p[QStringLiteral("yssj")] = QVariant::fromValue(g.presetSalePrice);
    p[QStringLiteral("zjjj")] = QVariant::fromValue(g.lastPurchasePrice);
    p[QStringLiteral("cbj")] = QVariant::fromValue(g.costPrice);
    p[QStringLiteral("sccs")] = g.maker;
    p[QStringLiteral("bz")] = g.remark;
    p[QStringLiteral("lbbh")] = g.categoryId;
    p[QStringLiteral("tcje")] = QVariant::fromValue(g.commission);
    p[QStringLiteral("kcsl")] = g.quantity;
    p[QStringLiteral("sptm")] = g.barcode;
    mGoods.run(p);
    if (g.stockWarehouse.isEmpty()) return;
    db::Params& s = mStockValues;
    s[QStringLiteral("spbh")] = g.number;
    s[QStringLiteral("shck")] = g.stockWarehouse;
    // Opening and current quantity start out equal.
    s[QStringLiteral("qckc")] = g.stockQuantity;
    s[QStringLiteral("sl")] = g.stockQuantity;
    s[QStringLiteral("dj")] = QVariant::fromValue(g.stockPrice);
    mStock.run(s);
}

// ---- goods numbers ----

bool IsAllDigits(const QString& text)
{
    // Compares with "0" to "9" and does not use QChar::isDigit, which also accepts digits of other
    // scripts; the carry in NumberAfter relies on plain ones.
    for (QChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

QString NumberAfter(const QString& last)
{
    if (last.isEmpty() || !IsAllDigits(last)) return {};
    // Decimal addition on the text, so that no length overflows.
    QString digits = last;
    // Works from the right: a 9 turns to 0 and carries on, any other digit goes up by one and ends
    // the loop. "0099" becomes "0090", then "0000", then "0100".
    int i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
    }
    // The index falls below 0 only when each digit was a 9: "9999" has become "0000" and now gets
    // its leading 1, giving "10000".
    if (i < 0) digits.prepend('1');
    while (digits.size() > 1 && digits[0] == '0') digits.remove(0, 1);
    // The zeros stripped above are put back to the wanted width: "12" gives "0013", "00012" gives
    // "00013". A result already wider, such as "10000" after "9999", is not cut.
    const int width = last.size() <= 4 ? 4 : int(last.size());
    return digits.rightJustified(width, '0');
}

QString NextGoodsNumber()
{
    db::Dataset* list = vekoralDMForm->ADODS_list;
    // Looks for the highest [编号] and not the highest [商品编号], because goods numbers are text and
    // "999" would sort after "1000".
    list->openSql("select max([编号]) from [商品信息]");
    const QVariant maxId = list->recordCount() > 0 ? list->value(0, 0) : QVariant();
    list->close();
    // max() over an empty table still returns one row, holding null, so the record count alone
    // would not reveal an empty catalogue.
    if (maxId.isNull() || maxId.toLongLong() == 0) return QStringLiteral("0001");

    db::Dataset* q = vekoralDMForm->ADOQ_change;
    q->openSql("select [商品编号] from [商品信息] where [编号]=:bh", {{"bh", maxId}});
    const QString last = q->recordCount() > 0 ? q->field("商品编号").asString() : QString();
    q->close();
    return NumberAfter(last);
}

// ---- categories ----

qint32 AddCategory(const QString& name, qint32 parentId)
{
    // Insert and read-back share one transaction, so the number returned belongs to the row just
    // added.
    return db::inTransaction(conn(), [&] {
        change("insert into [商品类型] ([商品类型],[父结点]) values(:lbmc,:fjd)", {{"lbmc", name}, {"fjd", parentId}});
        db::Dataset* maxId = ADODS_splxmaxid();
        // Closed before opening so that the query runs again and does not keep a result from
        // before the insert.
        maxId->close();
        maxId->open();
        const qint32 id = qint32(maxId->field(0).asInteger());
        maxId->close();
        return id;
    });
}

void RenameCategory(qint32 id, const QString& name)
{
    db::inTransaction(conn(), [&] {
        change("update [商品类型] set [商品类型]=:lbmc where [编号]=:bh", {{"lbmc", name}, {"bh", id}});
    });
}

QString CategoryName(qint32 id)
{
    db::Dataset* list = vekoralDMForm->ADODS_list;
    list->openSql("select * from [商品类型] where [编号]=:bh", {{"bh", id}});
    const QString name = list->recordCount() > 0 ? list->field("商品类型").asString() : QString();
    list->close();
    return name;
}

CategoryRefusal DeleteCategory(qint32 id, bool nodeHasChildren)
{
    // Whether there are children is taken from the caller's tree, without a query; only the goods
    // are looked up, in the same transaction as the delete.
    if (nodeHasChildren) return CategoryRefusal::HasChildren;
    return db::inTransaction(conn(), [&] {
        if (conn().exists("select 1 from [商品信息] where [类别编号]=:fjd limit 1", {{"fjd", id}}))
            return CategoryRefusal::HasGoods;
        change("delete from [商品类型] where [编号]=:bh", {{"bh", id}});
        return CategoryRefusal::None;
    });
}

// ---- goods ----

std::optional<GoodsProblem> SaveGoods(const GoodsRecord& r, bool add)
{
    const auto missing = [](GoodsBox box, const char* what) {
        return GoodsProblem{box, QString::fromUtf8(what) + QStringLiteral("不能为空！")};
    };
    const QString number = r.number.trimmed();
    // The first empty box is the one reported, in this order; no transaction has been opened yet.
    if (r.categoryName.trimmed().isEmpty()) return missing(GoodsBox::Category, "所属类别");
    if (number.isEmpty()) return missing(GoodsBox::Number, "商品编号");
    if (r.name.trimmed().isEmpty()) return missing(GoodsBox::Name, "商品名称");
    if (r.unit.trimmed().isEmpty()) return missing(GoodsBox::Unit, "单位");

    // Shared by the check before the insert and the handler after it, so a taken number reads the
    // same to the operator however it was found.
    const GoodsProblem taken{GoodsBox::Number, QStringLiteral("商品编号已经存在请重新输入！"), true};
    try {
        return db::inTransaction(conn(), [&]() -> std::optional<GoodsProblem> {
            // Checked inside the save, so no other copy can add the number in between.
            if (add && conn().exists("select 1 from [商品信息] where [商品编号]=:spbh limit 1", {{"spbh", number}})) return taken;
            return writeGoods(r, add, number);
        });
    } catch (const db::DbError& e) {
        // The database holds the numbers unique; what it refuses is a taken number.
        if (add && e.isUniqueViolation() && e.message().contains(QStringLiteral("商品信息.商品编号"))) return taken;
        // Other database errors, and those raised while changing a goods, go on to the caller.
        throw;
    }
}

QString GoodsInUseTable(const QString& number)
{
    // The document lines first, in the order the checks have always run;
    // then the split and bundle headers, stocktaking and parked bills, which
    // also name goods that took part in business.
    static const char* const tables[] = {"报损单明细", "报溢单明细", "拆分单明细", "调拨单明细", "兑换商品记录",
                                         "单据明细",   "捆绑单明细", "拆分单",     "捆绑单",     "盘点商品",
                                         "会员挂帐单明细"};
    for (const char* t : tables) {
        const QString table = QString::fromUtf8(t);
        // A table name cannot be bound as a parameter, so it is put into the text; it comes only
        // from the fixed array above. The first hit ends the search, so the array's order decides
        // which table is named.
        if (conn().exists(QStringLiteral("select 1 from [%1] where [商品编号]=:spbh limit 1").arg(table), {{"spbh", number}}))
            return table;
    }
    return {};
}

QString DeleteGoods(qint64 id, const QString& number)
{
    return db::inTransaction(conn(), [&] {
        // Looked up inside the transaction and before any delete, so a goods in use leaves with
        // nothing removed. Stock rows do not count as use and are deleted along with the goods.
        const QString table = GoodsInUseTable(number);
        if (!table.isEmpty()) return table;
        change("delete from [商品库存] where [商品编号]=:spbh", {{"spbh", number}});
        // Its prices and barcodes go with it, so a later goods of the same number starts clean.
        change("delete from [商品售价] where [商品编号]=:spbh", {{"spbh", number}});
        change("delete from [商品条码] where [商品编号]=:spbh", {{"spbh", number}});
        // The goods row goes by [编号], its dependent rows by [商品编号], so id and number must belong
        // to the same goods.
        change("delete from [商品信息] where [编号]=:bh", {{"bh", id}});
        return QString();
    });
}

void ToggleGoodsDisabled(db::Dataset* list)
{
    // Works on the dataset's current row, so the list must be open and standing on the goods
    // meant.
    const QString now = list->field("禁用").asString();
    list->setFieldValue("禁用", now == QStringLiteral("是") ? QStringLiteral("否") : QStringLiteral("是"));
    list->post();
}

QStringList ListValues(const QString& table, const QString& column)
{
    // Both names come from the fixed list of pick lists, never from typed text.
    db::Dataset* list = vekoralDMForm->ADODS_list;
    list->openSql(QStringLiteral("select [%1] from [%2] order by rowid").arg(column, table));
    QStringList out;
    for (int r = 0; r < list->recordCount(); ++r) out << db::displayText(list->value(r, 0));
    list->close();
    return out;
}

void AddListValue(db::Dataset* list, const QString& value)
{
    list->append();
    // Field positions count from 0, so 1 is the second column; going by position serves lists
    // whose value columns have different names.
    list->setFieldValue(1, value);
    list->post();
}

// ---- sale prices ----

QList<SalePrice> DefaultSalePrices()
{
    QList<SalePrice> out;
    for (int i = 1; i <= 5; ++i) out.append({QStringLiteral("售价%1").arg(i), Money()});
    return out;
}

QList<SalePrice> LoadSalePrices(const QString& number)
{
    db::Dataset* q = ADOQ_spsj();
    // The dataset is shared, so it is closed before the parameter is set and opened afresh for
    // this number.
    q->close();
    q->setParam("spbh", number);
    q->open();
    QList<SalePrice> out;
    for (q->first(); !q->eof(); q->next()) out.append({q->field("售价列表").asString(), q->field("售价").asMoney()});
    q->close();
    return out;
}

void OpenSalePriceList(db::Dataset* list, const QList<SalePrice>& prices)
{
    // The rows being edited are not in the table yet; each comes in as parameters.
    QStringList selects;
    db::Params p;
    for (int i = 0; i < prices.size(); ++i) {
        // Each price becomes one select with its own parameter names. Two prices give bh0, sjlb0,
        // sj0 and bh1, sjlb1, sj1, shown as [编号] 1 and 2 after the union.
        selects << QStringLiteral("select :bh%1 as [编号], :sjlb%1 as [售价列表], :sj%1 as [售价]").arg(i);
        p[QStringLiteral("bh%1").arg(i)] = i + 1;
        p[QStringLiteral("sjlb%1").arg(i)] = prices[i].name;
        p[QStringLiteral("sj%1").arg(i)] = QVariant::fromValue(prices[i].price);
    }
    // With no prices there is still a query to open: it yields the three columns the list expects,
    // and "where 0" keeps it free of rows.
    if (selects.isEmpty()) selects << "select 0 as [编号], '' as [售价列表], 0 as [售价] where 0";
    list->openSql(selects.join(" union all "), p);
}

// ---- extra barcodes ----

QStringList LoadBarcodes(const QString& number)
{
    db::Dataset* q = ADOQ_sptmbhxx();
    q->close();
    q->setParam("spbh", number);
    q->open();
    QStringList out;
    for (q->first(); !q->eof(); q->next()) out << q->field("商品条码").asString();
    q->close();
    return out;
}

void FillBarcodeScratch(const QStringList& barcodes)
{
    // The scratch list is closed before its table is rewritten and stays closed; whoever shows it
    // has to open it again.
    ADODS_tmpsptm()->close();
    db::inTransaction(conn(), [&] {
        change("delete from [临时商品条码]");
        for (int i = 0; i < barcodes.size(); ++i)
            change("insert into [临时商品条码] ([序号],[商品条码]) values(:xh,:sptm)", {{"xh", i + 1}, {"sptm", barcodes[i]}});
    });
}

void AppendBarcodeLine(db::Dataset* scratch, const QString& barcode)
{
    // Counted before append(), so the new row itself cannot be included: three rows there make
    // this one number 4.
    const int lines = scratch->recordCount();
    scratch->append();
    scratch->setFieldValue("序号", lines + 1);
    scratch->setFieldValue("商品条码", barcode);
    scratch->post();
}

void DeleteBarcodeLine(db::Dataset* scratch)
{
    // Kept because reopening loses the place in the list.
    const int row = scratch->recNo();
    try {
        db::inTransaction(conn(), [&] {
            scratch->deleteCurrent();
            app::RenumberLines(conn(), QStringLiteral("临时商品条码"));
        });
    } catch (...) {
        scratch->reopen();   // the list shows what the table holds after the rollback
        throw;
    }
    scratch->reopen();
    // The cursor lands on the row that moved up into the gap, or on the new last row: deleting
    // index 2 of three rows leaves two, so it goes to index 1.
    scratch->moveTo(qMin(row, scratch->recordCount() - 1));
}

QStringList ReadBarcodeScratch()
{
    db::Dataset* scratch = ADODS_tmpsptm();
    // The dataset is left open or closed as it was found, and rows are read by index, without
    // stepping the cursor of a list on screen.
    const bool wasOpen = scratch->isOpen();
    if (!wasOpen) scratch->open();
    QStringList out;
    for (int r = 0; r < scratch->recordCount(); ++r) out << db::displayText(scratch->value(r, "商品条码"));
    if (!wasOpen) scratch->close();
    return out;
}

} // namespace basedata
