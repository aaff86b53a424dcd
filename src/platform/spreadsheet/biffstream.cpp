/*
 * Pulls the stored results of formula, boolean and error cells, and the positions of empty shared
 * texts, out of the bytes of an .xls file. workbookStream unpacks the compound document and
 * returns the workbook stream; that stream is what readStoredCells expects. readStoredCells walks
 * it twice over: first the workbook's own records, which give sheet offsets, code page, formats
 * and shared texts, then each sheet from its offset, where cells are read with those tables. Texts
 * that run over into CONTINUE records are kept in pieces, because each piece restarts with its own
 * flag byte. Failures come back as an empty optional with a message in the error string.
 */
#include "platform/spreadsheet/biffstream.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace spreadsheet {

namespace {

// --- The compound document ------------------------------------------------

constexpr quint32 EndOfChain = 0xFFFFFFFE;
// Marks an unused slot. The readers of the sector lists skip it together with EndOfChain, since
// neither names a sector.
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr int HeaderDifatEntries = 109;
constexpr int DirectoryEntrySize = 128;

// Neither reader checks bounds, so the caller must have made sure that `at` plus 2 or 4 bytes lies
// inside the array. The offset need not be aligned.
quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Opens the container format that wraps the workbook: a small file system of sectors linked by an
// allocation table. read() must succeed before stream() is called, because stream() works only on
// the tables and the directory that read() fills.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : mFile(file) {}

    bool read(QString* error)
    {
        const auto fail = [&](const QString& why) {
            *error = why;
            return false;
        };
        // The header fields read below end with the last of the 109 list entries, at 0x4C + 4 *
        // 108 = 508, plus 4 bytes: exactly 512. This length check therefore covers those reads.
        if (mFile.size() < 512 || !mFile.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
            return fail(QStringLiteral("它不是Excel 97-2003工作簿（.xls）"));
        const int shift = u16(mFile, 0x1E);
        const int miniShift = u16(mFile, 0x20);
        // The sizes are stored as powers of two: 9 gives sectors of 512 bytes, 12 gives 4096, and
        // 6 gives small sectors of 64. Refusing other values also keeps the shifts below in range.
        if ((shift != 9 && shift != 12) || miniShift != 6) return fail(damaged());
        mSectorSize = 1 << shift;
        mMiniSectorSize = 1 << miniShift;
        mMiniCutoff = u32(mFile, 0x38);

        // The sectors of the allocation table: 109 named in the header, the rest in a chain of its own.
        QList<quint32> fatSectors;
        for (int i = 0; i < HeaderDifatEntries; ++i) {
            const quint32 s = u32(mFile, 0x4C + 4 * i);
            if (s != FreeSector && s != EndOfChain) fatSectors << s;
        }
        quint32 difat = u32(mFile, 0x44);
        const int perSector = mSectorSize / 4;
        // Each sector of this list holds sector numbers and, in its last four bytes, the number of
        // the next list sector. With 512-byte sectors that is 127 numbers and a link at byte 508.
        // The guard ends a list that loops back on itself, as a sound one cannot have more sectors
        // than the file.
        for (qsizetype guard = 0; difat != EndOfChain && difat != FreeSector; ++guard) {
            const qsizetype at = offsetOf(difat);
            if (at < 0 || guard > sectorCount()) return fail(damaged());
            for (int i = 0; i < perSector - 1; ++i) {
                const quint32 s = u32(mFile, at + 4 * i);
                if (s != FreeSector && s != EndOfChain) fatSectors << s;
            }
            difat = u32(mFile, at + 4 * (perSector - 1));
        }
        // The order of fatSectors matters: the table is their contents joined, and mFat[s] is the
        // sector that follows s. With 128 entries per sector, the entry for sector 130 is the
        // third one in the second table sector.
        mFat.reserve(fatSectors.size() * perSector);
        for (quint32 s : fatSectors) {
            const qsizetype at = offsetOf(s);
            if (at < 0) return fail(damaged());
            for (int i = 0; i < perSector; ++i) mFat << u32(mFile, at + 4 * i);
        }

        bool ok = false;
        // The directory is itself a chain, so it can be read only now that mFat is complete. At
        // least one entry is required because startOf(0) and sizeOf(0) read the root without a
        // check.
        mDirectory = chain(mFat, u32(mFile, 0x30), &ok);
        if (!ok || mDirectory.size() < DirectoryEntrySize) return fail(damaged());
        // The root entry holds the small streams, cut in small sectors listed in the small allocation table.
        mMiniStream = chain(mFat, startOf(0), &ok);
        if (!ok) return fail(damaged());
        // A chain yields whole sectors, so the tail beyond the root's stated size is padding.
        // Cutting it off lets miniChain refuse small sectors that lie there.
        mMiniStream.truncate(qMin<qsizetype>(mMiniStream.size(), sizeOf(0)));
        const QByteArray miniFat = chain(mFat, u32(mFile, 0x3C), &ok);
        if (!ok) return fail(damaged());
        // A file without small streams can have an end mark as the start of this chain; the result
        // is then empty and still valid.
        for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4) mMiniFat << u32(miniFat, i);
        return true;
    }

