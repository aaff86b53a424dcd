/*
 * Runs a select through a Statement, keeps its rows in memory as packed byte records, and writes
 * edits of them back to one table. open() and readRows() fill the chunks, with one 32-bit position
 * per row in mRowAt; cell() unpacks a value, and field() and value() hand it out. Callers count
 * shown rows, while the store counts storage rows: storageRow() translates between them through
 * mVisible once filtering or deletion makes them differ. An edit gathers in mBuffer until post(),
 * which writes it in a transaction or, in batch mode, holds it for updateBatch() or cancelBatch().
 * Moving to another row posts an open edit first, whereas changing the filter or closing discards
 * it.
 */
#include "platform/db/dataset.h"

#include "platform/dates.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace db {

namespace {

// UTF-8 as SQLite hands it out, widened to UTF-16; returns the units written.
// Faster than the general decoder for the many short texts of a large list.
size_t widenUtf8(const unsigned char* in, size_t size, char16_t* out)
{
    // The caller must give room for one unit per input byte. That is enough, because no sequence
    // yields more units than it has bytes: ASCII gives one for one, three bytes give one, four
    // bytes give two, and a malformed byte gives one U+FFFD.
    char16_t* o = out;
    const unsigned char* end = in + size;
    while (in < end) {
        // Runs of plain ASCII, eight bytes at a time.
        while (end - in >= 8) {
            quint64 word;
            std::memcpy(&word, in, 8);
            // The mask picks the top bit of each of the eight bytes. If one is set, the block
            // holds something other than ASCII, and the code below takes a single character before
            // this loop tries again.
            if (word & 0x8080808080808080ull) break;
            for (int k = 0; k < 8; ++k) o[k] = char16_t(in[k]);
            o += 8;
            in += 8;
        }
        if (in >= end) break;
        unsigned c = *in;
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++in;
            continue;
        }
        // Three bytes, as every Chinese character takes.
        if ((c & 0xF0) == 0xE0 && end - in >= 3 && (in[1] & 0xC0) == 0x80 && (in[2] & 0xC0) == 0x80) {
            *o++ = char16_t(((c & 0x0F) << 12) | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu));
            in += 3;
            continue;
        }
        // The general path, for two and four byte sequences and for three byte ones that failed
        // the test above. `extra` is the number of continuation bytes that must follow; a byte
        // that cannot start a sequence becomes U+FFFD on its own.
        unsigned cp;
        int extra;
        if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { *o++ = 0xFFFD; ++in; continue; }
        // A sequence of extra + 1 bytes needs more than `extra` bytes left. With two bytes left
        // and a three byte lead, 2 <= 2 holds, so a single U+FFFD stands for the whole remainder
        // and the decoding ends without reading past the input.
        if (end - in <= extra) { *o++ = 0xFFFD; break; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned n = in[k];
            if ((n & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (n & 0x3F);
        }
        // Only the lead byte is skipped here, so the byte that broke the sequence is looked at
        // again as a possible start. A plain letter after a stray lead byte therefore survives.
        if (!ok) { *o++ = 0xFFFD; ++in; continue; }
        in += extra + 1;
        // Code points beyond 16 bits become a surrogate pair. For U+1F600 the remainder is 0xF600:
        // its upper part 0x3D gives 0xD83D and its lower ten bits 0x200 give 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = char16_t(0xD800 + (cp >> 10));
            *o++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
    }
    return size_t(o - out);
}

} // namespace

// ---- Field -------------------------------------------------------------

double Field::asFloat() const
{
    if (isNull()) return 0;
    if (mValue.userType() == qMetaTypeId<Money>()) return mValue.value<Money>().toDouble();
    // Text is parsed after trimming, so " 12.5 " gives 12.5, and text that is no number gives 0
    // rather than an error. `ok` counts only for text; other types take the variant's own
    // conversion.
    bool ok = false;
    double d = mValue.toString().trimmed().toDouble(&ok);
    return mValue.typeId() == QMetaType::QString ? (ok ? d : 0) : mValue.toDouble();
}

qint64 Field::asInteger() const
{
    if (isNull()) return 0;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Text goes through
    // asFloat() and the same cast, so "2.9" gives 2 as well.
    if (mValue.typeId() == QMetaType::Double) return qint64(mValue.toDouble());
    if (mValue.typeId() == QMetaType::QString) return qint64(asFloat());
    return mValue.toLongLong();
}

Money Field::asMoney() const
{
    if (isNull()) return {};
    if (mValue.userType() == qMetaTypeId<Money>()) return mValue.value<Money>();
    // Text that does not parse as money yields a default Money, the same result as a null field,
    // so a caller that must tell the two apart has to look at the field itself.
    if (mValue.typeId() == QMetaType::QString) return Money::parse(mValue.toString()).value_or(Money());
    return Money::fromDouble(mValue.toDouble());
}

bool Field::asBoolean() const
{
    if (isNull()) return false;
    // Text counts as true only when it is one of these words, whatever its case and outer spaces,
    // so the text "2" is false. A number is true whenever it is not zero, so the number 2 is true.
    if (mValue.typeId() == QMetaType::QString) {
        const QString t = mValue.toString().trimmed().toLower();
        return t == "true" || t == "yes" || t == "1" || t == "-1" || t == QStringLiteral("是");
    }
    return mValue.toDouble() != 0;
}

QDate Field::asDate() const
{
    if (isNull()) return {};
    if (mValue.typeId() == QMetaType::QDate) return mValue.toDate();
    if (mValue.typeId() == QMetaType::QDateTime) return mValue.toDateTime().date();
    return dates::parseDate(mValue.toString());
}

QDateTime Field::asDateTime() const
{
    if (isNull()) return {};
    if (mValue.typeId() == QMetaType::QDateTime) return mValue.toDateTime();
    if (mValue.typeId() == QMetaType::QDate) return mValue.toDate().startOfDay();
    return dates::parseDateTime(mValue.toString());
}

// ---- Dataset -----------------------------------------------------------

Dataset::Dataset(Connection* conn, const QString& name, const QString& sql, QObject* parent)
    : Dataset(conn, name, sql, Editable{}, parent)
{
}

Dataset::Dataset(Connection* conn, const QString& name, const QString& sql, const Editable& editable, QObject* parent)
    : QObject(parent), mConn(conn), mName(name), mEditTable(editable.table)
{
    setObjectName(name);
    setSql(sql);
}

Dataset::~Dataset()
{
    // The callbacks given to keepReader() hold this object's address, so the connection has to
    // forget them before the object goes. Unlike close(), this sends no reset signal.
    dropReader();
}

