#pragma once
// The line buffers of the document windows and their goods pickers
// ([临时单据], [临时新增单据], [临时销售单], ...): work tables of one row per
// line, columns in a fixed order, 序号 running 1..n in table order. A window
// shows a buffer through its dataset, which lists the rows in table order;
// every write goes through here, as one transaction, and reopens that
// dataset on the row it showed.

#include "platform/money.h"

#include <QList>
#include <QString>

#include <utility>

namespace db {
class Dataset;
}

namespace basedata {

// One line of a document or of a picked list, whichever buffer holds it.
struct DocumentLine {
    int number = 0;   // 序号
    QString goodsNumber, name, unit, model, colour, remark;
    Money price;
    double discount = 1.0;
    double quantity = 0;
    Money amount;
};

// What a buffer column holds.
enum class LineField { Number, Name, Unit, Model, Colour, Price, Discount, Quantity, Amount, GoodsNumber, Remark };

class LineBuffer {
public:
    using Column = std::pair<QString, LineField>;

    LineBuffer() = default;
    // columns: the table's columns in their order; dataset: "select * from
    // [table] order by rowid", the rows the window's grid shows.
    LineBuffer(QString table, QList<Column> columns, db::Dataset* dataset);

    const QString& table() const { return mTable; }
    db::Dataset* dataset() const { return mDataset; }

    // Rows in the table, whether its dataset is open or not.
    int count() const;
    QList<DocumentLine> lines() const;
    // The line at a row of the open dataset; its current row for -1.
    DocumentLine line(int row = -1) const;
    // The lines of the open dataset, as its grid shows them: after a write, the table's rows.
    QList<DocumentLine> shownLines() const;

    // Deletes every row and opens the dataset again.
    void clear();
    // Appends one line numbered after the rows there.
    void append(DocumentLine line);
    // Appends lines in their order, each numbered its own 序号 + offset.
    void appendAll(const QList<DocumentLine>& lines, int offset);
    // Writes the price, discount, quantity, amount and remark of the line
    // at a row of the dataset; its number, goods and names stay.
    void change(int row, const DocumentLine& line);
    // Writes every column of the line at a row but its number and goods:
    // a line that takes its goods' present names as well as new figures.
    void rewrite(int row, const DocumentLine& line);
    // Deletes the line at a row of the dataset and numbers the rest 1..n.
    void remove(int row);

private:
    void insert(const DocumentLine& line);
    void update(int row, const DocumentLine& line, bool names);
    void reload(int row);
    DocumentLine fromRow(const QList<QVariant>& values) const;

    QString mTable;
    QList<Column> mColumns;
    db::Dataset* mDataset = nullptr;
};

} // namespace basedata
