/*
 * Reads an .xls workbook by two routes: freexl supplies the plain cells, and the StoredBook built
 * from the same file's bytes supplies the cells freexl does not give as the program shows them.
 * open() checks the path and the first bytes, opens the freexl handle, reads the stored records
 * and ends by selecting sheet 0; close() drops all of that state together. selectSheet() sets the
 * dimensions and the StoredSheet that the cell methods work from. cell() looks in the stored cells
 * first, so a stored cell hides whatever freexl holds at that place.
 */
#include "platform/spreadsheet/workbook.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace spreadsheet {

// An unlisted code falls to the last sentence, which carries its number. FREEXL_OK would land
// there too, so callers ask only after a failure.
QString freexlErrorText(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("文件不存在或不能读取");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("内存不足");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return QStringLiteral("不是Excel 97-2003工作簿（.xls）；.xlsx等格式的文件请先用电子表格程序另存为.xls");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return QStringLiteral("文件中没有可读的工作簿，它可能不是Excel 97-2003工作簿（.xls）");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return QStringLiteral("工作簿中的文字编码不能识别");
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
        return QStringLiteral("工作簿中没有这个工作表");
    case FREEXL_CRAFTED_FILE:
    default:
        return QStringLiteral("文件已损坏或格式不受支持（错误码 %1）").arg(code);
    }
}

namespace {

// Why freexl found no worksheet in a workbook that opened.
QString noSheetText(const StoredBook& book)
{
    if (book.sheets.isEmpty()) return QStringLiteral("工作簿中没有工作表");
    int count = 0;
    QString first;
    for (const StoredSheet& s : book.sheets) {
        // Only the first such cell of the first sheet that has one is named; the rest are just
        // counted.
        if (first.isEmpty() && !s.emptyTexts.isEmpty()) {
            const quint32 key = s.emptyTexts.first();
            // The key is taken apart again and made one-based: 0x00040002 is row 4, column 2,
            // shown as row 5, column 3.
            first = QStringLiteral("工作表“%1”第%2行第%3列").arg(s.name).arg((key >> 16) + 1).arg((key & 0xFFFF) + 1);
        }
        count += int(s.emptyTexts.size());
    }
    if (count > 0)
        return QStringLiteral("工作簿不能读取：它有%1处不含任何字符的文字单元格（%2%3），由其它格式（如.ods）转换来的工作簿常有这样的单元格，"
                              "读取.xls文件的程序不能读这样的工作簿。请在电子表格程序中清除这些单元格（选中后按Delete键），保存后再导入")
            .arg(count)
            .arg(first, count > 1 ? QStringLiteral("等") : QString());
    // Reached when the records list worksheets and none has an empty text, so no cell can be named
    // as the cause.
    return QStringLiteral("工作簿不能读取：它有%1个工作表，但其中的记录不能识别，文件可能是由其它格式转换来的。"
                          "请用电子表格程序打开它，另存为Excel 97-2003工作簿（.xls）后再导入")
        .arg(book.sheets.size());
}

} // namespace

Workbook::~Workbook()
{
    close();
}

bool Workbook::open(const QString& path, QString* error)
{
    // A failure below then never leaves an earlier workbook's data in place.
    close();
    const QFileInfo info(path);
    // A folder also passes exists(), so it needs its own test to get its own sentence.
    if (info.isDir()) {
        *error = QStringLiteral("这是一个文件夹，不是工作簿");
        return false;
    }
    if (!info.exists()) {
        *error = QStringLiteral("文件不存在");
        return false;
    }
    // Declared outside the block because workbookStream() needs the whole file again further down.
    QByteArray bytes;
    {
        // freexl tells a file of another kind only by a read error; the first bytes say what it is.
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly)) {
            *error = f.errorString();
            return false;
        }
        bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            *error = f.errorString();
            return false;
        }
        // A file shorter than eight bytes gives a shorter head, matches neither signature and is
        // refused as not an .xls.
        const QByteArray head = bytes.left(8);
        // These four bytes open a ZIP archive, the container of .xlsx files.
        if (head.startsWith("PK\x03\x04")) {
            *error = QStringLiteral("它是.xlsx等新格式的工作簿，不是Excel 97-2003工作簿（.xls）；请先用电子表格程序另存为.xls");
            return false;
        }
        if (head != QByteArray::fromHex("d0cf11e0a1b11ae1")) {
            *error = QStringLiteral("它不是Excel 97-2003工作簿（.xls）");
            return false;
        }
    }
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    const void* handle = nullptr;
    int rc = freexl_open(name.constData(), &handle);
    if (rc != FREEXL_OK) {
        // The handle is tested apart from rc, so one set by a failed open is released as well.
        if (handle) freexl_close(handle);
        *error = freexlErrorText(rc);
        return false;
    }
    // From here on the handle belongs to the object, and the error paths release it through
    // close().
    mHandle = handle;
    unsigned int value = 0;
    if (freexl_get_info(mHandle, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED) {
        close();
        *error = QStringLiteral("工作簿有密码保护，请先取消密码后再导入");
        return false;
    }
    // The records freexl passes over; a workbook whose records do not read is not taken on freexl's word alone.
    QString why;
    std::optional<StoredBook> stored;
    // The second step runs only when the first gave a stream, so `why` comes from the step that
    // failed.
    if (const std::optional<QByteArray> stream = workbookStream(bytes, &why)) stored = readStoredCells(*stream, &why);
    if (!stored) {
        close();
        *error = QStringLiteral("工作簿不能读取：%1").arg(why);
        return false;
    }
    mStored = std::move(*stored);
    // Reset because it still holds the answer to the password question, which must not pass for a
    // sheet count.
    value = 0;
    freexl_get_info(mHandle, FREEXL_BIFF_SHEET_COUNT, &value);
    mSheets = int(value);
    // The sentence is built before close(), which empties the mStored it reads.
    if (mSheets < 1) {
        *error = noSheetText(mStored);
        close();
        return false;
    }
    return selectSheet(0, error);
}