// Closing comes first because the rows in memory belong to the old query. The parameters go too,
// so they must be set after the SQL, which is the order run() and openSql() keep.
void Dataset::setSql(const QString& sql)
{
    close();
    mSql = sql;
    mParams.clear();
}

void Dataset::setParams(const Params& params)
{
    // Values are merged by name: a name given again is replaced and the others stay from earlier
    // calls. They take effect at the next open() or execSql(), not on rows already read.
    for (auto it = params.begin(); it != params.end(); ++it) mParams[it.key()] = it.value();
}

QString Dataset::selectText() const
{
    // A dataset that cannot be modified runs its SQL unchanged. For an editable one on table T,
    // "select a, b from T" becomes "select [T].rowid, a, b from T", which is why open() and
    // readRows() start at column 1 for such a dataset.
    if (!canModify()) return mSql;
    // The rows' ids come first, ahead of the columns the SQL names.
    static const QRegularExpression head(R"(^\s*select\s+)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression distinct(R"(^distinct\b)", QRegularExpression::CaseInsensitiveOption);
    const auto m = head.match(mSql);
    if (!m.hasMatch()) throw DbError(QStringLiteral("%1: 可修改的数据集只能是 select 语句").arg(mName));
    const QString rest = mSql.mid(m.capturedEnd());
    // Distinct is refused because the inserted row id would land in front of the keyword, and
    // because one distinct row may stand for several table rows, leaving no single row to update.
    if (distinct.match(rest).hasMatch())
        throw DbError(QStringLiteral("%1: 可修改的数据集不能用 distinct").arg(mName));
    return mSql.left(m.capturedEnd()) + QStringLiteral("[%1].rowid, ").arg(mEditTable) + rest;
}

void Dataset::checkEditableColumns(sqlite3_stmt* stmt, int first)
{
    QStringList origins;
    const int n = sqlite3_column_count(stmt);
    for (int i = first; i < n; ++i) {
        // SQLite gives null names for an expression, so computed columns are refused along with
        // those of other tables. The origin is the table's own column name even when the SQL uses
        // an alias, and the later insert, update and read-back statements are built from it.
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (!table || !origin || QString::fromUtf8(table).compare(mEditTable, Qt::CaseInsensitive) != 0)
            throw DbError(QStringLiteral("%1: 字段 '%2' 不是表 [%3] 的字段，不能修改")
                              .arg(mName, QString::fromUtf8(sqlite3_column_name(stmt, i)), mEditTable));
        origins << QString::fromUtf8(origin);
    }
    // Assigned only after each column has passed, so that mOrigins lines up with the columns by
    // index and a refused statement leaves it untouched.
    mOrigins = origins;
}

// ---- the row store -----------------------------------------------------

namespace {

// Values lie at whatever byte offset the record has reached, often an odd one. Copying the bytes
// here and in load() avoids access through a misaligned pointer.
template <typename T>
void store(uchar* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

template <typename T>
T load(const uchar* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

// Makes room for `total` bytes of the record that starts at mRecordStart, of which the first
// `written` are already filled, and returns its address. The record may have moved, so the caller
// must replace every pointer it held into it.
uchar* Dataset::reserveRecord(size_t total, size_t written)
{
    PodBuffer<uchar>* chunk = &mChunks[mFillChunk];
    const size_t need = mRecordStart + total;
    // A record lies within the first ChunkBytes of its chunk, unless it has the chunk to itself.
    const bool fits = need <= ChunkBytes || mRecordStart == 0;
    if (!fits || need > chunk->capacity()) {
        if (fits && need <= ChunkBytes) {
            // A chunk short of its full size (the first, or the last trimmed) grows by doubling.
            chunk->reserve(std::max(need, std::min(std::max(chunk->capacity() * 2, size_t(4096)), ChunkBytes)));
        } else if (fits) {
            // A record longer than ChunkBytes is allowed only at the start of a chunk. Its offset
            // is then 0, which still fits the bits that a row position has for the offset.
            chunk->reserve(need);
        } else {
            // The record so far moves to the next chunk, which later records fill.
            if (mFillChunk + 1 == mChunks.size()) {
                // A row position has 32 bits, of which ChunkShift serve the offset, so only the
                // remaining bits can number chunks. One chunk more would give positions that point
                // at other rows.
                if (mChunks.size() >= (size_t(1) << (32 - ChunkShift)))
                    throw DbError(QStringLiteral("%1: 数据太多，不能全部读入").arg(mName));
                mChunks.emplace_back();
            }
            PodBuffer<uchar>& next = mChunks[mFillChunk + 1];
            next.reserve(std::max(ChunkBytes, total));
            // Fetched again because emplace_back() above may have moved the vector's elements,
            // which would leave the earlier pointer dangling.
            chunk = &mChunks[mFillChunk];
            if (written) std::memcpy(next.data(), chunk->data() + mRecordStart, written);
            // A chunk a long record once had to itself keeps only what it holds now.
            if (chunk->capacity() > ChunkBytes) chunk->trim();
            ++mFillChunk;
            chunk = &next;
            mRecordStart = 0;
        }
    }
    return chunk->data() + mRecordStart;
}

// The kinds go first, one byte per column, then the values. The room kept
// ahead always holds the widest value of every column still to come.
class Dataset::Writer {
public:
    Writer(Dataset& ds) : mDs(ds), mWidth(size_t(ds.mColumns.size()))
    {
        if (mDs.mChunks.empty()) {
            mDs.mChunks.emplace_back();
            mDs.mFillChunk = 0;
        }
        // A new record begins where the finished ones in the chunk end. Its size grows only in
        // finish(), so only one Writer may be at work on a dataset at a time.
        mDs.mRecordStart = mDs.mChunks[mDs.mFillChunk].size();
        // Nine bytes per column are one for the kind and at most eight for a fixed-size value, and
        // the last one is for the padding in finish(). Ten columns reserve 91 bytes. Texts ask for
        // their own room in text().
        mBase = mDs.reserveRecord(mWidth * 9 + 1, 0);
        mPos = mWidth;
    }

    void null() { mBase[mColumn++] = Null; }

    void integer(qint64 v)
    {
        // The narrowest width that holds the value is chosen: 100 takes one byte, 200 takes two
        // and 70000 takes four. cell() widens them all back to 64 bits, so the width does not show
        // outside the store.
        uchar* p = mBase + mPos;
        if (v >= -128 && v <= 127) {
            store(p, qint8(v));
            mPos += 1;
            mBase[mColumn++] = Int8;
        } else if (v >= -32768 && v <= 32767) {
            store(p, qint16(v));
            mPos += 2;
            mBase[mColumn++] = Int16;
        } else if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            store(p, qint32(v));
            mPos += 4;
            mBase[mColumn++] = Int32;
        } else {
            store(p, v);
            mPos += 8;
            mBase[mColumn++] = Int64;
        }
    }

    void real(double d)
    {
        // Zeros and small whole amounts, the most common, take one byte.
        const qint8 small = d >= -128.0 && d <= 127.0 ? qint8(d) : 0;
        // The value must survive the round trip: 12.0 is stored as 12, while 12.5 would come back
        // as 12 and so takes the full eight bytes. Negative zero compares equal to 0, hence the
        // sign test that keeps it as a full double. The range test above comes before the cast
        // because casting a double outside the range is undefined.
        if (double(small) == d && (small != 0 || !std::signbit(d))) {
            store(mBase + mPos, small);
            mPos += 1;
            mBase[mColumn++] = RealSmall;
        } else {
            store(mBase + mPos, d);
            mPos += 8;
            mBase[mColumn++] = Real;
        }
    }

    // A text of at most maxUnits, which fill writes and counts; its units start on an even byte.
    template <typename Fill>
    void text(size_t maxUnits, Fill&& fill)
    {
        // The width of the length is fixed by the upper bound, since the units are written behind
        // it before their count is known. A text of 90000 bytes that makes only 30000 units is
        // therefore still a LongText.
        const bool isLong = maxUnits > 0xFFFF;
        const size_t lengthBytes = isLong ? 4 : 2;
        // The room for the columns after this one, at eight bytes each, and the final padding byte
        // are asked for again. Without them a long text would use up what the constructor set
        // aside, and integer() or real() would write past the end.
        const size_t later = (mWidth - mColumn - 1) * 8 + 1;
        mBase = mDs.reserveRecord(mPos + 1 + lengthBytes + 2 * maxUnits + later, mPos);
        const size_t pad = mPos & 1;
        uchar* p = mBase + mPos + pad;
        // The fill function returns how many units it really wrote. Only those count towards mPos,
        // so the unused part of the reserved room goes to the next values.
        const size_t units = fill(reinterpret_cast<char16_t*>(p + lengthBytes));
        if (isLong) store(p, quint32(units));
        else store(p, quint16(units));
        mPos += pad + lengthBytes + 2 * units;
        mBase[mColumn++] = isLong ? LongText : Text;
    }

    void blob(const QByteArray& b)
    {
        // The record holds only the index into mBlobs; the bytes stay outside it. Rewriting a row
        // adds a new entry and leaves the old one, which an earlier record of the same row may
        // still name, until the rows are dropped.
        store(mBase + mPos, quint32(mDs.mBlobs.size()));
        mDs.mBlobs.push_back(b);
        mPos += 4;
        mBase[mColumn++] = Blob;
    }

    void value(const QVariant& v)
    {
        // Expects the types that storageForm() produces. Any other type is stored as null, so a
        // value that skips that conversion would be lost here.
        switch (v.typeId()) {
        case QMetaType::LongLong: integer(v.toLongLong()); break;
        case QMetaType::Double: real(v.toDouble()); break;
        case QMetaType::QByteArray: blob(v.toByteArray()); break;
        case QMetaType::QString: {
            const QString t = v.toString();
            text(size_t(t.size()), [&](char16_t* to) {
                if (!t.isEmpty()) std::memcpy(to, t.utf16(), size_t(t.size()) * sizeof(char16_t));
                return size_t(t.size());
            });
            break;
        }
        default: null(); break;
        }
    }

    // Records start on even bytes, so that their texts stay aligned wherever they move.
    quint32 finish()
    {
        if (mPos & 1) mBase[mPos++] = 0;
        // The record becomes part of the chunk only now; a Writer given up before this point
        // leaves no finished record behind.
        mDs.mChunks[mDs.mFillChunk].resize(mDs.mRecordStart + mPos);
        // A position packs the chunk number above the offset: offset 40 in the third chunk is (2
        // << ChunkShift) | 40, which record() takes apart again.
        return quint32((mDs.mFillChunk << ChunkShift) | mDs.mRecordStart);
    }

private:
    Dataset& mDs;
    size_t mWidth;
    uchar* mBase;
    size_t mPos;
    size_t mColumn = 0;
};

// A record is appended and none is overwritten, even for a row that already has one. The caller
// points mRowAt at the new record, and the old one stays readable at its former position, which is
// what cancelBatch() relies on.
quint32 Dataset::writeRecord(const std::vector<QVariant>& values)
{
    Writer w(*this);
    for (const QVariant& v : values) w.value(storageForm(v));
    return w.finish();
}

const uchar* Dataset::record(int storage) const
{
    const quint32 at = mRowAt[size_t(storage)];
    return mChunks[at >> ChunkShift].data() + (at & (ChunkBytes - 1));
}

// The bytes of one value of a record, from its kind; texts carry their length.
size_t Dataset::valueSize(const uchar* record, quint8 kind, size_t pos)
{
    // These sizes must match what Writer puts down for each kind. `pos` counts from the start of
    // the record, as the padding depends on it: a text of three units at position 5 takes 1 + 2 +
    // 6 = 9 bytes, so the next value starts at 14. A null takes none.
    switch (kind) {
    case Int8: case RealSmall: return 1;
    case Int16: return 2;
    case Int32: case Blob: return 4;
    case Int64: case Real: return 8;
    case Text: {
        const size_t pad = pos & 1;
        return pad + 2 + 2 * size_t(load<quint16>(record + pos + pad));
    }
    case LongText: {
        const size_t pad = pos & 1;
        return pad + 4 + 2 * size_t(load<quint32>(record + pos + pad));
    }
    default: return 0;
    }
}

Dataset::Cell Dataset::cell(int storage, int column) const
{
    const uchar* r = record(storage);
    size_t pos = size_t(mColumns.size());
    // Values have no index of their own, so reaching a column means adding up the sizes of those
    // before it, and later columns cost more. The text of the returned cell points into the chunk
    // and must be used before another record is written, which may move that memory.
    for (int k = 0; k < column; ++k) pos += valueSize(r, r[k], pos);
    Cell c;
    const uchar* p = r + pos;
    switch (r[column]) {
    case Int8: c.type = Cell::Integer; c.i = load<qint8>(p); break;
    case Int16: c.type = Cell::Integer; c.i = load<qint16>(p); break;
    case Int32: c.type = Cell::Integer; c.i = load<qint32>(p); break;
    case Int64: c.type = Cell::Integer; c.i = load<qint64>(p); break;
    case RealSmall: c.type = Cell::Real; c.d = load<qint8>(p); break;
    case Real: c.type = Cell::Real; c.d = load<double>(p); break;
    case Text: case LongText: {
        const size_t pad = pos & 1;
        const bool isLong = r[column] == LongText;
        c.type = Cell::Text;
        c.length = isLong ? load<quint32>(p + pad) : load<quint16>(p + pad);
        c.text = reinterpret_cast<const char16_t*>(p + pad + (isLong ? 4 : 2));
        break;
    }
    case Blob: c.type = Cell::Blob; c.i = load<quint32>(p); break;
    default: break;
    }
    return c;
}

std::vector<QVariant> Dataset::rowValues(int storage) const
{
    std::vector<QVariant> out;
    out.reserve(size_t(mColumns.size()));
    for (int i = 0; i < mColumns.size(); ++i) out.push_back(toVariant(cell(storage, i)));
    return out;
}

QVariant Dataset::toVariant(const Cell& c) const
{
    switch (c.type) {
    case Cell::Integer: return QVariant(qlonglong(c.i));
    case Cell::Real: return QVariant(c.d);
    case Cell::Text: return QVariant(textOf(c).toString());
    case Cell::Blob: return QVariant(mBlobs[size_t(c.i)]);
    default: return {};
    }
}

QString Dataset::cellText(const Cell& c) const
{
    return c.type == Cell::Text ? textOf(c).toString() : displayText(toVariant(c));
}

QVariant Dataset::storageForm(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    // Money must be caught before the switch, whose default would turn it into text. After this
    // conversion a value typed into the buffer has the same form as one read from the table, with
    // Booleans as 0 or 1 and dates as text.
    if (v.userType() == qMetaTypeId<Money>()) return QVariant(v.value<Money>().toDouble());
    switch (v.typeId()) {
    case QMetaType::Bool: return QVariant(qlonglong(v.toBool() ? 1 : 0));
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::ULong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
        return QVariant(qlonglong(v.toLongLong()));
    case QMetaType::Double: case QMetaType::Float: return QVariant(v.toDouble());
    case QMetaType::QDate: return QVariant(dates::dbDate(v.toDate()));
    case QMetaType::QDateTime: return QVariant(dates::dbDateTime(v.toDateTime()));
    case QMetaType::QByteArray: return v;
    default: return QVariant(v.toString());
    }
}

void Dataset::open()
{
    if (mOpen) return;
    if (!mConn) throw DbError(QStringLiteral("数据集 %1 没有连接").arg(mName));
    const bool editable = canModify();
    // Preparing and checking come before any member describing the rows changes, so an error in
    // the SQL, a parameter, the filter or the editable columns leaves the dataset closed.
    auto st = std::make_unique<Statement>(*mConn, selectText(), mParams);
    sqlite3_stmt* h = st->handle();
    const int first = editable ? 1 : 0;
    const int n = st->columnCount();
    QStringList columns;
    for (int i = first; i < n; ++i) columns << st->columnName(i);
    // Mistakes in the declaration show before any row is read.
    if (mFiltered) filterColumns(mFilter, columns);
    if (editable && h) checkEditableColumns(h, first);

    // The grids hear of the new rows from the reset at the end.
    const QuietReads quiet(*this);
    mColumns = columns;
    mOpen = true;
    mState = State::Browse;
    rebuildVisible();
    if (h) mPending = std::move(st);
    try {
        // Only a dataset that cannot be modified stops after the first rows. An editable one is
        // read to its end, so its edits and appended rows work on a complete store.
        readRows(mOnDemand && !editable ? FirstRows : -1, false);
    } catch (...) {
        mPending.reset();
        releaseRows();
        mColumns = QStringList();
        mOpen = false;
        throw;
    }
    // Starting from -1 makes setCurrent(0) see a change and emit currentChanged when there is a
    // first row. With no rows the current row stays -1 and no such signal is sent.
    mCurrent = -1;
    setCurrent(0);
    emit reset();
}

// Takes up to `limit` rows from the open statement, or the rest when the limit is negative. The
// limit counts rows read, not rows that pass the filter, so a call may add nothing to the list;
// haveRow() and readMore() loop for that reason.
void Dataset::readRows(int limit, bool announce)
{
    if (!mPending) return;
    const bool editable = canModify();
    sqlite3_stmt* h = mPending->handle();
    const int first = editable ? 1 : 0;
    const int n = first + int(mColumns.size());
    const std::vector<FilterColumn> columns = mFiltered ? filterColumns(mFilter, mColumns) : std::vector<FilterColumn>();
    const int shownBefore = rowsRead();
    bool done = false;
    try {
        for (int read = 0; limit < 0 || read < limit; ++read) {
            if (!mPending->step()) {
                done = true;
                break;
            }
            if (editable) mRowIds.push_back(sqlite3_column_int64(h, 0));
            Writer w(*this);
            for (int i = first; i < n; ++i) {
                // One look-up of the column for all its readings; the connection
                // serves one thread, so the value needs no lock of its own.
                sqlite3_value* v = sqlite3_column_value(h, i);
                switch (sqlite3_value_type(v)) {
                case SQLITE_INTEGER:
                    w.integer(sqlite3_value_int64(v));
                    break;
                case SQLITE_FLOAT:
                    w.real(sqlite3_value_double(v));
                    break;
                case SQLITE_TEXT: {
                    const unsigned char* bytes = sqlite3_value_text(v);
                    // The size is asked after the text, because fetching the text may convert the
                    // value to UTF-8 and the size must be that of the converted form. It also
                    // bounds the number of units widenUtf8() can write.
                    const size_t size = size_t(sqlite3_value_bytes(v));
                    w.text(size, [&](char16_t* to) { return widenUtf8(bytes, size, to); });
                    break;
                }
                case SQLITE_BLOB:
                    // The bytes are copied, since SQLite's own buffer holds only until the
                    // statement steps again.
                    w.blob(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
                    break;
                default:
                    w.null();
                    break;
                }
            }
            mRowAt.push_back(w.finish());
            ++mRows;
            // Without a filter the row is listed only if mVisible is in use at all; otherwise
            // shown and storage numbers are equal and no list is needed.
            if (mFiltered ? rowMatches(mRows - 1, columns) : indexed()) mVisible.push_back(mRows - 1);
        }
    } catch (...) {
        // The statement cannot be stepped on after an error, so it is dropped. open() then throws
        // away the rows read so far, while a later call leaves them in place.
        dropReader();
        throw;
    }
    if (done) {
        dropReader();
        // Chunks a reopen did not need go back; the last is trimmed to its records.
        if (!mChunks.empty()) {
            mChunks.resize(mFillChunk + 1);
            mChunks.back().trim();
        }
        mRowAt.trim();
        mRowIds.trim();
    } else {
        // Before anything writes on the connection, the rest is read: the
        // list stays the result of its query, whatever the write changes.
        mConn->keepReader(this, [this] { readAll(); }, [this] { close(); });
    }
    const int shown = rowsRead();
    // The numbers are those of shown rows, both inclusive: growing from 200 to 300 announces 200
    // to 299. Reads under QuietReads stay silent, as their caller sends a reset that covers the
    // new rows.
    if (announce && !mQuiet && shown > shownBefore) emit moreRowsRead(shownBefore, shown - 1);
}

void Dataset::readAll() const
{
    if (mPending) const_cast<Dataset*>(this)->readRows(-1, true);
}

// `row` is a shown row. Batches are read until it exists or the query ends, so asking for a row
// far beyond the end reads everything. A negative number reads nothing and gives false.
bool Dataset::haveRow(int row) const
{
    while (mPending && row >= rowsRead()) const_cast<Dataset*>(this)->readRows(MoreRows, true);
    return row >= 0 && row < rowsRead();
}

bool Dataset::canReadMore() const
{
    return mPending != nullptr;
}

void Dataset::readMore()
{
    // A filtered list reads on until a row shows or nothing is left.
    const int before = rowsRead();
    while (mPending && rowsRead() == before) readRows(MoreRows, true);
}

int Dataset::rowsRead() const
{
    // While closed the count is 0 even if memory is still held, which is what a listener sees at
    // the first reset that reopen() sends.
    if (!mOpen) return 0;
    return indexed() ? int(mVisible.size()) : mRows;
}

void Dataset::reopen()
{
    if (!mOpen) {
        open();
        return;
    }
    dropReader();
    // The rows' memory is written over, not given back and taken again.
    mOpen = false;
    // The chunks keep their capacity, and filling starts again at the first one. Setting only
    // their size to 0 is what lets the next Writer begin at offset 0.
    for (auto& chunk : mChunks) chunk.resize(0);
    mFillChunk = 0;
    mRowAt.resize(0);
    mRowIds.resize(0);
    mBlobs.clear();
    mVisible.clear();
    mDeleted.clear();
    mDeletedCount = 0;
    mRows = 0;
    mDirty.clear();
    mOriginal.clear();
    mInserted.clear();
    mDeletedHeld.clear();
    mColumns = QStringList();
    mOrigins = QStringList();
    mCurrent = -1;
    mEof = true;
    mState = State::Browse;
    mBuffer.clear();
    mModified.clear();
    // Sent while the dataset counts as closed, so that listeners let go of the old rows before
    // open() overwrites their memory. open() sends a second reset once the new rows are in.
    emit reset();
    open();
}

void Dataset::releaseRows()
{
    // Swapping with an empty vector gives the memory back, which clear() alone would not do.
    std::vector<PodBuffer<uchar>>().swap(mChunks);
    mFillChunk = 0;
    mRowAt.release();
    mRowIds.release();
    std::vector<QByteArray>().swap(mBlobs);
    std::vector<int>().swap(mVisible);
    std::vector<bool>().swap(mDeleted);
    mDeletedCount = 0;
    mRows = 0;
    mDirty.clear();
    mOriginal.clear();
    mInserted.clear();
    mDeletedHeld.clear();
}

void Dataset::dropReader()
{
    if (!mPending) return;
    mPending.reset();
    if (mConn) mConn->forgetReader(this);
}

void Dataset::close()
{
    // Rows, held batch changes and an unposted edit are all discarded here without being written.
    // The SQL and its parameters stay, so a following open() runs the same query again.
    dropReader();
    if (!mOpen) return;
    mOpen = false;
    releaseRows();
    mColumns = QStringList();
    mOrigins = QStringList();
    mCurrent = -1;
    mEof = true;
    mState = State::Browse;
    std::vector<QVariant>().swap(mBuffer);
    std::vector<bool>().swap(mModified);
    emit reset();
}

size_t Dataset::memoryUsed() const
{
    // Counts reserved capacity rather than used size. mDeleted takes one bit per row, hence the
    // division by eight. The edit buffer and the sets of a batch are left out.
    size_t bytes = mRowAt.capacity() * sizeof(quint32) + mRowIds.capacity() * sizeof(qint64)
                   + mVisible.capacity() * sizeof(int) + mDeleted.capacity() / 8
                   + mChunks.capacity() * sizeof(PodBuffer<uchar>);
    for (const auto& chunk : mChunks) bytes += chunk.capacity();
    for (const QByteArray& b : mBlobs) bytes += size_t(b.capacity());
    return bytes;
}

int Dataset::execSql()
{
    close();
    if (!mConn) throw DbError(QStringLiteral("数据集 %1 没有连接").arg(mName));
    return mConn->exec(mSql, mParams);
}

int Dataset::run(const QString& sql, const Params& params)
{
    setSql(sql);
    setParams(params);
    return execSql();
}

void Dataset::openSql(const QString& sql, const Params& params)
{
    setSql(sql);
    setParams(params);
    open();
}

int Dataset::fieldIndex(const QString& name) const
{
    // Case is ignored, and when two columns have the same name the first one wins.
    for (int i = 0; i < mColumns.size(); ++i)
        if (mColumns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

ColumnKind Dataset::columnKind(int column) const
{
    const QString name = fieldName(column);
    const auto said = mKinds.find(name);
    return said != mKinds.end() ? said->second : columnKindOf(name);
}

int Dataset::columnOrThrow(const QString& name) const
{
    int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("%1: 找不到字段 '%2'").arg(mName, name));
    return i;
}

void Dataset::requireOpen(const char* what) const
{
    if (!mOpen) throw DbError(QStringLiteral("%1: 数据集已关闭，不能%2").arg(mName, QString::fromUtf8(what)));
}

void Dataset::requireModifiable() const
{
    requireOpen("修改");
    if (!canModify()) throw DbError(QStringLiteral("%1: 该数据集不能修改").arg(mName));
}

int Dataset::recordCount() const
{
    // Reads the query to its end to know the count. isEmpty() needs only the first shown row and
    // is the cheaper question for a list read on demand.
    readAll();
    return rowsRead();
}

bool Dataset::isEmpty() const
{
    return !haveRow(0);
}

int Dataset::storageRow(int row) const
{
    if (!haveRow(row)) return -1;
    // Of five stored rows with storage row 1 deleted, mVisible holds 0, 2, 3, 4, so shown row 1 is
    // storage row 2. A row that does not exist gives -1, which callers must test before using it
    // as an index.
    return indexed() ? mVisible[size_t(row)] : row;
}

void Dataset::setCurrent(int row)
{
    haveRow(std::max(row, 0));   // a row not read yet is read up to it
    // The number is clamped to the rows there are: with three rows, 7 becomes 2 and a negative one
    // becomes 0, and with no rows it is -1. The signal is sent only when the number changes, so
    // callers that have renumbered the rows set mCurrent to -1 first to force it.
    int count = rowsRead();
    if (count == 0) row = -1;
    else if (row >= count) row = count - 1;
    else if (row < 0) row = 0;
    mEof = count == 0;
    if (row != mCurrent) {
        mCurrent = row;
        emit currentChanged(row);
    }
}

void Dataset::first() { if (mState != State::Browse) post(); setCurrent(0); mEof = isEmpty(); }
void Dataset::last() { if (mState != State::Browse) post(); setCurrent(recordCount() - 1); mEof = recordCount() == 0; }

void Dataset::next()
{
    if (mState != State::Browse) post();
    // Stepping past the last row sets the end mark and leaves the current row where it is.
    // Standing on the last row is not yet the end, so a loop that runs until the mark is set also
    // visits that row.
    if (!haveRow(mCurrent + 1)) { mEof = true; return; }
    setCurrent(mCurrent + 1);
}

void Dataset::prior()
{
    if (mState != State::Browse) post();
    mEof = isEmpty();
    if (mCurrent > 0) setCurrent(mCurrent - 1);
}

void Dataset::moveTo(int row)
{
    // A row out of range is ignored. Asking for the row that is already current returns before
    // post(), so an edit in progress there stays open.
    if (row == mCurrent || !haveRow(row)) return;
    if (mState != State::Browse) post();
    setCurrent(row);
}

bool Dataset::locate(const QString& column, const QVariant& value)
{
    int c = columnOrThrow(column);
    // The search starts at the first row, whatever the current one, and compares display texts
    // without regard to case. It looks at stored rows only, so values in an unposted edit are not
    // found. A hit moves there through moveTo(), which posts such an edit.
    const QString wanted = displayText(value);
    for (int r = 0; r < recordCount(); ++r) {
        const Cell x = cell(storageRow(r), c);
        const bool same = x.type == Cell::Text ? textOf(x).compare(wanted, Qt::CaseInsensitive) == 0
                                               : cellText(x).compare(wanted, Qt::CaseInsensitive) == 0;
        if (same) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

Field Dataset::field(int index) const
{
    requireOpen("读取");
    if (index < 0 || index >= mColumns.size())
        throw DbError(QStringLiteral("%1: 字段序号 %2 超出范围").arg(mName).arg(index));
    // During an edit or an insert the values come from the buffer, as they were set and not yet in
    // storage form. value() reads the stored row instead and so shows the state before the edit.
    // With no current row the field is null.
    if (mState != State::Browse) return Field(mColumns[index], mBuffer[size_t(index)]);
    int s = storageRow(mCurrent);
    return Field(mColumns[index], s < 0 ? QVariant() : toVariant(cell(s, index)));
}

Field Dataset::field(const QString& name) const
{
    requireOpen("读取");
    return field(columnOrThrow(name));
}

QVariant Dataset::value(int row, int column) const
{
    int s = storageRow(row);
    if (s < 0 || column < 0 || column >= mColumns.size()) return {};
    return toVariant(cell(s, column));
}

QVariant Dataset::value(int row, const QString& column) const
{
    return value(row, columnOrThrow(column));
}

// ---- filters -----------------------------------------------------------

std::vector<Dataset::FilterColumn> Dataset::filterColumns(const Filter& filter, const QStringList& columns) const
{
    // The result has one entry per condition in the same order, so rowMatches() can pair them by
    // index. Several callers drop the result and want only the exception for a column that does
    // not exist.
    std::vector<FilterColumn> out;
    for (const auto& c : filter.conditions()) {
        int index = -1;
        for (int i = 0; i < columns.size() && index < 0; ++i)
            if (columns[i].compare(c.column, Qt::CaseInsensitive) == 0) index = i;
        if (index < 0) throw DbError(QStringLiteral("%1: 筛选的字段 '%2' 不存在").arg(mName, c.column));
        // A text with no letters that have case matches the same either way, and faster exactly.
        const bool caseless = c.text.toUpper() == c.text && c.text.toLower() == c.text;
        out.push_back({index, caseless ? Qt::CaseSensitive : Qt::CaseInsensitive});
    }
    return out;
}

bool Dataset::rowMatches(int storage, const std::vector<FilterColumn>& columns) const
{
    const auto& conds = mFilter.conditions();
    if (conds.isEmpty()) return true;
    const bool all = mFilter.join() == Filter::Join::And;
    for (qsizetype k = 0; k < conds.size(); ++k) {
        const auto& c = conds[k];
        const Cell x = cell(storage, columns[size_t(k)].column);
        bool hit;
        // Numbers are compared as numbers straight from the record, and the branch below compares
        // text in place. What is left, such as nulls and other kinds of match, goes through the
        // slower path that builds a string.
        if (c.match == Filter::Match::Compare && (x.type == Cell::Integer || x.type == Cell::Real)) {
            hit = Filter::compares(c, x.type == Cell::Integer ? double(x.i) : x.d);
        } else if (x.type == Cell::Text && (c.match == Filter::Match::Equals || c.match == Filter::Match::Contains)) {
            const QStringView t = textOf(x);
            hit = c.match == Filter::Match::Equals ? t.compare(c.text, Qt::CaseInsensitive) == 0
                                                   : t.contains(c.text, columns[size_t(k)].cs);
        } else {
            hit = Filter::matches(c, cellText(x), x.type == Cell::Null);
        }
        if (all && !hit) return false;
        if (!all && hit) return true;
    }
    // Reached when no condition decided early. Under And that means none missed, so the row
    // matches; under Or it means none hit, so it does not.
    return all;
}

void Dataset::rebuildVisible()
{
    if (!mOpen || !indexed()) {
        std::vector<int>().swap(mVisible);
        return;
    }
    // The columns are looked up before the list is cleared, so a filter naming an unknown column
    // throws with the visible rows still as they were.
    const std::vector<FilterColumn> columns = mFiltered ? filterColumns(mFilter, mColumns) : std::vector<FilterColumn>();
    mVisible.clear();
    mVisible.reserve(size_t(mRows - mDeletedCount));
    for (int s = 0; s < mRows; ++s) {
        if (mDeletedCount > 0 && mDeleted[size_t(s)]) continue;
        if (!mFiltered || rowMatches(s, columns)) mVisible.push_back(s);
    }
}

void Dataset::setFilter(const Filter& filter)
{
    // Checked before it is stored: when the new filter names a missing column, the old one stays
    // in force. With filtering off or the dataset closed, the check waits for setFiltered() or
    // open().
    if (mFiltered && mOpen) filterColumns(filter, mColumns);
    mFilter = filter;
    if (mFiltered) setFiltered(true);
}

void Dataset::setFiltered(bool on)
{
    if (on && mOpen) filterColumns(mFilter, mColumns);
    if (mState != State::Browse) cancel();
    // setCurrent() below may read more rows of an unfinished query. They are kept silent because
    // the reset at the end tells listeners about the whole list.
    const QuietReads quiet(*this);
    mFiltered = on;
    rebuildVisible();
    mCurrent = -1;
    setCurrent(0);
    emit reset();
}

// ---- editing -----------------------------------------------------------

void Dataset::append()
{
    requireModifiable();
    if (mState != State::Browse) post();
    // The new row exists only in the buffer until post(), and the current row does not move. Only
    // columns marked as modified are named in the insert, so the others get the table's defaults.
    mBuffer.assign(size_t(mColumns.size()), QVariant());
    mModified.assign(size_t(mColumns.size()), false);
    mState = State::Insert;
}

void Dataset::edit()
{
    requireModifiable();
    if (mState != State::Browse) return;
    int s = storageRow(mCurrent);
    if (s < 0) throw DbError(QStringLiteral("%1: 没有可修改的记录").arg(mName));
    mBuffer.clear();
    for (int i = 0; i < mColumns.size(); ++i) mBuffer.push_back(toVariant(cell(s, i)));
    mModified.assign(size_t(mColumns.size()), false);
    mState = State::Edit;
}

void Dataset::setFieldValue(int index, const QVariant& value)
{
    // Setting a value while browsing starts an edit by itself. The column counts as modified even
    // if the new value equals the old one.
    if (mState == State::Browse) edit();
    if (index < 0 || index >= mColumns.size())
        throw DbError(QStringLiteral("%1: 字段序号 %2 超出范围").arg(mName).arg(index));
    mBuffer[size_t(index)] = value;
    mModified[size_t(index)] = true;
}

void Dataset::setFieldValue(const QString& name, const QVariant& value)
{
    setFieldValue(columnOrThrow(name), value);
}

void Dataset::cancel()
{
    mState = State::Browse;
    mBuffer.clear();
    mModified.clear();
}

int Dataset::appendRow(const std::vector<QVariant>& values)
{
    mRowAt.push_back(writeRecord(values));
    // Row id 0 is a placeholder until readBack() puts in the real one. mRowAt, mRowIds and, once
    // in use, mDeleted grow together, because all three are indexed by storage row.
    mRowIds.push_back(0);
    if (!mDeleted.empty()) mDeleted.push_back(false);
    return mRows++;
}

void Dataset::markDeleted(int storage, bool deleted)
{
    // An empty mDeleted means that no row is deleted, so most datasets need no memory for it.
    // Deleted rows keep their place in the store, which keeps the storage numbers held in mDirty,
    // mInserted and mDeletedHeld valid.
    if (mDeleted.empty()) {
        if (!deleted) return;
        mDeleted.assign(size_t(mRows), false);
    }
    if (mDeleted[size_t(storage)] == deleted) return;
    mDeleted[size_t(storage)] = deleted;
    mDeletedCount += deleted ? 1 : -1;
}

void Dataset::readBack(int storage, qint64 rowid)
{
    // Reads the row as the table now holds it, so that defaults and changes made by triggers show
    // in the list. If the row cannot be found, it is stored with nulls only.
    QStringList columns;
    for (const QString& o : std::as_const(mOrigins)) columns << "[" + o + "]";
    Statement st(*mConn, QStringLiteral("select %1 from [%2] where rowid=:id").arg(columns.join(','), mEditTable),
                 {{"id", rowid}});
    std::vector<QVariant> values(size_t(mColumns.size()));
    if (st.step())
        for (int i = 0; i < mColumns.size() && i < st.columnCount(); ++i) values[size_t(i)] = st.value(i);
    mRowAt[size_t(storage)] = writeRecord(values);
    mRowIds[size_t(storage)] = rowid;
}

qint64 Dataset::insertRow(int storage, const std::set<int>& columns)
{
    // A negative storage row takes the values from the edit buffer, any other from the stored
    // record. Parameters are named by column index: columns 0 and 2, called id and note, give
    // "([id],[note]) values (:v0,:v2)".
    QStringList names, marks;
    Params p;
    for (int i : columns) {
        names << "[" + mOrigins[i] + "]";
        marks << QStringLiteral(":v%1").arg(i);
        p[QStringLiteral("v%1").arg(i)] = storage < 0 ? mBuffer[size_t(i)] : toVariant(cell(storage, i));
    }
    mConn->exec(names.isEmpty() ? QStringLiteral("insert into [%1] default values").arg(mEditTable)
                                : QStringLiteral("insert into [%1] (%2) values (%3)")
                                      .arg(mEditTable, names.join(','), marks.join(',')),
                p);
    return mConn->lastInsertRowId();
}

void Dataset::updateRow(int storage, const std::set<int>& columns, bool fromBuffer)
{
    // The set of columns must not be empty, as "set" without an assignment is no valid SQL. post()
    // calls this only when something changed, and a row read from the table enters mDirty only
    // that way.
    QStringList sets;
    Params p{{"rid", mRowIds[size_t(storage)]}};
    for (int i : columns) {
        sets << QStringLiteral("[%1]=:v%2").arg(mOrigins[i]).arg(i);
        p[QStringLiteral("v%1").arg(i)] = fromBuffer ? mBuffer[size_t(i)] : toVariant(cell(storage, i));
    }
    mConn->exec(QStringLiteral("update [%1] set %2 where rowid=:rid").arg(mEditTable, sets.join(',')), p);
}

void Dataset::post()
{
    if (mState == State::Browse) return;
    std::set<int> changed;
    for (int i = 0; i < mColumns.size(); ++i)
        if (mModified[size_t(i)]) changed.insert(i);

    if (mState == State::Insert) {
        // A row written at once runs in a transaction of its own (a savepoint
        // inside a save), and the list shows it before the commit announces it.
        std::optional<Transaction> tx;
        int s;
        if (mBatch) {
            s = appendRow(mBuffer);
            mInserted.insert(s);
            mDirty[s] = changed;
        } else {
            tx.emplace(*mConn);
            // If the insert is refused, the exception leaves before the store or the buffer
            // changes, so the dataset is still in its insert state and the values can be corrected
            // and posted again.
            const qint64 id = insertRow(-1, changed);
            // The row is added with nulls only to give readBack() a storage row to fill. If
            // reading back fails, the store holds a row the table will not have, hence the
            // reopening.
            s = appendRow(std::vector<QVariant>(size_t(mColumns.size())));
            try {
                readBack(s, id);
            } catch (...) {
                tx.reset();
                reopenAfterFailure();
                throw;
            }
        }
        cancel();
        int row = mCurrent;
        // Without an index the new row's storage number is also its shown number. If a filter
        // hides the new row, it is stored but not listed, and the current row stays where it was.
        if (!indexed()) {
            row = mRows - 1;
        } else if (!mFiltered || rowMatches(s, filterColumns(mFilter, mColumns))) {
            mVisible.push_back(s);
            row = int(mVisible.size()) - 1;
        }
        emit reset();
        mCurrent = -1;
        setCurrent(row);
        commitOrReopen(tx);
        return;
    }

    // Edit
    const int s = storageRow(mCurrent);
    std::optional<Transaction> tx;
    if (!changed.empty()) {
        if (mBatch) {
            // Only the first edit of a row in the batch saves its position, so a second edit does
            // not replace the state cancelBatch() returns to. Rows inserted in the batch need
            // none, as cancelling removes them.
            if (!mInserted.count(s) && !mOriginal.count(s)) mOriginal[s] = mRowAt[size_t(s)];
            mDirty[s].insert(changed.begin(), changed.end());
            std::vector<QVariant> values = rowValues(s);
            for (int i : changed) values[size_t(i)] = mBuffer[size_t(i)];
            mRowAt[size_t(s)] = writeRecord(values);
        } else {
            tx.emplace(*mConn);
            updateRow(s, changed, true);
            try {
                readBack(s, mRowIds[size_t(s)]);
            } catch (...) {
                tx.reset();
                reopenAfterFailure();
                throw;
            }
        }
    }
    cancel();
    // The filter is not applied again to an edited row: one that no longer matches stays listed
    // until the visible rows are rebuilt. The signal is also sent when nothing had changed and
    // nothing was written.
    emit rowChanged(mCurrent);
    commitOrReopen(tx);
}

void Dataset::deleteCurrent()
{
    requireModifiable();
    // Deleting during an insert only drops the row being entered. Deleting during an edit discards
    // the edit and deletes the row itself.
    if (mState == State::Insert) { cancel(); return; }
    cancel();
    const int s = storageRow(mCurrent);
    if (s < 0) throw DbError(QStringLiteral("%1: 没有可删除的记录").arg(mName));
    std::optional<Transaction> tx;
    if (mBatch) {
        // A row posted in this batch never reaches the table.
        if (mInserted.erase(s)) mDirty.erase(s);
        else mDeletedHeld.insert(s);
    } else {
        tx.emplace(*mConn);
        mConn->exec(QStringLiteral("delete from [%1] where rowid=:rid").arg(mEditTable), {{"rid", mRowIds[size_t(s)]}});
    }
    // Asked before the row is marked, since the deletion itself can make the index necessary. An
    // existing index loses one entry at the shown position; otherwise it is built for the first
    // time.
    const bool wasIndexed = indexed();
    markDeleted(s, true);
    if (wasIndexed) mVisible.erase(mVisible.begin() + mCurrent);
    else rebuildVisible();
    // The row that moves up into the gap becomes current. After deleting the last of three rows, 2
    // is clamped to 1.
    const int keep = mCurrent;
    emit reset();
    mCurrent = -1;
    setCurrent(keep);
    commitOrReopen(tx);
}

void Dataset::commitOrReopen(std::optional<Transaction>& tx)
{
    // Empty in batch mode or when an edit changed nothing. Otherwise the list already shows the
    // new state, so a failed commit must end the transaction and reload the rows before the error
    // goes on.
    if (!tx) return;
    try {
        tx->commit();
    } catch (...) {
        tx.reset();
        reopenAfterFailure();
        throw;
    }
}

void Dataset::reopenAfterFailure()
{
    // What memory shows may not be in the table: show what the table holds.
    try {
        close();
        open();
    } catch (...) {
    }
}

void Dataset::setBatchMode(bool on)
{
    if (!on && hasPendingUpdates())
        throw DbError(QStringLiteral("%1: 还有未写入的修改，不能退出批量修改").arg(mName));
    mBatch = on;
}

void Dataset::updateBatch()
{
    if (mState != State::Browse) post();
    if (!hasPendingUpdates()) return;
    std::optional<Transaction> tx(std::in_place, *mConn);
    // Deletions first, so that a row added again in place of a deleted one fits its unique keys.
    for (int s : mDeletedHeld)
        mConn->exec(QStringLiteral("delete from [%1] where rowid=:rid").arg(mEditTable), {{"rid", mRowIds[size_t(s)]}});
    for (const auto& [s, columns] : mDirty)
        if (!mInserted.count(s) && !mDeletedHeld.count(s)) updateRow(s, columns, false);
    // Maps each inserted storage row to the row id the table gave it. The ids are kept apart from
    // mRowIds until all statements have succeeded.
    std::map<int, qint64> ids;
    for (int s : mInserted) ids[s] = insertRow(s, mDirty[s]);
    // Nothing in memory has changed yet: a failure above leaves the batch as it was.
    std::vector<std::pair<int, qint64>> written;
    // The rows to read back are listed before the sets are cleared. Inserted rows take their new
    // id, updated rows the one they had, and deleted rows are left out.
    for (const auto& entry : mDirty) {
        const int s = entry.first;
        if (mDeletedHeld.count(s)) continue;
        auto id = ids.find(s);
        written.emplace_back(s, id != ids.end() ? id->second : mRowIds[size_t(s)]);
    }
    mDirty.clear();
    mOriginal.clear();
    mInserted.clear();
    mDeletedHeld.clear();
    try {
        for (const auto& [s, id] : written) readBack(s, id);
        // The list is refreshed before the commit, because the commit may call the connection's
        // change listener, which should find the new values here.
        emit reset();
        tx->commit();
    } catch (...) {
        tx.reset();
        reopenAfterFailure();
        throw;
    }
}

void Dataset::cancelBatch()
{
    cancel();
    // Undoing copies no values: an edited row points again at the record it had before the batch.
    // Inserted rows are marked deleted rather than removed, so storage numbers do not shift, and
    // held deletions lose their mark.
    for (const auto& [s, at] : mOriginal) mRowAt[size_t(s)] = at;
    for (int s : mInserted) markDeleted(s, true);
    for (int s : mDeletedHeld) markDeleted(s, false);
    mDirty.clear();
    mOriginal.clear();
    mInserted.clear();
    mDeletedHeld.clear();
    const int keep = mCurrent;
    // Must follow the marks above, from which the list of shown rows is built. The former row
    // number is kept where possible and clamped if the list became shorter.
    rebuildVisible();
    emit reset();
    mCurrent = -1;
    setCurrent(keep);
}

} // namespace db