    // The stream of that name, or nothing.
    std::optional<QByteArray> stream(const QString& name, QString* error) const
    {
        // Looks through the directory's 128-byte entries in order and takes the first stream whose
        // name matches, ignoring case. A missing name leaves *error untouched while damage fills
        // it, which is how workbookStream tells the two apart.
        for (qsizetype i = 0; i + DirectoryEntrySize <= mDirectory.size(); i += DirectoryEntrySize) {
            const int entry = int(i / DirectoryEntrySize);
            const int nameBytes = u16(mDirectory, i + 0x40);
            // The name's length is in bytes and includes the closing zero character: "Workbook" is
            // stored as 18, and 18 / 2 - 1 gives 8 characters. The limit of 64 keeps the name
            // inside the first 0x40 bytes of the entry.
            if (mDirectory[i + 0x42] != 2 || nameBytes < 2 || nameBytes > 64) continue;   // a stream
            const QString entryName =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(mDirectory.constData() + i), nameBytes / 2 - 1);
            if (entryName.compare(name, Qt::CaseInsensitive) != 0) continue;
            const quint32 size = sizeOf(entry);
            bool ok = false;
            // The size decides where the stream lives: below the cutoff its start is a small
            // sector inside mMiniStream, otherwise a sector of the file. The same number means
            // different places in the two cases.
            QByteArray bytes = size < mMiniCutoff ? miniChain(startOf(entry), &ok) : chain(mFat, startOf(entry), &ok);
            if (!ok || bytes.size() < qsizetype(size)) {
                *error = damaged();
                return std::nullopt;
            }
            // A stream of 5000 bytes in 512-byte sectors arrives as 10 sectors, 5120 bytes, and is
            // cut back here.
            bytes.truncate(size);
            return bytes;
        }
        return std::nullopt;
    }

