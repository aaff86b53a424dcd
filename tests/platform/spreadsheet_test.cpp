// The workbook's own records, where freexl does not give a cell as the
// spreadsheet program shows it: a small workbook made byte by byte, so that
// the forms a writer of its own chooses (a stream small enough for the
// compound document's small sectors, texts carried on in CONTINUE records,
// a chart inside the sheet) are all there.

#include "platform/spreadsheet/biffstream.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

using spreadsheet::StoredCell;

namespace {

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
// A record is its id, the length of its body and the body itself. The length leaves out these
// first 4 bytes, and nothing here splits a long body: the CONTINUE records are written by hand.
QByteArray record(int id, const QByteArray& body) { return le16(id) + le16(int(body.size())) + body; }

QByteArray cellHead(int row, int column, int xf) { return le16(row) + le16(column) + le16(xf); }

// A FORMULA record with its 8 bytes of result; the formula itself does not matter here.
QByteArray formula(int row, int column, int xf, const QByteArray& result)
{
    // The body is 23 bytes: 6 of cell head, 8 of result, 2 of options, 4 unused, 2 for the
    // formula's length and the 1 byte which that length announces.
    return record(0x0006, cellHead(row, column, xf) + result + le16(0) + le32(0) + le16(1) + QByteArray(1, 0x17));
}
QByteArray numberResult(double v)
{
    QByteArray b(8, 0);
    qToLittleEndian<double>(v, b.data());
    return b;
}
// A result that is no number has 0xFFFF in its last two bytes, which as a double would be a NaN.
// Byte 0 says what it is (0 text, 1 yes/no, 2 error, 3 empty); byte 2 holds the yes/no value or
// the error code.
QByteArray typedResult(int type, int value = 0)
{
    QByteArray b(8, 0);
    b[0] = char(type);
    b[2] = char(value);
    b[6] = b[7] = char(0xFF);
    return b;
}
QByteArray latin(const QByteArray& s) { return le16(int(s.size())) + QByteArray(1, 0) + s; }

// The workbook stream: the workbook's records, then the sheet's.
QByteArray workbookRecords()
{
    const QByteArray bof = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0));
    QByteArray sheetName = QByteArray(1, 6) + QByteArray(1, 0) + "Sheet1";
    const auto boundSheet = [&](quint32 at, int type, const QByteArray& name) {
        return record(0x0085, le32(at) + QByteArray(1, 0) + QByteArray(1, char(type)) + name);
    };
    // Cells name an XF by its position among the XF records, and the XF names a number format by
    // its id: xf 1 leads to format 164, the date.
    QByteArray xf0 = le16(0) + le16(0) + QByteArray(16, 0);
    QByteArray xf1 = le16(0) + le16(164) + QByteArray(16, 0);
    QByteArray xf2 = le16(0) + le16(165) + QByteArray(16, 0);
    QByteArray xf3 = le16(0) + le16(166) + QByteArray(16, 0);
    // Shared texts: "abcd" carried on in a CONTINUE as two-byte characters, then one of no characters, then "x".
    QByteArray sst = record(0x00FC, le32(3) + le32(3) + le16(4) + QByteArray(1, 0) + "ab")
                     + record(0x003C, QByteArray(1, 1) + QByteArray("c\0d\0", 4) + le16(0) + QByteArray(1, 0) + latin("x"));
    QByteArray globals = bof + record(0x0022, le16(1)) + record(0x041E, le16(164) + latin("yyyy-mm-dd"))
                         + record(0x041E, le16(165) + latin("[Magenta]0.00;[Red]\\-0.00\" ms\""))
                         + record(0x041E, le16(166) + latin("[h]:mm")) + record(0x00E0, xf0) + record(0x00E0, xf1)
                         + record(0x00E0, xf2) + record(0x00E0, xf3) + sst;
    // The sheet's offset is part of its BOUNDSHEET, so it must be known before that record is
    // written. Each record has a head of 4 bytes and the EOF is nothing else, so 2 * 18 + 4 = 40
    // bytes are still to come.
    const qsizetype sheetsAt = globals.size() + 2 * (4 + 14) + 4;   // two BOUNDSHEETs of 14 bytes and the EOF
    QByteArray sheet = record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, 0));
    sheet += formula(0, 0, 1, numberResult(45360));
    // A text result in a STRING record, its characters carried on in a CONTINUE with a flag byte of their own.
    sheet += formula(0, 1, 0, typedResult(0));
    // The count of 3 covers both records: one two-byte character here, then two one-byte ones
    // after the CONTINUE's own flag.
    sheet += record(0x0207, le16(3) + QByteArray(1, 1) + QByteArray("\x08\x54", 2));   // 合
    sheet += record(0x003C, QByteArray(1, 0) + "ab");
    sheet += formula(0, 2, 0, typedResult(0));   // its STRING never comes
    sheet += record(0x00FD, cellHead(0, 3, 0) + le32(1));   // the text of no characters
    sheet += formula(0, 4, 0, typedResult(1, 1));
    sheet += formula(0, 5, 0, typedResult(2, 0x07));
    sheet += formula(0, 6, 0, typedResult(3));
    sheet += formula(0, 7, 0, numberResult(12.5));
    sheet += formula(0, 8, 2, numberResult(3));
    sheet += formula(0, 9, 3, numberResult(1.5));
    // The last byte of a BOOLERR says how to read the one before it: 0 for yes/no, 1 for an error
    // code.
    sheet += record(0x0205, cellHead(1, 0, 0) + QByteArray(1, 0) + QByteArray(1, 0));
    sheet += record(0x0205, cellHead(1, 1, 0) + QByteArray(1, 0x2A) + QByteArray(1, 1));
    // A chart inside the sheet: its records are not the sheet's cells.
    sheet += record(0x0809, le16(0x0600) + le16(0x0020) + QByteArray(12, 0)) + formula(5, 5, 0, numberResult(1))
             + record(0x000A, {});
    sheet += record(0x000A, {});
    globals += boundSheet(quint32(sheetsAt), 0, sheetName) + boundSheet(0, 2, QByteArray(1, 6) + QByteArray(1, 0) + "Chart1")
               + record(0x000A, {});
    EXPECT_EQ(globals.size(), sheetsAt);
    return globals + sheet;
}

