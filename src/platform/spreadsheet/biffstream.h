#pragma once
// The cells freexl does not give as the spreadsheet program shows them,
// read from the workbook's own records: a formula's result as the program
// stored it beside the formula (a number, or a text in the STRING record
// after it), and the error and yes/no cells. The file is an OLE2 compound
// document whose "Workbook" stream holds the BIFF records.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace spreadsheet {

// One cell that needs more than freexl gives.
struct StoredCell {
    enum class Kind {
        Number,     // a formula's stored numeric result
        Text,       // a formula's stored text result
        Boolean,    // TRUE or FALSE, typed in or a formula's result
        Error,      // #DIV/0! and the like, typed in or a formula's result
        NoResult,   // a formula saved without its result
    };
    Kind kind = Kind::NoResult;
    double number = 0;
    QString text;     // Text: the result; Boolean and Error: the text the program shows
    bool dateFormat = false;   // Number: the cell's format shows a date or time
};

struct StoredSheet {
    QString name;
    // By (row << 16) | column, zero-based.
    QHash<quint32, StoredCell> cells;
    // Text cells whose text has no characters: what a workbook converted
    // from another format may hold, and what freexl does not read.
    QList<quint32> emptyTexts;
};

struct StoredBook {
    QList<StoredSheet> sheets;   // the worksheets, in the workbook's order
    bool date1904 = false;       // dates counted from 1904 rather than 1900
};

inline quint32 storedCellKey(int row, int column) { return (quint32(row) << 16) | quint32(column & 0xFFFF); }

// The "Workbook" (or, in a workbook of the 95 format, "Book") stream of a
// compound document, or nothing with `error` saying in a sentence what is wrong.
std::optional<QByteArray> workbookStream(const QByteArray& file, QString* error);

// The worksheets and their formula, error and yes/no cells from the records
// of the workbook stream; nothing with `error` saying why when the records
// do not read.
std::optional<StoredBook> readStoredCells(const QByteArray& stream, QString* error);

// A date's serial number as freexl gives dates: "yyyy-MM-dd", with
// " hh:mm:ss" when it has a time of day.
QString serialDateText(double serial, bool date1904);

} // namespace spreadsheet