void Workbook::close()
{
    if (mHandle) freexl_close(mHandle);
    mHandle = nullptr;
    mSheets = 0;
    mRows = 0;
    mColumns = 0;
    mStored = {};
    // It points into mStored.sheets, so it must not outlive the contents cleared above.
    mStoredSheet = nullptr;
}

QString Workbook::sheetName(int index) const
{
    const char* name = nullptr;
    if (!mHandle || index < 0 || index >= mSheets) return {};
    if (freexl_get_worksheet_name(mHandle, (unsigned short)index, &name) != FREEXL_OK || !name) return {};
    return QString::fromUtf8(name);
}

bool Workbook::selectSheet(int index, QString* error)
{
    // Cleared before any check, so a failed selection leaves a sheet of no rows and no columns,
    // not the previous one.
    mRows = 0;
    mColumns = 0;
    mStoredSheet = nullptr;
    if (!mHandle || index < 0 || index >= mSheets) {
        *error = freexlErrorText(FREEXL_BIFF_ILLEGAL_SHEET_INDEX);
        return false;
    }
    int rc = freexl_select_active_worksheet(mHandle, (unsigned short)index);
    if (rc == FREEXL_OK) rc = freexl_worksheet_dimensions(mHandle, &mRows, &mColumns);
    if (rc != FREEXL_OK) {
        mRows = 0;
        mColumns = 0;
        *error = freexlErrorText(rc);
        return false;
    }
    // Sheet names are unique in a workbook; freexl may count sheets the records call charts.
    const QString name = sheetName(index);
    // The pointer holds as long as mStored.sheets is left alone, that is until the next open() or
    // close(). Without a matching name it stays null and the sheet's cells come from freexl only.
    for (const StoredSheet& s : mStored.sheets)
        if (s.name == name) mStoredSheet = &s;
    return true;
}

const StoredCell* Workbook::stored(int row, int column) const
{
    // Negative values must stop here: storedCellKey() masks the column, so -1 would look up column
    // 65535.
    if (!mStoredSheet || row < 0 || column < 0) return nullptr;
    const auto it = mStoredSheet->cells.constFind(storedCellKey(row, column));
    return it == mStoredSheet->cells.constEnd() ? nullptr : &it.value();
}

QString Workbook::cellProblem(int row, int column) const
{
    const StoredCell* c = stored(row, column);
    if (!c) return {};
    switch (c->kind) {
    case StoredCell::Kind::Error:
        return QStringLiteral("单元格是错误值%1，没有可导入的数据").arg(c->text);
    case StoredCell::Kind::Boolean:
        return QStringLiteral("单元格是逻辑值%1，不是数字或文字").arg(c->text);
    case StoredCell::Kind::NoResult:
        return QStringLiteral("单元格是公式，但工作簿中没有保存它的计算结果；请用电子表格程序打开并保存该文件，或把公式换成数值");
    // These kinds have a value that cell() returns, so there is no problem to tell.
    case StoredCell::Kind::Number:
    case StoredCell::Kind::Text:
        break;
    }
    return {};
}

QVariant Workbook::cell(int row, int column) const
{
    if (!mHandle || row < 0 || column < 0 || unsigned(row) >= mRows || column >= int(mColumns)) return {};
    if (const StoredCell* c = stored(row, column)) {
        switch (c->kind) {
        case StoredCell::Kind::Number:
            // A date leaves as text, in the form freexl uses for its own date cells; the same
            // serial number means another day under the 1904 count, hence the workbook's flag.
            return c->dateFormat ? QVariant(serialDateText(c->number, mStored.date1904)) : QVariant(c->number);
        case StoredCell::Kind::Text:
            return QVariant(c->text);
        default:
            return {};   // cellProblem says why
        }
    }
    FreeXL_CellValue v;
    if (freexl_get_cell_value(mHandle, unsigned(row), (unsigned short)column, &v) != FREEXL_OK) return {};
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QVariant(qint64(v.value.int_value));
    case FREEXL_CELL_DOUBLE:
        return QVariant(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // A null text pointer becomes an invalid QVariant, the same as a cell without a value.
        return v.value.text_value ? QVariant(QString::fromUtf8(v.value.text_value)) : QVariant();
    default:
        return {};
    }
}

} // namespace spreadsheet
