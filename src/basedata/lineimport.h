#pragma once
// The document-line import: the rows of a workbook's first worksheet
// appended as lines to the line buffer of the document being entered
// (purchase receipt, wholesale sale or transfer), numbered on from the
// buffer's lines, and their amounts added to the document's total.

#include "basedata/importrows.h"
#include "platform/money.h"

#include <QList>
#include <QString>

namespace basedata {

// The document a line import is for, by its number.
enum class ImportKind {
    Purchase = 1,   // [临时单据] of the purchase receipt
    Sale = 2,       // [临时销售单] of the wholesale sale
    Transfer = 3,   // [临时借货单] of the transfer; no total
};

// The buffer table of a kind.
QString ImportBuffer(ImportKind kind);
// The column titles of a kind's file, in their order.
QStringList lineImportColumns(ImportKind kind);

struct LineImportResult {
    QString refusal;                 // the file would not open; nothing read
    QList<ImportProblem> problems;   // cells that would not do; nothing written
    int lines = 0;                   // lines appended
    int nextLineNo = 0;              // [序号] of the line after them
    Money total;                     // the document's total with their amounts
    bool ok() const { return refusal.isEmpty() && problems.isEmpty(); }
};

// Appends the file's rows (second to last of the used range; rows with no
// value in the kind's columns skipped) to the kind's buffer in one
// transaction, [序号] from nextLineNo on, and adds their amounts to total
// (kinds 1 and 2). A number cell that does not read, or a goods number not
// in [商品信息], is a problem. Raises db::DbError when the database refuses,
// with nothing written.
LineImportResult ImportLines(const QString& path, ImportKind kind, int nextLineNo, Money total);

} // namespace basedata