// A compound document of 512-byte sectors holding `stream` as "Workbook" in
// its small sectors: FAT, directory, small FAT, then the small sectors' data.
QByteArray compoundDocument(const QByteArray& stream)
{
    constexpr quint32 End = 0xFFFFFFFE, Free = 0xFFFFFFFF;
    QByteArray mini = stream;
    // The outer % 64 keeps a size that fits already from growing by a whole sector; 130 bytes get
    // 62 more and make 3 small sectors. These are counted before the padding to 512, so their
    // chain ends with the stream.
    mini.append(QByteArray((64 - mini.size() % 64) % 64, 0));
    const int miniSectors = int(mini.size() / 64);
    mini.append(QByteArray((512 - mini.size() % 512) % 512, 0));
    const int dataSectors = int(mini.size() / 512);

    QByteArray header = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, 0) + le16(0x3E) + le16(3) + le16(0xFFFE)
                        + le16(9) + le16(6) + QByteArray(10, 0);
    // In order: one FAT sector, the directory at sector 1, small sectors for streams below 4096
    // bytes, the small FAT at sector 2 and one sector long, and no further list of FAT sectors.
    header += le32(1) + le32(1) + le32(0) + le32(4096) + le32(2) + le32(1) + le32(End) + le32(0);
    header += le32(0);
    for (int i = 1; i < 109; ++i) header += le32(Free);

    QByteArray fat = le32(0xFFFFFFFD) + le32(End) + le32(End);
    // Data begins at sector 3 and each data sector's entry names the next: with two of them, entry
    // 3 holds 4 and entry 4 ends the chain.
    for (int i = 0; i < dataSectors; ++i) fat += le32(i + 1 < dataSectors ? 3 + i + 1 : End);
    while (fat.size() < 512) fat += le32(Free);

    const auto entry = [](const QString& name, int type, quint32 start, quint32 size) {
        QByteArray e(128, 0);
        const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
        e.replace(0, utf16.size(), utf16);
        qToLittleEndian<quint16>(quint16(utf16.size() + 2), e.data() + 0x40);
        e[0x42] = char(type);
        qToLittleEndian<quint32>(0xFFFFFFFF, e.data() + 0x44);
        qToLittleEndian<quint32>(0xFFFFFFFF, e.data() + 0x48);
        qToLittleEndian<quint32>(type == 5 ? 1 : 0xFFFFFFFF, e.data() + 0x4C);
        qToLittleEndian<quint32>(start, e.data() + 0x74);
        qToLittleEndian<quint32>(size, e.data() + 0x78);
        return e;
    };
    // The root's start is an ordinary sector, the first of those that hold the small ones; the
    // stream's start 0 counts in small sectors. The stream's size is the unpadded one, so that a
    // reader can drop the filling.
    QByteArray directory = entry("Root Entry", 5, 3, quint32(miniSectors * 64)) + entry("Workbook", 2, 0, quint32(stream.size()))
                           + QByteArray(256, 0);
    QByteArray miniFat;
    for (int i = 0; i < miniSectors; ++i) miniFat += le32(i + 1 < miniSectors ? i + 1 : End);
    while (miniFat.size() < 512) miniFat += le32(Free);
    // The order gives the sectors their numbers, counted from the end of the header: a part moved
    // here must also be moved in the header, the FAT and the root entry.
    return header + fat + directory + miniFat + mini;
}

} // namespace

