/*
 * Turns the rows of a workbook into lines of a document's buffer table in two passes. The first
 * reads the cells by the layout of the kind into memory and collects problems; the second looks up
 * the goods numbers and inserts the lines inside one transaction. A problem in either pass leaves
 * the buffer as it was, with the line number and total handed back as they came in. The layout
 * binds the passes: a position in it is both the place in the line in memory and the index of the
 * buffer column.
 */
#include "basedata/lineimport.h"

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/spreadsheet/workbook.h"

#include <QVariantList>

namespace basedata {

namespace {

using app::conn;

enum class Value { Text, Money, Float };

// Where one column of the file goes: the buffer column by position.
struct Mapping {
    // Index into the buffer table's columns. No mapping uses 0, because ImportLines puts the line
    // number there.
    int position;
    Value value;
    const char* title;
};

// The file's columns in order; the goods number, column 1, goes last in
// every buffer and the amount column adds to the total.
struct Layout {
    QList<Mapping> columns;
    int amountColumn;   // index into columns, -1 without a total
};

const Layout& layoutOf(ImportKind kind)
{
    static const Layout purchase{{{8, Value::Text, "商品编号"}, {1, Value::Text, "商品名称"}, {2, Value::Text, "单位"},
                                  {3, Value::Text, "规格型号"}, {4, Value::Text, "颜色"},     {5, Value::Money, "单价"},
                                  {6, Value::Float, "数量"},    {7, Value::Money, "总金额"}},
                                 7};
    // The discount rate at position 6 pushes the quantity to 7, the amount to 8 and the goods
    // number to 9, each one further than in a purchase.
    static const Layout sale{{{9, Value::Text, "商品编号"}, {1, Value::Text, "商品名称"}, {2, Value::Text, "单位"},
                              {3, Value::Text, "规格型号"}, {4, Value::Text, "颜色"},     {5, Value::Money, "单价"},
                              {6, Value::Float, "折扣率"},  {7, Value::Float, "数量"},    {8, Value::Money, "总金额"}},
                             8};
    static const Layout transfer{{{6, Value::Text, "商品编号"}, {1, Value::Text, "商品名称"}, {2, Value::Text, "单位"},
                                  {3, Value::Text, "规格型号"}, {4, Value::Text, "颜色"},     {5, Value::Float, "数量"}},
                                 -1};
    switch (kind) {
    case ImportKind::Purchase: return purchase;
    case ImportKind::Sale: return sale;
    case ImportKind::Transfer: break;
    }
    // ImportBuffer falls through to transfer in the same way; the two must agree, since the
    // positions here index the columns of that table.
    return transfer;
}

} // namespace

QString ImportBuffer(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Purchase: return QStringLiteral("临时单据");
    case ImportKind::Sale: return QStringLiteral("临时销售单");
    case ImportKind::Transfer: break;
    }
    return QStringLiteral("临时借货单");
}

QStringList lineImportColumns(ImportKind kind)
{
    QStringList titles;
    for (const Mapping& m : layoutOf(kind).columns) titles << QString::fromUtf8(m.title);
    return titles;
}

LineImportResult ImportLines(const QString& path, ImportKind kind, int nextLineNo, Money total)
{
    LineImportResult result;
    result.nextLineNo = nextLineNo;
    result.total = total;
    spreadsheet::Workbook book;
    if (auto refusal = OpenImportSheet(book, path, false)) {
        result.refusal = *refusal;
        return result;
    }

    const Layout& layout = layoutOf(kind);
    const int columns = int(layout.columns.size());
    const app::TableDef* buffer = app::findTable(ImportBuffer(kind));
    const auto problem = [&](int row, int column, const QString& text) {
        // Rows and columns count from 0 here and from 1 in the problem: row 1, column 0 is told as
        // row 2, column 1.
        result.problems.append({row + 1, column + 1, QString::fromUtf8(layout.columns[column].title), text});
    };

    // Each line as the buffer's columns by position, and its sheet row.
    QList<QVariantList> lines;
    QList<int> sheetRows;
    Money added;
    QVariantList cells;
    for (int r = 1; r < book.rowCount(); ++r) {
        const qsizetype told = result.problems.size();
        if (!ReadRow(book, r, columns, cells, [&](int c, const QString& text) { problem(r, c, text); })) continue;
        // True when ReadRow's first problem in this row is about the goods number, so that the
        // check for an empty number below does not tell the same cell twice.
        const bool numberTold = told < result.problems.size() && result.problems[told].column == 1;
        QVariantList line(buffer->columns.size());
        // Counts the lines kept, not the sheet rows, so skipped rows leave no gap: from 5 on, the
        // third line kept gets 7.
        line[0] = nextLineNo + int(lines.size());
        for (int c = 0; c < columns; ++c) {
            const Mapping& m = layout.columns[c];
            const QVariant& cell = cells[c];
            switch (m.value) {
            case Value::Text:
                line[m.position] = CellText(cell);
                break;
            case Value::Float:
                // A cell that does not read leaves its place in the line unset; the problem it
                // records keeps the line from being inserted.
                if (const auto v = CellNumber(cell)) line[m.position] = *v;
                else problem(r, c, QStringLiteral("“%1”不是有效的数字").arg(CellText(cell)));
                break;
            case Value::Money:
                if (const auto v = CellMoney(cell)) {
                    line[m.position] = QVariant::fromValue(*v);
                    if (c == layout.amountColumn) added += *v;
                } else {
                    problem(r, c, QStringLiteral("“%1”不是有效的金额").arg(CellText(cell)));
                }
                break;
            }
        }
        if (CellEmpty(cells[0]) && !numberTold) problem(r, 0, QStringLiteral("商品编号不能为空！"));
        lines.append(line);
        sheetRows.append(r);
    }
    book.close();
    // The database is written to only when the whole sheet has read well.
    if (!result.problems.isEmpty()) return result;

    QStringList names, values;
    for (int i = 0; i < buffer->columns.size(); ++i) {
        names << "[" + buffer->columns[i].name + "]";
        // The placeholders :c0, :c1 and so on follow the column order, and the parameters bound in
        // the insert loop use the same index.
        values << QStringLiteral(":c%1").arg(i);
    }
    db::Transaction tx(conn());
    db::RepeatedStatement known(conn(), "select 1 from [商品信息] where [商品编号]=:spbh");
    db::RepeatedStatement insert(
        conn(), QStringLiteral("insert into [%1] (%2) values(%3)").arg(buffer->name, names.join(','), values.join(',')));
    const int numberAt = layout.columns[0].position;
    for (int i = 0; i < lines.size(); ++i) {
        // Checked in the transaction that writes the lines, so the goods are there when they go in.
        if (!known.find({{"spbh", lines[i][numberAt]}})) {
            problem(sheetRows[i], 0, QStringLiteral("商品编号“%1”在商品信息中不存在").arg(lines[i][numberAt].toString()));
            // Going on after an unknown number lets one run tell all of them; the lines already
            // inserted go with the rollback.
            continue;
        }
        db::Params p;
        for (int c = 0; c < lines[i].size(); ++c) p.insert(QStringLiteral("c%1").arg(c), lines[i][c]);
        insert.run(p);
    }
    if (!result.problems.isEmpty()) return result;   // rolled back
    tx.commit();
    result.lines = int(lines.size());
    result.nextLineNo = nextLineNo + result.lines;
    // A transfer has no amount column and hands back the total it was given.
    if (layout.amountColumn >= 0) result.total = total + added;
    return result;
}

} // namespace basedata
