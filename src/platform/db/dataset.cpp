#include "platform/db/dataset.h"

#include "platform/dates.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <sqlite3.h>

namespace db {

namespace {

// UTF-8 as SQLite hands it out, widened to UTF-16; returns the units written.
// Faster than the general decoder for the many short texts of a large list.
size_t widenUtf8(const unsigned char* in, size_t size, char16_t* out)
{
    char16_t* o = out;
    const unsigned char* end = in + size;
    while (in < end) {
        unsigned c = *in;
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++in;
            continue;
        }
        unsigned cp;
        int extra;
        if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { *o++ = 0xFFFD; ++in; continue; }
        if (end - in <= extra) { *o++ = 0xFFFD; break; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned n = in[k];
            if ((n & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) { *o++ = 0xFFFD; ++in; continue; }
        in += extra + 1;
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
    bool ok = false;
    double d = mValue.toString().trimmed().toDouble(&ok);
    return mValue.typeId() == QMetaType::QString ? (ok ? d : 0) : mValue.toDouble();
}

qint64 Field::asInteger() const
{
    if (isNull()) return 0;
    if (mValue.typeId() == QMetaType::Double) return qint64(mValue.toDouble());
    if (mValue.typeId() == QMetaType::QString) return qint64(asFloat());
    return mValue.toLongLong();
}

Money Field::asMoney() const
{
    if (isNull()) return {};
    if (mValue.userType() == qMetaTypeId<Money>()) return mValue.value<Money>();
    if (mValue.typeId() == QMetaType::QString) return Money::parse(mValue.toString()).value_or(Money());
    return Money::fromDouble(mValue.toDouble());
}

bool Field::asBoolean() const
{
    if (isNull()) return false;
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
    : QObject(parent), mConn(conn), mName(name)
{
    setObjectName(name);
    setSql(sql);
}

void Dataset::setSql(const QString& sql)
{
    close();
    mSql = sql;
    mParams.clear();
    detectUpdateTable();
}

void Dataset::setParams(const Params& params)
{
    for (auto it = params.begin(); it != params.end(); ++it) mParams[it.key()] = it.value();
}

void Dataset::detectUpdateTable()
{
    // A list over one table can be edited through its rows' rowids.
    static const QRegularExpression single(
        R"(^\s*select\s+(\*|\[[^\]]+\](?:\s*,\s*\[[^\]]+\])*)\s+from\s+\[([^\]]+)\]\s*((?:where|order\s+by)\b.*)?$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    mUpdateTable.clear();
    mSelectList.clear();
    mSelectRest.clear();
    auto m = single.match(mSql);
    if (!m.hasMatch()) return;
    mSelectList = m.captured(1);
    mUpdateTable = m.captured(2);
    mSelectRest = m.captured(3);
}

void Dataset::open()
{
    if (mOpen) return;
    if (!mConn) throw DbError(QStringLiteral("数据集 %1 没有连接").arg(mName));
    QString text = mSql;
    const bool editable = canModify();
    if (editable)
        text = QStringLiteral("select [%1].rowid, %2 from [%1] %3").arg(mUpdateTable, mSelectList, mSelectRest);

    Statement st(*mConn, text, mParams);
    const int first = editable ? 1 : 0;
    QStringList columns;
    for (int i = first; i < st.columnCount(); ++i) columns << st.columnName(i);
    // A list is mostly reopened at about the size it had.
    mCells.clear();
    mCells.reserve(mCellsHint);
    mText.clear();
    mText.reserve(mTextHint);
    mBlobs.clear();
    mRowIds.clear();
    int rows = 0;
    const int n = st.columnCount();
    sqlite3_stmt* h = st.handle();
    while (h && st.step()) {
        if (editable) mRowIds.push_back(sqlite3_column_int64(h, 0));
        for (int i = first; i < n; ++i) {
            Cell c;
            switch (sqlite3_column_type(h, i)) {
            case SQLITE_INTEGER: c.kind = Cell::Integer; c.v.i = sqlite3_column_int64(h, i); break;
            case SQLITE_FLOAT: c.kind = Cell::Real; c.v.d = sqlite3_column_double(h, i); break;
            case SQLITE_TEXT: {
                const unsigned char* bytes = sqlite3_column_text(h, i);
                const size_t size = size_t(sqlite3_column_bytes(h, i));
                const size_t at = mText.size();
                mText.resize(at + size);
                const size_t units = widenUtf8(bytes, size, mText.data() + at);
                mText.resize(at + units);
                c.kind = Cell::Text;
                c.v.offset = qint64(at);
                c.length = quint32(units);
                break;
            }
            case SQLITE_BLOB:
                c.kind = Cell::Blob;
                c.v.i = qint64(mBlobs.size());
                mBlobs.emplace_back(static_cast<const char*>(sqlite3_column_blob(h, i)), sqlite3_column_bytes(h, i));
                break;
            default: break;
            }
            mCells.push_back(c);
        }
        ++rows;
    }
    mColumns = columns;
    mRows = rows;
    mCellsHint = mCells.size();
    mTextHint = mText.size();
    mOpen = true;
    mState = State::Browse;
    mDirty.clear();
    mOriginal.clear();
    rebuildVisible();
    mCurrent = -1;
    setCurrent(recordCount() > 0 ? 0 : -1);
    emit reset();
}

void Dataset::close()
{
    if (!mOpen) return;
    mOpen = false;
    mColumns.clear();
    mCells = {};
    mText = {};
    mBlobs.clear();
    mRowIds.clear();
    mVisible.clear();
    mRows = 0;
    mCurrent = -1;
    mEof = true;
    mState = State::Browse;
    mDirty.clear();
    mOriginal.clear();
    emit reset();
}

QStringView Dataset::textOf(const Cell& c) const
{
    if (c.kind != Cell::Text) return {};
    return QStringView(mText.data() + c.v.offset, qsizetype(c.length));
}

QVariant Dataset::toVariant(const Cell& c) const
{
    switch (c.kind) {
    case Cell::Integer: return QVariant(qlonglong(c.v.i));
    case Cell::Real: return QVariant(c.v.d);
    case Cell::Text: return QVariant(textOf(c).toString());
    case Cell::Blob: return QVariant(mBlobs[size_t(c.v.i)]);
    default: return {};
    }
}

QString Dataset::cellText(const Cell& c) const
{
    return c.kind == Cell::Text ? textOf(c).toString() : displayText(toVariant(c));
}

Dataset::Cell Dataset::storeText(QStringView text)
{
    Cell c;
    c.kind = Cell::Text;
    c.v.offset = qint64(mText.size());
    c.length = quint32(text.size());
    mText.insert(mText.end(), reinterpret_cast<const char16_t*>(text.data()),
                 reinterpret_cast<const char16_t*>(text.data()) + text.size());
    return c;
}

Dataset::Cell Dataset::storeVariant(const QVariant& v)
{
    Cell c;
    if (!v.isValid() || v.isNull()) return c;
    if (v.userType() == qMetaTypeId<Money>()) {
        c.kind = Cell::Real;
        c.v.d = v.value<Money>().toDouble();
        return c;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: c.kind = Cell::Integer; c.v.i = v.toBool() ? 1 : 0; return c;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::ULong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
        c.kind = Cell::Integer; c.v.i = v.toLongLong(); return c;
    case QMetaType::Double: case QMetaType::Float: c.kind = Cell::Real; c.v.d = v.toDouble(); return c;
    case QMetaType::QDate: return storeText(dates::dbDate(v.toDate()));
    case QMetaType::QDateTime: return storeText(dates::dbDateTime(v.toDateTime()));
    case QMetaType::QByteArray:
        c.kind = Cell::Blob;
        c.v.i = qint64(mBlobs.size());
        mBlobs.push_back(v.toByteArray());
        return c;
    default: return storeText(v.toString());
    }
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
    for (int i = 0; i < mColumns.size(); ++i)
        if (mColumns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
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
    if (!mOpen) return 0;
    return mFiltered ? int(mVisible.size()) : mRows;
}

int Dataset::storageRow(int row) const
{
    if (row < 0 || row >= recordCount()) return -1;
    return mFiltered ? mVisible[size_t(row)] : row;
}

void Dataset::setCurrent(int row)
{
    int count = recordCount();
    if (count == 0) row = -1;
    else if (row >= count) row = count - 1;
    else if (row < 0) row = 0;
    mEof = count == 0;
    if (row != mCurrent) {
        mCurrent = row;
        emit currentChanged(row);
    }
}

void Dataset::first() { if (mState != State::Browse) post(); setCurrent(0); mEof = recordCount() == 0; }
void Dataset::last() { if (mState != State::Browse) post(); setCurrent(recordCount() - 1); mEof = recordCount() == 0; }

void Dataset::next()
{
    if (mState != State::Browse) post();
    if (mCurrent + 1 >= recordCount()) { mEof = true; return; }
    setCurrent(mCurrent + 1);
}

void Dataset::prior()
{
    if (mState != State::Browse) post();
    mEof = recordCount() == 0;
    if (mCurrent > 0) setCurrent(mCurrent - 1);
}

void Dataset::moveTo(int row)
{
    if (row == mCurrent || row < 0 || row >= recordCount()) return;
    if (mState != State::Browse) post();
    setCurrent(row);
}

bool Dataset::locate(const QString& column, const QVariant& value)
{
    int c = columnOrThrow(column);
    const QString wanted = displayText(value);
    for (int r = 0; r < recordCount(); ++r) {
        const Cell& x = cell(storageRow(r), c);
        const bool same = x.kind == Cell::Text ? textOf(x).compare(wanted, Qt::CaseInsensitive) == 0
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
    return value(row, fieldIndex(column));
}

bool Dataset::rowMatches(int storage, const std::vector<FilterColumn>& columns) const
{
    const auto& conds = mFilter.conditions();
    if (conds.isEmpty()) return true;
    const bool all = mFilter.join() == Filter::Join::And;
    for (qsizetype k = 0; k < conds.size(); ++k) {
        const auto& c = conds[k];
        const int col = columns[size_t(k)].column;
        const Qt::CaseSensitivity cs = columns[size_t(k)].cs;
        bool hit = false;
        if (col >= 0) {
            const Cell& x = cell(storage, col);
            if (x.kind == Cell::Text) {
                const QStringView t = textOf(x);
                hit = c.match == Filter::Match::Equals ? t.compare(c.text, Qt::CaseInsensitive) == 0
                                                       : t.contains(c.text, cs);
            } else {
                hit = Filter::matches(c, cellText(x));
            }
        }
        if (all && !hit) return false;
        if (!all && hit) return true;
    }
    return all;
}

void Dataset::rebuildVisible()
{
    mVisible.clear();
    if (!mFiltered || !mOpen) return;
    std::vector<FilterColumn> columns;
    for (const auto& c : mFilter.conditions()) {
        // A text with no letters that have case matches the same either way, and faster exactly.
        const bool caseless = c.text.toUpper() == c.text && c.text.toLower() == c.text;
        columns.push_back({fieldIndex(c.column), caseless ? Qt::CaseSensitive : Qt::CaseInsensitive});
    }
    mVisible.reserve(size_t(mRows));
    for (int s = 0; s < mRows; ++s)
        if (rowMatches(s, columns)) mVisible.push_back(s);
}

void Dataset::setFilter(const Filter& filter)
{
    mFilter = filter;
    if (mFiltered) setFiltered(true);
}

void Dataset::setFiltered(bool on)
{
    if (mState != State::Browse) cancel();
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
    mBuffer.assign(mColumns.size(), QVariant());
    mModified.assign(mColumns.size(), false);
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
    mModified.assign(mColumns.size(), false);
    mState = State::Edit;
}

void Dataset::setFieldValue(int index, const QVariant& value)
{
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

void Dataset::post()
{
    if (mState == State::Browse) return;
    const int n = int(mColumns.size());
    if (mState == State::Insert) {
        QStringList cols, marks;
        Params p;
        for (int i = 0; i < n; ++i) {
            if (!mModified[size_t(i)]) continue;
            cols << "[" + mColumns[i] + "]";
            marks << QStringLiteral(":v%1").arg(i);
            p[QStringLiteral("v%1").arg(i)] = mBuffer[size_t(i)];
        }
        QString sql = cols.isEmpty()
                          ? QStringLiteral("insert into [%1] default values").arg(mUpdateTable)
                          : QStringLiteral("insert into [%1] (%2) values (%3)").arg(mUpdateTable, cols.join(','), marks.join(','));
        mConn->exec(sql, p);
        qint64 id = mConn->lastInsertRowId();
        // Read the row back so that defaults and autonumbers show.
        Statement st(*mConn, QStringLiteral("select %1 from [%2] where rowid=:id").arg(mSelectList, mUpdateTable), {{"id", id}});
        const bool found = st.step();
        for (int i = 0; i < n; ++i) mCells.push_back(found && i < st.columnCount() ? storeVariant(st.value(i)) : Cell());
        mRowIds.push_back(id);
        ++mRows;
        mState = State::Browse;
        mBuffer.clear();
        rebuildVisible();
        int newRow = mFiltered ? int(mVisible.size()) - 1 : mRows - 1;
        if (mFiltered && (mVisible.empty() || mVisible.back() != mRows - 1)) newRow = mCurrent;
        emit reset();
        mCurrent = -1;
        setCurrent(newRow);
        return;
    }

    // Edit
    int s = storageRow(mCurrent);
    std::set<int> changed;
    for (int i = 0; i < n; ++i)
        if (mModified[size_t(i)]) changed.insert(i);
    if (!changed.empty()) {
        if (mBatch) {
            if (!mOriginal.count(s))
                mOriginal[s] = std::vector<Cell>(mCells.begin() + qsizetype(s) * n, mCells.begin() + qsizetype(s + 1) * n);
            mDirty[s].insert(changed.begin(), changed.end());
        } else {
            QStringList sets;
            Params p{{"rid", mRowIds[size_t(s)]}};
            for (int i : changed) {
                sets << QStringLiteral("[%1]=:v%2").arg(mColumns[i]).arg(i);
                p[QStringLiteral("v%1").arg(i)] = mBuffer[size_t(i)];
            }
            mConn->exec(QStringLiteral("update [%1] set %2 where rowid=:rid").arg(mUpdateTable, sets.join(',')), p);
        }
        for (int i : changed) cellRef(s, i) = storeVariant(mBuffer[size_t(i)]);
    }
    mState = State::Browse;
    mBuffer.clear();
    emit rowChanged(mCurrent);
}

void Dataset::deleteCurrent()
{
    requireModifiable();
    if (mState == State::Insert) { cancel(); return; }
    cancel();
    int s = storageRow(mCurrent);
    if (s < 0) throw DbError(QStringLiteral("%1: 没有可删除的记录").arg(mName));
    mConn->exec(QStringLiteral("delete from [%1] where rowid=:rid").arg(mUpdateTable), {{"rid", mRowIds[size_t(s)]}});
    const size_t n = mColumns.size();
    mCells.erase(mCells.begin() + qsizetype(s) * n, mCells.begin() + qsizetype(s + 1) * n);
    mRowIds.erase(mRowIds.begin() + s);
    --mRows;
    // Held edits of later rows move up with them.
    std::map<int, std::set<int>> dirty;
    std::map<int, std::vector<Cell>> original;
    for (auto& [row, cols] : mDirty) if (row != s) dirty[row > s ? row - 1 : row] = cols;
    for (auto& [row, vals] : mOriginal) if (row != s) original[row > s ? row - 1 : row] = vals;
    mDirty.swap(dirty);
    mOriginal.swap(original);
    int keep = mCurrent;
    rebuildVisible();
    emit reset();
    mCurrent = -1;
    setCurrent(keep);
}

void Dataset::updateBatch()
{
    if (mState != State::Browse) post();
    if (mDirty.empty()) return;
    Transaction tx(*mConn);
    for (auto& [s, cols] : mDirty) {
        QStringList sets;
        Params p{{"rid", mRowIds[size_t(s)]}};
        for (int i : cols) {
            sets << QStringLiteral("[%1]=:v%2").arg(mColumns[i]).arg(i);
            p[QStringLiteral("v%1").arg(i)] = toVariant(cell(s, i));
        }
        mConn->exec(QStringLiteral("update [%1] set %2 where rowid=:rid").arg(mUpdateTable, sets.join(',')), p);
    }
    tx.commit();
    mDirty.clear();
    mOriginal.clear();
}

void Dataset::cancelBatch()
{
    cancel();
    const size_t n = mColumns.size();
    for (auto& [s, vals] : mOriginal)
        for (size_t i = 0; i < n; ++i) mCells[size_t(s) * n + i] = vals[i];
    mDirty.clear();
    mOriginal.clear();
    emit reset();
}

} // namespace db