TEST(StoredCells, FormulaResultsErrorsAndYesNoValuesAreReadAsTheSpreadsheetStoredThem)
{
    const QByteArray records = workbookRecords();
    // A stream of 4096 bytes or more would be looked for in ordinary sectors, where this document
    // does not put it.
    ASSERT_LT(records.size(), 4096) << "small enough for the small sectors";
    QString error;
    const std::optional<QByteArray> stream = spreadsheet::workbookStream(compoundDocument(records), &error);
    ASSERT_TRUE(stream) << error.toStdString();
    EXPECT_EQ(*stream, records);

    const std::optional<spreadsheet::StoredBook> book = spreadsheet::readStoredCells(*stream, &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_TRUE(book->date1904);
    ASSERT_EQ(book->sheets.size(), 1) << "the chart sheet is no worksheet";
    const spreadsheet::StoredSheet& sheet = book->sheets[0];
    EXPECT_EQ(sheet.name, "Sheet1");
    const auto at = [&](int row, int column) { return sheet.cells.value(spreadsheet::storedCellKey(row, column)); };
    // Nine formulas in row 0 and two BOOLERRs in row 1. The text of no characters is listed in
    // emptyTexts instead, and the chart's cell at 5,5 is left out.
    EXPECT_EQ(sheet.cells.size(), 11);

    struct Case {
        int row, column;
        StoredCell::Kind kind;
        QString text;
    };
    const Case cases[] = {
        {0, 1, StoredCell::Kind::Text, QStringLiteral("合ab")},
        {0, 2, StoredCell::Kind::NoResult, {}},
        {0, 4, StoredCell::Kind::Boolean, "TRUE"},
        {0, 5, StoredCell::Kind::Error, "#DIV/0!"},
        {0, 6, StoredCell::Kind::NoResult, {}},
        {1, 0, StoredCell::Kind::Boolean, "FALSE"},
        {1, 1, StoredCell::Kind::Error, "#N/A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(c.row, c.column).kind, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(at(c.row, c.column).text, c.text) << c.row << "," << c.column;
    }
    EXPECT_EQ(at(0, 0).kind, StoredCell::Kind::Number);
    // The number comes as it was stored, although this book counts from 1904: the shift belongs to
    // serialDateText, which is told the date system.
    EXPECT_EQ(at(0, 0).number, 45360);
    EXPECT_TRUE(at(0, 0).dateFormat);
    EXPECT_EQ(at(0, 7).number, 12.5);
    EXPECT_FALSE(at(0, 7).dateFormat);
    EXPECT_FALSE(at(0, 8).dateFormat) << "colours and quoted letters are no date";
    EXPECT_TRUE(at(0, 9).dateFormat) << "elapsed hours are a time";
    EXPECT_EQ(sheet.emptyTexts, QList<quint32>{spreadsheet::storedCellKey(0, 3)});
}

TEST(StoredCells, DatesCountAsTheSpreadsheetCountsThem)
{
    EXPECT_EQ(spreadsheet::serialDateText(45360, false), "2024-03-09");
    EXPECT_EQ(spreadsheet::serialDateText(45360.4375, false), "2024-03-09 10:30:00");
    EXPECT_EQ(spreadsheet::serialDateText(1, false), "1900-01-01");
    // The spreadsheet counts a 29 February 1900, which the calendar did not have, as day 60. So 1
    // March is 61, though it was the 60th day of that year.
    EXPECT_EQ(spreadsheet::serialDateText(61, false), "1900-03-01");
    EXPECT_EQ(spreadsheet::serialDateText(0.5, false), "12:00:00");
    EXPECT_EQ(spreadsheet::serialDateText(1, true), "1904-01-02");
}

TEST(StoredCells, WhatIsNoWorkbookOrCutShortIsToldNotRead)
{
    QString error;
    EXPECT_FALSE(spreadsheet::workbookStream("not a workbook at all", &error));
    EXPECT_FALSE(error.isEmpty());
    QByteArray document = compoundDocument(workbookRecords());
    // The first 1024 bytes are the header and the FAT; the directory that the header points to is
    // cut off.
    EXPECT_FALSE(spreadsheet::workbookStream(document.left(1024), &error));
    EXPECT_TRUE(error.startsWith("文件已损坏")) << error.toStdString();
    const QByteArray records = workbookRecords();
    // The last 35 bytes are the chart's formula record (27) and two EOFs (4 each). Taking 30 away
    // leaves that record's head and 1 of the 23 bytes it announces.
    EXPECT_FALSE(spreadsheet::readStoredCells(records.left(records.size() - 30), &error));
    EXPECT_TRUE(error.startsWith("工作簿的记录不完整")) << error.toStdString();
}
