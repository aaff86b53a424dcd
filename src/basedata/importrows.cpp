/*
 * Opens a workbook and turns its cells into text, numbers and money for the imports, keeping an
 * empty cell apart from an unreadable one. OpenImportSheet comes first, ReadRow then fetches one
 * row at a time, and the Cell functions convert what it fetched. Callers gather the failures as
 * ImportProblem entries, which ImportProblemsText turns into one message.
 */
#include "basedata/importrows.h"

#include "platform/db/filter.h"
#include "platform/spreadsheet/workbook.h"

#include <QDir>

#include <cmath>
#include <stdexcept>

namespace basedata {

namespace {

constexpr int ListedProblems = 30;

} // namespace

std::optional<QString> OpenImportSheet(spreadsheet::Workbook& book, const QString& path, bool requireSheet1)
{
    QString error;
    if (!book.open(path, &error))
        return QStringLiteral("不能打开导入文件 %1：%2。").arg(QDir::toNativeSeparators(path), error);
    if (requireSheet1) {
        const QString first = book.sheetName(0);
        if (first.compare(QStringLiteral("sheet1"), Qt::CaseInsensitive) != 0) {
            // A refused workbook is closed again; an accepted one stays open for ReadRow.
            book.close();
            return QStringLiteral("导入文件 %1 的第一个工作表名为“%2”，不是“sheet1”。\n请把要导入的商品放在第一个工作表中，并将它命名为sheet1。")
                .arg(QDir::toNativeSeparators(path), first);
        }
    }
    return std::nullopt;
}

// A numeric 0 is a value, not an empty cell.
bool CellEmpty(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull()) return true;
    return cell.typeId() == QMetaType::QString && cell.toString().trimmed().isEmpty();
}

QString CellText(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull()) return {};
    return db::displayText(cell);
}

std::optional<double> CellNumber(const QVariant& cell)
{
    if (CellEmpty(cell)) return 0.0;
    double d = 0;
    if (cell.typeId() == QMetaType::QString) {
        bool ok = false;
        d = cell.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        d = cell.toDouble();
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<Money> CellMoney(const QVariant& cell)
{
    if (CellEmpty(cell)) return Money();
    // Text is parsed as money directly, without a detour through double and its rounding.
    if (cell.typeId() == QMetaType::QString) return Money::parse(cell.toString().trimmed());
    try {
        return Money::fromDouble(cell.toDouble());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

bool ReadRow(const spreadsheet::Workbook& book, int row, int columns, QVariantList& cells,
             const std::function<void(int column, const QString& text)>& problem)
{
    cells.resize(columns);
    bool any = false;
    for (int c = 0; c < columns; ++c) {
        cells[c] = book.cell(row, c);
        const QString unreadable = book.cellProblem(row, c);
        if (!unreadable.isEmpty()) {
            problem(c, unreadable);
            // The unreadable cell itself looks empty, so without this a row holding nothing else
            // would pass for a blank one.
            any = true;
        }
        any = any || !CellEmpty(cells[c]);
    }
    return any;
}

QString NumberKey(const QString& number)
{
    // The columns compare without case as SQLite's NOCASE does: Latin letters only.
    QString key = number;
    // toLower would also fold letters such as É, which NOCASE keeps distinct: "AÉ1" becomes "aÉ1".
    for (QChar& c : key)
        if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + 32);
    return key;
}

QString ImportProblemsText(const QList<ImportProblem>& problems)
{
    QStringList lines;
    for (int i = 0; i < problems.size() && i < ListedProblems; ++i) {
        const ImportProblem& p = problems[i];
        lines << QStringLiteral("第%1行第%2列（%3）：%4").arg(p.row).arg(p.column).arg(p.columnTitle, p.text);
    }
    // With 34 problems, 30 are listed and the last line counts the other 4.
    if (problems.size() > ListedProblems)
        lines << QStringLiteral("……另有%1处错误。").arg(problems.size() - ListedProblems);
    return QStringLiteral("导入文件中有以下错误，没有导入任何数据，请改正后再导入：\n") + lines.join('\n');
}

} // namespace basedata