private:
    static QString damaged() { return QStringLiteral("文件已损坏：它的目录或分配表不完整"); }

    qsizetype sectorCount() const { return mFile.size() / mSectorSize; }
    // Where a sector starts in the file; -1 when it lies outside.
    qsizetype offsetOf(quint32 sector) const
    {
        // The header takes up the first sector's space, hence the + 1: with 512-byte sectors,
        // sector 0 starts at 512 and sector 3 at 2048. The sum is done in qsizetype so that it is
        // not cut to 32 bits where qsizetype is wider.
        const qsizetype at = (qsizetype(sector) + 1) * mSectorSize;
        // Numbers from 0xFFFFFFFA up are set apart for marks such as EndOfChain and FreeSector, so
        // they never count as a place. The whole sector must fit in the file, since chain() copies
        // it in full.
        return sector < 0xFFFFFFFA && at + mSectorSize <= mFile.size() ? at : -1;
    }
    quint32 startOf(int entry) const { return u32(mDirectory, qsizetype(entry) * DirectoryEntrySize + 0x74); }
    quint32 sizeOf(int entry) const { return u32(mDirectory, qsizetype(entry) * DirectoryEntrySize + 0x78); }

    // The sectors of a chain, in order; a chain that leaves the file or runs in a loop is damage.
    QByteArray chain(const QList<quint32>& fat, quint32 start, bool* ok) const
    {
        QByteArray out;
        *ok = false;
        for (quint32 s = start; s != EndOfChain; s = fat[s]) {
            const qsizetype at = offsetOf(s);
            // The body checks s against the table before the loop step reads fat[s]. A loop in the
            // chain shows up as output longer than the file itself.
            if (at < 0 || s >= quint32(fat.size()) || out.size() > mFile.size()) return {};
            out.append(mFile.constData() + at, mSectorSize);
        }
        *ok = true;
        return out;
    }
    QByteArray miniChain(quint32 start, bool* ok) const
    {
        QByteArray out;
        *ok = false;
        for (quint32 s = start; s != EndOfChain; s = mMiniFat[s]) {
            // Small sectors count from the start of mMiniStream with no header in front, so number
            // 5 begins at 5 * 64 = 320.
            const qsizetype at = qsizetype(s) * mMiniSectorSize;
            if (s >= quint32(mMiniFat.size()) || at + mMiniSectorSize > mMiniStream.size() || out.size() > mMiniStream.size())
                return {};
            out.append(mMiniStream.constData() + at, mMiniSectorSize);
        }
        *ok = true;
        return out;
    }

    // A reference, not a copy: the byte array given to the constructor must outlive this object.
    const QByteArray& mFile;
    int mSectorSize = 512;
    int mMiniSectorSize = 64;
    quint32 mMiniCutoff = 4096;
    QList<quint32> mFat;
    QList<quint32> mMiniFat;
    QByteArray mDirectory;
    QByteArray mMiniStream;
};

// --- The BIFF records -------------------------------------------------------

enum Record : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    DateMode = 0x0022,
    CodePage = 0x0042,
    Format = 0x041E,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Formula = 0x0006,
    String = 0x0207,
    BoolErr = 0x0205,
    // This record and the two below may stand between a formula and the STRING record with its
    // text, so the sheet loop keeps waiting for the text when it meets them.
    SharedFormula = 0x04BC,
    Array = 0x0221,
    Table = 0x0236,
};

// One record: a 2-byte id, a 2-byte length and the data. `next` already lies past any CONTINUE
// records that were collected, so a caller moves on by setting its position to it.
struct Rec {
    quint16 id = 0;
    QByteArray data;
    qsizetype next = 0;   // where the record after it begins
};

// The record at `at`, with the data of the CONTINUE records after it when asked.
std::optional<Rec> recordAt(const QByteArray& s, qsizetype at, QList<QByteArray>* continues = nullptr)
{
    if (at + 4 > s.size()) return std::nullopt;
    Rec r;
    r.id = u16(s, at);
    const quint16 length = u16(s, at + 2);
    // A record whose stated length runs past the stream is treated like no record at all, and the
    // callers report damage.
    if (at + 4 + length > s.size()) return std::nullopt;
    r.data = s.mid(at + 4, length);
    r.next = at + 4 + length;
    while (continues && r.next + 4 <= s.size() && u16(s, r.next) == Continue) {
        const quint16 more = u16(s, r.next + 2);
        if (r.next + 4 + more > s.size()) break;
        // The pieces stay separate rather than being joined to r.data, because a text split
        // between them has an extra flag byte at each seam that only its reader can recognise.
        continues->append(s.mid(r.next + 4, more));
        r.next += 4 + more;
    }
    return r;
}

