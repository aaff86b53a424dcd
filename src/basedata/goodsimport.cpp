/*
 * Turns a worksheet of goods into catalogue rows in two passes. The first reads and converts the
 * sheet into NewGoods records, gathering cell problems instead of stopping at the first, and ends
 * the import if there are any. The second checks the category and inserts the records inside one
 * transaction, where goods numbers that the catalogue already holds become problems in the same
 * list. The commit is reached only with that list empty, so a file goes in whole or not at all.
 */
#include "basedata/goodsimport.h"

#include "app/vekoraldmform.h"
#include "basedata/goods.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "platform/spreadsheet/workbook.h"

#include <QHash>

namespace basedata {

namespace {

// The file's columns by position.
enum Column { Number, Name, Unit, Quantity, Model, Colour, Barcode, MinStock, BuyingPrice, SellingPrice, Commission,
              Maker, Remark, ColumnCount };

using app::conn;

} // namespace

const QStringList& goodsImportColumns()
{
    static const QStringList titles = {"商品编号", "商品名称", "单位",     "期初数量", "规格型号", "颜色",    "商品条码",
                                       "库存下限", "进货价格", "销售价格", "提成金额", "生产厂商", "备注"};
    return titles;
}

GoodsImportResult ImportGoods(const QString& path, qint32 categoryId)
{
    GoodsImportResult result;
    spreadsheet::Workbook book;
    if (auto refusal = OpenImportSheet(book, path, true)) {
        result.refusal = *refusal;
        return result;
    }

    // Takes zero-based indexes and stores them counted from 1: row 1 and column 3 become row 2 and
    // column 4, with the title "期初数量".
    const auto problem = [&](int row, int column, const QString& text) {
        result.problems.append({row + 1, column + 1, goodsImportColumns()[column], text});
    };
    QList<NewGoods> rows;
    QList<int> sheetRows;
    QHash<QString, int> firstRowOf;   // goods number key -> its first sheet row
    QVariantList cells;
    rows.reserve(book.rowCount());
    for (int r = 1; r < book.rowCount(); ++r) {
        // Remembers where this row's problems begin, so that a number cell reported by ReadRow can
        // be told apart from earlier rows' problems.
        const qsizetype told = result.problems.size();
        if (!ReadRow(book, r, ColumnCount, cells, [&](int c, const QString& text) { problem(r, c, text); })) continue;
        const bool numberTold = told < result.problems.size() && result.problems[told].column == Number + 1;

        NewGoods g;
        // Two rows without a number both become "abc", so the second is reported as a duplicate of
        // the first.
        g.number = CellEmpty(cells[Number]) ? QStringLiteral("abc") : CellText(cells[Number]);
        g.name = CellText(cells[Name]);
        g.unit = CellText(cells[Unit]);
        g.model = CellText(cells[Model]);
        g.colour = CellText(cells[Colour]);
        g.barcode = CellText(cells[Barcode]);
        g.maker = CellText(cells[Maker]);
        g.remark = CellText(cells[Remark]);
        g.categoryId = categoryId;
        // A cell that does not convert gives 0 only so that the rest of the row is still checked;
        // the problem it records keeps the row from being written.
        const auto number = [&](Column c) {
            const std::optional<double> v = CellNumber(cells[c]);
            if (!v) problem(r, c, QStringLiteral("“%1”不是有效的数字").arg(CellText(cells[c])));
            return v.value_or(0);
        };
        const auto amount = [&](Column c) {
            const std::optional<Money> v = CellMoney(cells[c]);
            if (!v) problem(r, c, QStringLiteral("“%1”不是有效的金额").arg(CellText(cells[c])));
            return v.value_or(Money());
        };
        g.quantity = number(Quantity);
        g.minStock = number(MinStock);   // as read: the editor's rounding is not the import's
        const Money price = amount(BuyingPrice);
        g.presetPurchasePrice = g.lastPurchasePrice = g.costPrice = price;
        g.presetSalePrice = amount(SellingPrice);
        g.commission = amount(Commission);
        // A non-zero quantity, a negative one too, opens stock at the buying price; with 0 the
        // stock fields keep their defaults.
        if (g.quantity != 0) {
            g.stockWarehouse = ImportWarehouse;
            g.stockQuantity = g.quantity;
            g.stockPrice = price;
        }

        const QString key = NumberKey(g.number);
        if (!numberTold) {   // a number that did not read is not compared
            if (auto it = firstRowOf.constFind(key); it != firstRowOf.constEnd())
                problem(r, Number, QStringLiteral("商品编号“%1”与第%2行重复").arg(g.number).arg(it.value()));
            else
                firstRowOf.insert(key, r + 1);
        }
        rows.append(g);
        // Keeps the sheet row beside each record, because skipped rows make the index in rows
        // differ from it.
        sheetRows.append(r);
    }
    book.close();
    if (!result.problems.isEmpty()) return result;

    db::Transaction tx(conn());
    // Goods hang on categories without sub-categories only.
    const QVariant children =
        conn().scalar("select count(*) from [商品类型] where [父结点]=:bh", {{"bh", categoryId}});
    if (!conn().scalar("select 1 from [商品类型] where [编号]=:bh", {{"bh", categoryId}}).isValid()
        || children.toInt() > 0) {
        result.refusal = QStringLiteral("请选择导入商品的类别！");
        return result;
    }
    GoodsInsert insert(conn());
    for (int i = 0; i < rows.size(); ++i) {
        try {
            insert.insert(rows[i]);
        } catch (const db::DbError& e) {
            // The unique index on the goods number is the check against the
            // catalogue, inside this transaction; the rest goes on being
            // checked so that the box lists every such row.
            if (!e.isUniqueViolation()) throw;
            // Only a clash on the goods number gets the readable text; another unique index's
            // message is passed on as it stands, still under the number column.
            if (e.message().contains(QStringLiteral("商品信息.商品编号")))
                problem(sheetRows[i], Number, QStringLiteral("商品编号“%1”已经存在").arg(rows[i].number));
            else
                problem(sheetRows[i], Number, e.message());
        }
    }
    if (!result.problems.isEmpty()) return result;   // rolled back
    tx.commit();
    result.imported = int(rows.size());
    return result;
}

} // namespace basedata
