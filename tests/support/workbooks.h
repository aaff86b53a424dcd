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
    // numbers become number cells and text text cells.
    QList<QVariantList> rows;
};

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
import json, sys, xlwt
book_plan = json.load(sys.stdin)
book = xlwt.Workbook(encoding='utf-8')
for s in book_plan['sheets']:
    sheet = book.add_sheet(s['name'])
    for r, row in enumerate(s['rows']):
        for c, v in enumerate(row):
            if v is not None:
                sheet.write(r, c, v)
book.save(book_plan['path'])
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