// Text of the 95 format, in the workbook's code page.
QString codePageText(const QByteArray& bytes, int codePage)
{
    if (codePage == 1200 || codePage == 65001) return QString::fromUtf8(bytes);
    QByteArray name = "windows-" + QByteArray::number(codePage);
    if (codePage == 936) name = "GBK";
    else if (codePage == 950) name = "Big5";
    // A code page the decoder does not know falls through to Latin-1, which maps every byte to
    // some character, so the caller still gets a text.
    QStringDecoder decode(name.constData());
    if (decode.isValid()) return decode(bytes);
    return QString::fromLatin1(bytes);
}

// A text of the 97 format: `count` characters, each one byte (the low byte
// of UTF-16) or two; a CONTINUE record carries on with a flag byte of its own.
QString unicodeChars(const QByteArray& first, qsizetype at, int count, bool wide, const QList<QByteArray>& continues)
{
    QString out;
    out.reserve(count);
    const QByteArray* part = &first;
    int next = 0;
    while (out.size() < count) {
        // At the end of a piece, the next one begins with a flag byte that can change the width in
        // the middle of a text. Four characters may thus be two single bytes, then a flag of 1 and
        // two pairs. If the pieces run out, the shorter text read so far is returned.
        if (at >= part->size()) {
            if (next >= continues.size()) break;
            part = &continues[next++];
            if (part->isEmpty()) break;
            wide = (*part)[0] & 1;
            at = 1;
            continue;
        }
        if (wide) {
            if (at + 2 > part->size()) break;
            out += QChar(u16(*part, at));
            at += 2;
        } else {
            out += QChar(uchar((*part)[at]));
            at += 1;
        }
    }
    return out;
}

// Reads through a record and the CONTINUE records after it as one.
class Cursor {
public:
    Cursor(const QByteArray& first, const QList<QByteArray>& continues) : mParts{first}
    {
        mParts += continues;
    }
    // Skips plain bytes across the seams without expecting a flag byte. Formatting runs and extra
    // data need this, characters need skipChars.
    bool skip(qsizetype n)
    {
        while (n > 0) {
            if (!here()) return false;
            const qsizetype take = qMin(n, mParts[mPart].size() - mAt);
            mAt += take;
            n -= take;
        }
        return true;
    }
    bool number(int bytes, quint32* out)
    {
        *out = 0;
        for (int i = 0; i < bytes; ++i) {
            if (!here()) return false;
            *out |= quint32(uchar(mParts[mPart][mAt++])) << (8 * i);
        }
        return true;
    }
    // Characters carry on in the next record after a flag byte of their own.
    bool skipChars(quint32 count, bool wide)
    {
        while (count > 0) {
            // here() cannot be used at this point: it would move to the next piece without reading
            // the flag byte, and that byte would then be counted as a character.
            if (mAt >= mParts[mPart].size()) {
                if (++mPart >= mParts.size() || mParts[mPart].isEmpty()) return false;
                wide = mParts[mPart][0] & 1;
                mAt = 1;
                continue;
            }
            const qsizetype fit = (mParts[mPart].size() - mAt) / (wide ? 2 : 1);
            // At least one character is taken on each turn. Otherwise a single byte left over for
            // a two-byte character would give a fit of 0 and the loop would never end.
            const qsizetype take = qMin<qsizetype>(count, qMax<qsizetype>(fit, 1));
            mAt += take * (wide ? 2 : 1);
            count -= quint32(take);
        }
        return true;
    }

private:
    // Moves past used-up and empty pieces until there is a byte to read; false means the data is
    // at its end.
    bool here()
    {
        while (mPart < mParts.size() && mAt >= mParts[mPart].size()) {
            ++mPart;
            mAt = 0;
        }
        return mPart < mParts.size();
    }
    QList<QByteArray> mParts;
    qsizetype mPart = 0;
    qsizetype mAt = 0;
};

