#pragma once
// The goods import: every row of the first worksheet ("sheet1") of a
// workbook becomes a new goods of one category, with its opening stock in
// "主仓库". Every cell is checked first; the goods are written in one
// transaction only when no row has a problem.

#include "basedata/importrows.h"

#include <QList>
#include <QString>

namespace basedata {

// The warehouse the import books opening stock into.
inline const QString ImportWarehouse = QStringLiteral("主仓库");

// The thirteen columns of a goods file, in their order.
const QStringList& goodsImportColumns();

struct GoodsImportResult {
    QString refusal;                 // the file or the category would not do; nothing read
    QList<ImportProblem> problems;   // cells that would not do; nothing written
    int imported = 0;                // goods written
    bool ok() const { return refusal.isEmpty() && problems.isEmpty(); }
};

// Imports the goods of the file into the leaf category `categoryId`. Rows
// from the second to the last of the used range; a row with no value in
// any of its thirteen cells is skipped. Empty cells take the defaults ("abc"
// for the number, empty text, 0). A number cell that does not read, or a
// goods number already in the catalogue or earlier in the file, is a
// problem. Raises db::DbError when the database refuses, with nothing written.
GoodsImportResult ImportGoods(const QString& path, qint32 categoryId);

} // namespace basedata
