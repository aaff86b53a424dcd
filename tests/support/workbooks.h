#pragma once
// Workbooks for the import tests, written at test time by Debian's own
// python3 with python3-xlwt (named by its full path: another python3 earlier
// on the PATH may lack the module).

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

struct Sheet {
    QString name;
    // Rows from the first; an invalid QVariant leaves the cell empty,
    // numbers become number cells, text text cells and true/false yes/no
    // cells. A cell given by formulaCell() or errorCell() is such a cell.
    QList<QVariantList> rows;
};

// A formula ("F2*G2", without "="). Without `result` it is saved as a
// writer that does not calculate saves it; with one (a number or a text) the
// result is stored with it, as a spreadsheet program stores it. `format`
// is the cell's number format ("yyyy-mm-dd").
inline QVariant formulaCell(const QString& formula, const QVariant& result = {}, const QString& format = {})
{
    QVariantMap cell{{"formula", formula}};
    if (result.isValid()) cell.insert("result", result);
    if (!format.isEmpty()) cell.insert("format", format);
    return cell;
}

// An error value ("#DIV/0!").
inline QVariant errorCell(const QString& error) { return QVariantMap{{"error", error}}; }

// A text cell whose text has no characters, as workbooks converted from
// another format hold (a writer of its own would leave the cell empty).
inline QVariant emptyTextCell() { return QVariantMap{{"emptyText", true}}; }

inline QString runPython(const QString& script, const QByteArray& input)
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c", script});
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) return "python3 did not finish";
    if (p.exitCode() != 0) return QString::fromUtf8(p.readAllStandardError());
    return {};
}

inline void writeWorkbook(const QString& path, const QList<Sheet>& sheets)
{
    QJsonArray book;
    for (const Sheet& s : sheets) {
        QJsonArray rows;
        for (const QVariantList& r : s.rows) {
            QJsonArray cells;
            for (const QVariant& v : r) cells.append(v.isValid() ? QJsonValue::fromVariant(v) : QJsonValue());
            rows.append(cells);
        }
        book.append(QJsonObject{{"name", s.name}, {"rows", rows}});
    }
    const QByteArray input = QJsonDocument(QJsonObject{{"path", path}, {"sheets", book}}).toJson();
    const QString error = runPython(QStringLiteral(R"(
import json, struct, sys, xlwt
book_plan = json.load(sys.stdin)
book = xlwt.Workbook(encoding='utf-8')
results = {}   # (sheet, row, column) -> the result to store with the formula
EMPTY = 'EMPTY-TEXT-CELL'   # written as text, then made a text of no characters
for si, s in enumerate(book_plan['sheets']):
    sheet = book.add_sheet(s['name'])
    for r, row in enumerate(s['rows']):
        for c, v in enumerate(row):
            if v is None:
                continue
            if isinstance(v, dict) and 'emptyText' in v:
                sheet.write(r, c, EMPTY)
            elif isinstance(v, dict) and 'error' in v:
                sheet.row(r).set_cell_error(c, v['error'])
            elif isinstance(v, dict):
                style = xlwt.easyxf(num_format_str=v['format']) if 'format' in v else xlwt.Style.default_style
                sheet.write(r, c, xlwt.Formula(v['formula']), style)
                if 'result' in v:
                    results[(si, r, c)] = v['result']
            else:
                sheet.write(r, c, v)

# xlwt stores no result with a formula: the results asked for go into its
# FORMULA records (a text one in a STRING record after it), the empty texts
# into the shared strings, and the sheets' places in the stream are set again.
def records(data):
    at = 0
    while at < len(data):
        rid, length = struct.unpack_from('<HH', data, at)
        yield rid, data[at + 4:at + 4 + length]
        at += 4 + length

def record(rid, body):
    return struct.pack('<HH', rid, len(body)) + body

out, sheet_starts, depth, sheet = [], [], 0, -1
for rid, body in records(book.get_biff_data()):
    if rid == 0x0809:
        depth += 1
        if depth == 1 and out:
            sheet += 1
            sheet_starts.append(sum(len(x) for x in out))
    if rid == 0x000A:
        depth -= 1
    if rid == 0x00FC:
        body = body.replace(struct.pack('<HB', len(EMPTY), 0) + EMPTY.encode('latin-1'), struct.pack('<HB', 0, 0))
    if rid == 0x0006 and sheet >= 0:
        r, c = struct.unpack_from('<HH', body)
        result = results.get((sheet, r, c))
        if result is not None:
            if isinstance(result, str):
                stored = struct.pack('<6BH', 0, 0, 0, 0, 0, 0, 0xFFFF)
            else:
                stored = struct.pack('<d', result)
            out.append(record(rid, body[:6] + stored + body[14:]))
            if isinstance(result, str):
                out.append(record(0x0207, struct.pack('<HB', len(result), 1) + result.encode('utf-16-le')))
            continue
    out.append(record(rid, body))
n = 0
for i, x in enumerate(out):
    if struct.unpack_from('<H', x)[0] == 0x0085:
        out[i] = x[:4] + struct.pack('<L', sheet_starts[n]) + x[8:]
        n += 1
from xlwt import CompoundDoc
CompoundDoc.XlsDoc().save(book_plan['path'], b''.join(out))
)"),
                                    input);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

// A workbook of the later zipped format (".xlsx"), which the imports do not read.
inline void writeXlsx(const QString& path)
{
    const QString error = runPython(QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.stdin.read().strip(), 'w') as z:
    z.writestr('[Content_Types].xml', '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr('xl/workbook.xml', '<?xml version="1.0"?><workbook/>')
)"),
                                    path.toUtf8());
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}