// The places in the shared string table of the texts without characters.
QSet<quint32> emptySharedTexts(const QByteArray& first, const QList<QByteArray>& continues)
{
    QSet<quint32> empty;
    Cursor c(first, continues);
    quint32 total = 0, unique = 0;
    if (!c.number(4, &total) || !c.number(4, &unique)) return empty;
    for (quint32 i = 0; i < unique; ++i) {
        quint32 count = 0, flags = 0, runs = 0, extra = 0;
        if (!c.number(2, &count) || !c.number(1, &flags)) break;
        if ((flags & 8) && !c.number(2, &runs)) break;
        if ((flags & 4) && !c.number(4, &extra)) break;
        // Characters come first, then 4 bytes per formatting run, then the extra block. With count
        // 5, flags 9 and 2 runs, that is 10 bytes of characters and 8 of runs. The numbers of
        // these parts are read before them, in the same order. When the data ends early, the
        // positions found so far are kept.
        if (!c.skipChars(count, flags & 1) || !c.skip(4 * qsizetype(runs)) || !c.skip(extra)) break;
        if (count == 0) empty.insert(i);
    }
    return empty;
}

// The text the program shows for an error code.
QString errorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#错误%1").arg(code);
    }
}

// Whether a number format shows a date or a time: the built-in ones, and
// one of the letters of dates and times outside quotes, brackets and escapes.
bool isDateFormat(int index, const QHash<int, QString>& formats)
{
    // Built-in formats are recognised by number alone, so they need no entry in `formats`.
    if ((index >= 14 && index <= 22) || (index >= 27 && index <= 36) || (index >= 45 && index <= 47)
        || (index >= 50 && index <= 58))
        return true;
    const auto f = formats.constFind(index);
    if (f == formats.constEnd()) return false;
    static const QRegularExpression elapsed(QStringLiteral("^(h+|m+|s+)$"), QRegularExpression::CaseInsensitiveOption);
    bool quoted = false;
    for (int i = 0; i < f->size(); ++i) {
        const QChar c = f->at(i);
        if (quoted) {
            // Letters between quotes are shown as they are: in "\"days\" 0" neither d nor s makes
            // it a date.
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            // [h], [mm], [ss]: elapsed time; [Red], [Magenta], [$-804], [DBNum1]: not.
            const int end = f->indexOf(']', i);
            if (end < 0) return false;
            if (elapsed.match(f->mid(i + 1, end - i - 1)).hasMatch()) return true;
            // Jumps to the closing bracket, so the d of [Red] is not taken for a day.
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;   // the next character is shown as it is
        } else if (QStringLiteral("ymdhs").contains(c.toLower())) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<QByteArray> workbookStream(const QByteArray& file, QString* error)
{
    CompoundFile doc(file);
    if (!doc.read(error)) return std::nullopt;
    // The 97 format names its stream "Workbook", the 95 format "Book". A file with both is read
    // from the first. The error is cleared before each try because a message afterwards means
    // damage, which stops the search instead of trying the other name.
    for (const char* name : {"Workbook", "Book"}) {
        error->clear();
        if (auto s = doc.stream(QString::fromLatin1(name), error)) return s;
        if (!error->isEmpty()) return std::nullopt;
    }
    *error = QStringLiteral("文件中没有工作簿数据，它可能不是Excel 97-2003工作簿（.xls）");
    return std::nullopt;
}

std::optional<StoredBook> readStoredCells(const QByteArray& s, QString* error)
{
    const auto damaged = [&](const QString& what) {
        *error = QStringLiteral("工作簿的记录不完整（%1）").arg(what);
        return std::nullopt;
    };
    std::optional<Rec> r = recordAt(s, 0);
    if (!r || r->id != Bof || r->data.size() < 4) return damaged(QStringLiteral("开头"));
    // The version decides how texts are stored from here on: characters with a flag byte, or bytes
    // in the code page.
    const bool biff8 = u16(r->data, 0) == 0x0600;

    struct SheetAt {
        QString name;
        quint32 offset;
    };
    QList<SheetAt> sheets;
    StoredBook book;
    // Used until a CODEPAGE record is met. Texts of the 95 format are decoded as they are read, so
    // the record affects only those after it.
    int codePage = 1252;
    QHash<int, QString> formats;
    QList<int> xfFormats;   // each XF's number format, by the XF's index
    QSet<quint32> emptyTexts;

    // The workbook's own records, up to their EOF.
    qsizetype at = r->next;
    for (;;) {
        QList<QByteArray> more;
        r = recordAt(s, at, &more);
        if (!r) return damaged(QStringLiteral("工作簿"));
        at = r->next;
        const QByteArray& d = r->data;
        if (r->id == Eof) break;
        switch (r->id) {
        case BoundSheet:
            if (d.size() < 8) return damaged(QStringLiteral("工作表"));
            if (d[5] == 0) {   // a worksheet, not a chart or a macro sheet
                const int count = uchar(d[6]);
                // The 97 format has a flag byte at 7 and its characters from 8; the 95 format has
                // the characters from 7 directly.
                const QString name = biff8 ? unicodeChars(d, 8, count, d[7] & 1, more)
                                           : codePageText(d.mid(7, count), codePage);
                // The first four bytes give the place of the sheet's BOF, counted from the start
                // of this stream. The sheets are read only after this loop, when the tables they
                // rely on are filled.
                sheets.append({name, u32(d, 0)});
            }
            break;
        case Sst:
            if (biff8) emptyTexts = emptySharedTexts(d, more);
            break;
        case DateMode:
            if (d.size() >= 2) book.date1904 = u16(d, 0) == 1;
            break;
        case CodePage:
            if (d.size() >= 2) codePage = u16(d, 0);
            break;
        case Format:
            if (biff8 && d.size() >= 5)
                formats.insert(u16(d, 0), unicodeChars(d, 5, u16(d, 2), d[4] & 1, more));
            else if (!biff8 && d.size() >= 3)
                formats.insert(u16(d, 0), codePageText(d.mid(3, uchar(d[2])), codePage));
            break;
        case Xf:
            // Cells refer to an XF by its position, so the list must keep the order of the
            // records.
            if (d.size() >= 4) xfFormats.append(u16(d, 2));
            break;
        default:
            break;
        }
    }
    // The formats are all known once the workbook's records have been read.
    QList<bool> xfIsDate;
    // Settled once per XF here, so that a cell needs only a lookup and the format text is not
    // scanned again for each number.
    for (int f : xfFormats) xfIsDate.append(isDateFormat(f, formats));

    for (const SheetAt& sheet : sheets) {
        StoredSheet out;
        out.name = sheet.name;
        r = recordAt(s, sheet.offset);
        if (!r || r->id != Bof) return damaged(QStringLiteral("工作表“%1”").arg(sheet.name));
        at = r->next;
        int depth = 1;   // a chart inside the sheet has a BOF and EOF of its own
        qint64 awaitingText = -1;   // the key of a formula whose text result is in the STRING record that follows
        while (depth > 0) {
            QList<QByteArray> more;
            r = recordAt(s, at, &more);
            if (!r) return damaged(QStringLiteral("工作表“%1”").arg(sheet.name));
            at = r->next;
            const QByteArray& d = r->data;
            if (r->id == Bof) ++depth;
            if (r->id == Eof) --depth;
            // Records of an embedded chart are passed over, so its cells do not mix with the
            // sheet's. The sheet's own EOF brings the depth to 0 and also leaves through here,
            // ending the loop.
            if (depth != 1) continue;
            if (awaitingText >= 0 && r->id != String && r->id != SharedFormula && r->id != Array && r->id != Table)
                awaitingText = -1;   // a formula saved without its text: it stays without a result
            switch (r->id) {
            case Formula: {
                if (d.size() < 14) return damaged(QStringLiteral("公式"));
                const quint32 key = storedCellKey(u16(d, 0), u16(d, 2));
                const int xf = u16(d, 4);
                StoredCell cell;
                // The result takes bytes 6 to 13. A double whose top two bytes are both 0xFF is
                // not a number, so this mark cannot hide a finite result; byte 6 then tells the
                // kind and byte 8 holds the value.
                if (uchar(d[12]) == 0xFF && uchar(d[13]) == 0xFF) {
                    switch (uchar(d[6])) {
                    case 0:   // text, in the STRING record after it
                        awaitingText = qint64(key);
                        break;
                    case 1:
                        cell.kind = StoredCell::Kind::Boolean;
                        cell.text = d[8] ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                        break;
                    case 2:
                        cell.kind = StoredCell::Kind::Error;
                        cell.text = errorText(uchar(d[8]));
                        break;
                    default:   // 3, an empty result: what writers that do not calculate put there
                        break;
                    }
                } else {
                    double v = 0;
                    std::memcpy(&v, d.constData() + 6, sizeof v);
                    v = qFromLittleEndian(v);
                    if (std::isfinite(v)) {
                        cell.kind = StoredCell::Kind::Number;
                        cell.number = v;
                        // The index comes from the file, so one beyond the known XFs is checked
                        // and simply counts as no date.
                        cell.dateFormat = xf < xfIsDate.size() && xfIsDate[xf];
                    }
                }
                // The cell is stored even without a result, so a formula still awaiting its text,
                // or saved with none, has an entry too.
                out.cells.insert(key, cell);
                break;
            }
            case String:
                if (awaitingText >= 0 && d.size() >= 2) {
                    StoredCell cell;
                    cell.kind = StoredCell::Kind::Text;
                    const int count = u16(d, 0);
                    cell.text = biff8 ? (d.size() >= 3 ? unicodeChars(d, 3, count, d[2] & 1, more) : QString())
                                      : codePageText(d.mid(2, count), codePage);
                    // Stored under the key kept from the formula, since the STRING record itself
                    // does not say which cell it belongs to.
                    out.cells.insert(quint32(awaitingText), cell);
                }
                awaitingText = -1;
                break;
            case LabelSst:
                // Only cells that point to an empty shared text are noted; other shared texts are
                // passed over. The 95 format never matches, as emptyTexts is filled for the 97
                // format alone.
                if (d.size() >= 10 && emptyTexts.contains(u32(d, 6)))
                    out.emptyTexts.append(storedCellKey(u16(d, 0), u16(d, 2)));
                break;
            case BoolErr: {
                if (d.size() < 8) return damaged(QStringLiteral("逻辑值或错误值"));
                StoredCell cell;
                // Byte 7 says whether byte 6 is an error code or a truth value.
                if (d[7]) {
                    cell.kind = StoredCell::Kind::Error;
                    cell.text = errorText(uchar(d[6]));
                } else {
                    cell.kind = StoredCell::Kind::Boolean;
                    cell.text = d[6] ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                }
                out.cells.insert(storedCellKey(u16(d, 0), u16(d, 2)), cell);
                break;
            }
            default:
                break;
            }
        }
        book.sheets.append(out);
    }
    return book;
}

// Turns a serial number into text: whole days before the point, the time of day after it. In the
// 1900 system 45000.5 becomes "2023-03-15 12:00:00"; without a fraction only the date is shown.
QString serialDateText(double serial, bool date1904)
{
    // Day 0 is 1899-12-31 and the program counts a 29 February 1900 that never was;
    // from March 1900 on, day 1 counts from 1899-12-30.
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    qint64 days = qint64(std::floor(serial));
    // Serial 1 becomes 2, which is 1900-01-01 counted from the base, and 59 becomes 60,
    // 1900-02-28. Serial 61 is left alone and gives 1900-03-01.
    if (!date1904 && days < 61) ++days;
    qint64 seconds = qint64(std::llround((serial - std::floor(serial)) * 86400.0));
    // Rounding can fill up the day: 45000.999999 gives 86400 seconds, which must become midnight
    // of 2023-03-16, as a QTime cannot hold 24:00:00.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    // A serial from 0 up to 1 has no day part and is shown as a time alone: 0.25 gives "06:00:00".
    if (serial < 1 && serial >= 0) return time.toString(QStringLiteral("HH:mm:ss"));
    const QString date = base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    return seconds == 0 ? date : date + " " + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace spreadsheet
