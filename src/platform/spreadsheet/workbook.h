#pragma once
// A workbook of the spreadsheet program (".xls", Excel 97-2003) read through
// freexl: its worksheets by index and name, and the cells of one of them.
// The cells freexl does not give as the program shows them (formulas, error
// and yes/no cells) are read from the workbook's own records.

#include "platform/spreadsheet/biffstream.h"

#include <QString>
#include <QVariant>

namespace spreadsheet {

class Workbook {
public:
    Workbook() = default;
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Opens the file and selects its first worksheet. False with `error`
    // saying why in a sentence (a missing file, a folder, a workbook of
    // another format, a damaged or password-protected one).
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const { return mHandle != nullptr; }

    int sheetCount() const { return mSheets; }
    QString sheetName(int index) const;
    bool selectSheet(int index, QString* error);

    // The used range of the selected sheet, counted from the first row and column.
    int rowCount() const { return int(mRows); }
    int columnCount() const { return int(mColumns); }
    // A cell by zero-based row and column: an invalid QVariant when it has
    // no value, qint64 or double for numbers, QString for text, and dates
    // and times as their text ("2024-03-09", "2024-03-09 10:30:00"). A
    // formula gives the result the spreadsheet program stored with it.
    QVariant cell(int row, int column) const;
    // Why the cell has no value to take although it is not empty (an error
    // value, a yes/no value, a formula saved without its result), in a
    // sentence; empty text for every other cell.
    QString cellProblem(int row, int column) const;

private:
    const StoredCell* stored(int row, int column) const;

    const void* mHandle = nullptr;
    int mSheets = 0;
    unsigned int mRows = 0;
    unsigned short mColumns = 0;
    StoredBook mStored;
    const StoredSheet* mStoredSheet = nullptr;
};

// freexl's result code in a sentence.
QString freexlErrorText(int code);

} // namespace spreadsheet
