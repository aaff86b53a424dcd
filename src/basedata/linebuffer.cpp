/*
 * Reads and writes a work table of document lines whose columns are described by a list of name
 * and LineField pairs, so one class serves tables of different layouts. Values pass through
 * valueOf on the way in and setValue on the way out. Writes address a line by its zero-based
 * position in rowid order, which must match the row order of the dataset, and end by reopening
 * that dataset so the grid agrees with the table.
 */
#include "basedata/linebuffer.h"

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

#include <QStringList>

namespace basedata {
namespace {

using app::conn;

// The counterpart of setValue; a new LineField needs a case in both, or its column is written
// empty and ignored on reading.
QVariant valueOf(const DocumentLine& l, LineField f)
{
    switch (f) {
    case LineField::Number: return l.number;
    case LineField::Name: return l.name;
    case LineField::Unit: return l.unit;
    case LineField::Model: return l.model;
    case LineField::Colour: return l.colour;
    case LineField::Price: return QVariant::fromValue(l.price);
    case LineField::Discount: return l.discount;
    case LineField::Quantity: return l.quantity;
    case LineField::Amount: return QVariant::fromValue(l.amount);
    case LineField::GoodsNumber: return l.goodsNumber;
    case LineField::Remark: return l.remark;
    }
    return {};
}

void setValue(DocumentLine& l, LineField f, const db::Field& v)
{
    switch (f) {
    case LineField::Number: l.number = int(v.asInteger()); break;
    case LineField::Name: l.name = v.asString(); break;
    case LineField::Unit: l.unit = v.asString(); break;
    case LineField::Model: l.model = v.asString(); break;
    case LineField::Colour: l.colour = v.asString(); break;
    case LineField::Price: l.price = v.asMoney(); break;
    case LineField::Discount: l.discount = v.asFloat(); break;
    case LineField::Quantity: l.quantity = v.asFloat(); break;
    case LineField::Amount: l.amount = v.asMoney(); break;
    case LineField::GoodsNumber: l.goodsNumber = v.asString(); break;
    case LineField::Remark: l.remark = v.asString(); break;
    }
}

// The rowid of the row at a position in table order.
const char* const RowAt = "(select rowid from [%1] order by rowid limit 1 offset :row)";

} // namespace

LineBuffer::LineBuffer(QString table, QList<Column> columns, db::Dataset* dataset)
    : mTable(std::move(table)), mColumns(std::move(columns)), mDataset(dataset)
{
}

int LineBuffer::count() const
{
    return conn().scalar(QStringLiteral("select count(*) from [%1]").arg(mTable)).toInt();
}

// Values are matched to columns by position. A field the table has no column for keeps its
// default, so a table without a discount column gives 1.0.
DocumentLine LineBuffer::fromRow(const QList<QVariant>& values) const
{
    DocumentLine l;
    for (qsizetype i = 0; i < mColumns.size() && i < values.size(); ++i)
        setValue(l, mColumns[i].second, db::Field(mColumns[i].first, values[i]));
    return l;
}

// Reads the table itself and works with the dataset closed; shownLines reads the dataset instead.
// Naming the columns keeps the values in the order fromRow expects.
QList<DocumentLine> LineBuffer::lines() const
{
    QStringList names;
    for (const Column& c : mColumns) names << "[" + c.first + "]";
    db::Statement st(conn(), QStringLiteral("select %1 from [%2] order by rowid").arg(names.join(','), mTable), {});
    QList<DocumentLine> out;
    while (st.step()) {
        QList<QVariant> values;
        for (int i = 0; i < st.columnCount(); ++i) values << st.value(i);
        out << fromRow(values);
    }
    return out;
}

DocumentLine LineBuffer::line(int row) const
{
    if (row < 0) row = mDataset->recNo();
    QList<QVariant> values;
    for (const Column& c : mColumns) values << mDataset->value(row, c.first);
    return fromRow(values);
}

QList<DocumentLine> LineBuffer::shownLines() const
{
    QList<int> fields;
    // Field positions are looked up once, not again for each row.
    for (const Column& c : mColumns) fields << mDataset->fieldIndex(c.first);
    QList<DocumentLine> out;
    for (int r = 0; r < mDataset->recordCount(); ++r) {
        QList<QVariant> values;
        for (int f : fields) values << mDataset->value(r, f);
        out << fromRow(values);
    }
    return out;
}

// The dataset ends up open even if it was closed before, unlike after the other writes.
void LineBuffer::clear()
{
    mDataset->close();
    conn().exec(QStringLiteral("delete from [%1]").arg(mTable));
    mDataset->open();
}

// Parameters are named by column position (:c0, :c1), so column titles need not be valid parameter
// names. The caller supplies the transaction and the reload.
void LineBuffer::insert(const DocumentLine& line)
{
    QStringList names, marks;
    db::Params p;
    for (qsizetype i = 0; i < mColumns.size(); ++i) {
        names << "[" + mColumns[i].first + "]";
        marks << QStringLiteral(":c%1").arg(i);
        p[QStringLiteral("c%1").arg(i)] = valueOf(line, mColumns[i].second);
    }
    conn().exec(QStringLiteral("insert into [%1] (%2) values(%3)").arg(mTable, names.join(','), marks.join(',')), p);
}

// Counting and inserting share one transaction, so the number fits the rows present. With 3 rows
// there, the new line gets number 4 and the cursor moves to position 3.
void LineBuffer::append(DocumentLine line)
{
    const int row = db::inTransaction(conn(), [&] {
        const int n = count();
        line.number = n + 1;
        insert(line);
        return n;
    });
    reload(row);
}

void LineBuffer::appendAll(const QList<DocumentLine>& lines, int offset)
{
    if (lines.isEmpty()) return;
    const int first = db::inTransaction(conn(), [&] {
        const int n = count();
        for (DocumentLine l : lines) {
            l.number += offset;
            insert(l);
        }
        return n;
    });
    reload(first);
}

void LineBuffer::change(int row, const DocumentLine& line)
{
    update(row, line, false);
}

void LineBuffer::rewrite(int row, const DocumentLine& line)
{
    update(row, line, true);
}

// Sets just the columns chosen below, so the number and goods number stay untouched. The table
// needs at least one such column, or the statement has nothing to set. A position past the end
// matches no row; a negative one must not be passed, since SQLite reads a negative offset as 0 and
// -1 does not mean the current row here.
void LineBuffer::update(int row, const DocumentLine& line, bool names)
{
    QStringList sets;
    db::Params p{{"row", row}};
    for (qsizetype i = 0; i < mColumns.size(); ++i) {
        const LineField f = mColumns[i].second;
        const bool figure = f == LineField::Price || f == LineField::Discount || f == LineField::Quantity
                            || f == LineField::Amount || f == LineField::Remark;
        const bool name = f == LineField::Name || f == LineField::Unit || f == LineField::Model || f == LineField::Colour;
        if (!figure && !(names && name)) continue;
        sets << QStringLiteral("[%1]=:c%2").arg(mColumns[i].first).arg(i);
        p[QStringLiteral("c%1").arg(i)] = valueOf(line, f);
    }
    conn().exec(QStringLiteral("update [%1] set %2 where rowid=%3").arg(mTable, sets.join(','),
                                                                         QString::fromLatin1(RowAt).arg(mTable)),
                p);
    reload(row);
}

void LineBuffer::remove(int row)
{
    db::inTransaction(conn(), [&] {
        conn().exec(QStringLiteral("delete from [%1] where rowid=%2").arg(mTable, QString::fromLatin1(RowAt).arg(mTable)),
                    {{"row", row}});
        // Renumbering belongs to the same transaction, so a gap in the numbers is not committed.
        app::RenumberLines(conn(), mTable);
    });
    // The cursor stays at the same position, now held by the following line. Deleting the last of
    // 3 rows (position 2) leaves 2, so it moves to 1.
    reload(qMin(row, count() - 1));
}

void LineBuffer::reload(int row)
{
    // A closed dataset stays closed; the write has already reached the table.
    if (!mDataset->isOpen()) return;
    mDataset->reopen();
    mDataset->moveTo(row);
}

} // namespace basedata
