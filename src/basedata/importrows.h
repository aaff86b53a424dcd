#pragma once
// What the spreadsheet imports share: the first worksheet of the file, the
// readings of text and number cells, and the problems found, each named by
// the row and column the spreadsheet program shows.

#include "platform/money.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace spreadsheet {
class Workbook;
}

namespace basedata {

// One problem of an import; row and column count from 1, as the
// spreadsheet program numbers them.
struct ImportProblem {
    int row = 0;
    int column = 0;
    QString columnTitle;
    QString text;
};

// Opens the workbook and its first worksheet. With requireSheet1 the first
// worksheet must be named "sheet1" (in any case). Returns the refusal,
// naming the file and why, or nothing.
std::optional<QString> OpenImportSheet(spreadsheet::Workbook& book, const QString& path, bool requireSheet1);

// Whether a cell holds nothing: no value, or text of spaces only.
bool CellEmpty(const QVariant& cell);
// A cell of a text column: its text as it stands, a number as the lists
// show it (6901234567890, 12.5), nothing as empty text.
QString CellText(const QVariant& cell);
// A cell of a number column: 0 when empty, the number, or text that reads
// as one; nothing when it does not read.
std::optional<double> CellNumber(const QVariant& cell);
std::optional<Money> CellMoney(const QVariant& cell);
// Reads cells 0 to columns - 1 of the row into `cells`; false when all of
// them are empty. A cell that holds no value to take (an error or yes/no
// value, a formula saved without its result) is not empty: it is told to
// `problem` with its column and left empty in `cells`.
bool ReadRow(const spreadsheet::Workbook& book, int row, int columns, QVariantList& cells,
             const std::function<void(int column, const QString& text)>& problem);

// The goods number as the database compares it: its Latin letters without case.
QString NumberKey(const QString& number);

// The box listing the problems (the first 30, then how many more).
QString ImportProblemsText(const QList<ImportProblem>& problems);

} // namespace basedata
