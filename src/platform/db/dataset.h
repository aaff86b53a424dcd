#pragma once
// A named dataset of the data module: its SQL with :named parameters, the
// whole result fetched into memory, a cursor, client-side filters, and for
// the datasets declared editable the editing that posts rows to their table.

#include "platform/db/columnkind.h"
#include "platform/db/connection.h"
#include "platform/db/filter.h"
#include "platform/db/podbuffer.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace db {

// One value of the current row with the readings the windows need.
class Field {
public:
    Field() = default;
    Field(QString name, QVariant value) : mName(std::move(name)), mValue(std::move(value)) {}

    const QString& name() const { return mName; }
    const QVariant& value() const { return mValue; }
    bool isNull() const { return !mValue.isValid() || mValue.isNull(); }

    QString asString() const { return displayText(mValue); }
    double asFloat() const;
    qint64 asInteger() const;
    Money asMoney() const;
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;

private:
    QString mName;
    QVariant mValue;
};

// Declares a dataset editable: its rows are rows of this one table, and every
// column it selects is a column of it. A dataset not declared so is read-only
// and runs its SQL exactly as written.
struct Editable {
    QString table;
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    Dataset(Connection* conn, const QString& name, const QString& sql = {}, QObject* parent = nullptr);
    Dataset(Connection* conn, const QString& name, const QString& sql, const Editable& editable,
            QObject* parent = nullptr);

    ~Dataset() override;

    const QString& name() const { return mName; }
    Connection* connection() const { return mConn; }

    // A long read-only list (a year's lines) reads its first rows at open and
    // the rest as they are asked for: a grid scrolling down, a row beyond
    // them, the count. Until then its query stays open; anything that writes
    // on the connection has the rest read first, and closing the connection
    // closes the list. Set before open.
    void setReadOnDemand(bool on) { mOnDemand = on; }
    bool readsOnDemand() const { return mOnDemand; }
    // Rows read so far as seen through the filter; all of them once nothing is left to read.
    int rowsRead() const;
    bool canReadMore() const;
    void readMore();

    // Replacing the text closes the dataset and forgets earlier parameter values.
    void setSql(const QString& sql);
    const QString& sql() const { return mSql; }
    // Every parameter the SQL names needs a value before open or execSql;
    // an invalid QVariant is an explicit null.
    void setParam(const QString& name, const QVariant& value) { mParams[name] = value; }
    void setParams(const Params& params);
    void clearParams() { mParams.clear(); }
    const Params& params() const { return mParams; }

    void open();
    // Gives back the memory of the rows; edits held in batch mode are dropped.
    void close();
    // Closes and opens again, the new rows written over the memory of the old.
    void reopen();
    bool isOpen() const { return mOpen; }
    // Runs the text as a statement (insert, update, delete); returns the rows changed.
    int execSql();

    // Scratch use: replace the text, bind, and run or open.
    int run(const QString& sql, const Params& params = {});
    void openSql(const QString& sql, const Params& params = {});

    int fieldCount() const { return int(mColumns.size()); }
    const QStringList& fieldNames() const { return mColumns; }
    QString fieldName(int index) const { return mColumns.value(index); }
    int fieldIndex(const QString& name) const;
    // How grids write a column's figures: as its name says (columnKindOf)
    // unless the dataset's definition says otherwise here.
    void setColumnKind(const QString& column, ColumnKind kind) { mKinds[column] = kind; }
    ColumnKind columnKind(int column) const;

    // Rows as seen through the filter (a list read on demand reads the rest for it).
    int recordCount() const;
    bool isEmpty() const;
    int recNo() const { return mCurrent; }
    // Open, not empty and on a row: something a button can act on.
    bool hasCurrentRow() const { return isOpen() && !isEmpty() && recNo() >= 0; }
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return mEof; }
    void moveTo(int row);
    // Moves to the first row whose column equals text (without case); false when none.
    bool locate(const QString& column, const QVariant& value);

    Field field(const QString& name) const;
    Field field(int index) const;
    // A row's value by position; outside the rows it is invalid. A column name the dataset lacks raises.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;

    // A condition on a column the dataset lacks raises, when the filter is
    // switched on over an open dataset or the dataset opens filtered.
    void setFilter(const Filter& filter);
    void setFiltered(bool on);
    bool isFiltered() const { return mFiltered; }
    const Filter& filter() const { return mFilter; }

    // Editing, for datasets declared Editable. A posted row is read back from
    // its table, so that it shows the values as stored (defaults, autonumbers, types).
    bool canModify() const { return !mEditTable.isEmpty(); }
    const QString& editTable() const { return mEditTable; }
    State state() const { return mState; }
    void append();
    void edit();
    void setFieldValue(int index, const QVariant& value);
    void setFieldValue(const QString& name, const QVariant& value);
    void post();
    void cancel();
    void deleteCurrent();

    // Batch mode: posted rows, edits and deletions change only memory until
    // updateBatch writes them all in one transaction; cancelBatch undoes them.
    void setBatchMode(bool on);
    bool batchMode() const { return mBatch; }
    bool hasPendingUpdates() const { return !mDirty.empty() || !mInserted.empty() || !mDeletedHeld.empty(); }
    void updateBatch();
    void cancelBatch();

    // Bytes the open rows hold (records, row ids, the filter's rows), for tests and benchmarks.
    size_t memoryUsed() const;

signals:
    void reset();                 // opened, closed, filtered, rows added or removed
    void rowChanged(int row);     // one visible row's values changed
    void currentChanged(int row);
    // Rows first … last (as seen through the filter) read on demand at the end of the list.
    void moreRowsRead(int first, int last);

private:
    // A row is one record in the row store: a kind byte per column, then each
    // value in as few bytes as it needs (small whole numbers in one, two or
    // four, texts as their UTF-16 units after their length), so that a large
    // list takes little more memory than its file and nothing per cell.
    // Records never change: an edited row is written anew and its offset
    // moved, so that held edits are undone by moving it back.
    enum Kind : quint8 { Null, Int8, Int16, Int32, Int64, RealSmall, Real, Text, LongText, Blob };
    // One value read out of a record; text points into the row store.
    struct Cell {
        enum Type : quint8 { Null, Integer, Real, Text, Blob } type = Null;
        qint64 i = 0;
        double d = 0;
        const char16_t* text = nullptr;
        quint32 length = 0;
    };
    // Records go in chunks of ChunkBytes, addressed by one 32-bit offset
    // (chunk << ChunkShift | position); a larger record has a chunk of its
    // own. The first chunk grows by doubling, so that a small list stays small.
    static constexpr int ChunkShift = 20;
    static constexpr size_t ChunkBytes = size_t(1) << ChunkShift;
    struct FilterColumn {
        int column;
        Qt::CaseSensitivity cs;
    };

    static constexpr int FirstRows = 500;
    static constexpr int MoreRows = 2000;
    // Reads up to limit rows (all of them when negative) at the end of the row store.
    void readRows(int limit, bool announce);
    void readAll() const;
    // True once the row is read; reads on demand up to it.
    bool haveRow(int row) const;
    void dropReader();
    // Rows read while it lives are told by the reset that follows, not one by one.
    struct QuietReads {
        explicit QuietReads(Dataset& ds) : mDs(ds), mWas(ds.mQuiet) { ds.mQuiet = true; }
        ~QuietReads() { mDs.mQuiet = mWas; }
        Dataset& mDs;
        bool mWas;
    };

    int storageRow(int row) const;
    int columnOrThrow(const QString& name) const;
    std::vector<FilterColumn> filterColumns(const Filter& filter, const QStringList& columns) const;
    void rebuildVisible();
    bool indexed() const { return mFiltered || mDeletedCount > 0; }
    void setCurrent(int row);
    void requireOpen(const char* what) const;
    void requireModifiable() const;
    bool rowMatches(int storage, const std::vector<FilterColumn>& columns) const;
    QString selectText() const;
    void checkEditableColumns(sqlite3_stmt* stmt, int first);
    void releaseRows();

    const uchar* record(int storage) const;
    static size_t valueSize(const uchar* record, quint8 kind, size_t pos);
    Cell cell(int storage, int column) const;
    std::vector<QVariant> rowValues(int storage) const;
    QVariant toVariant(const Cell& c) const;
    static QVariant storageForm(const QVariant& v);   // the form the table holds it in
    QStringView textOf(const Cell& c) const { return QStringView(c.text, qsizetype(c.length)); }
    QString cellText(const Cell& c) const;

    // Writes one record at the end of the row store.
    class Writer;
    friend class Writer;
    // Room for a record of total bytes, of which the first written are in place; moves it if need be.
    uchar* reserveRecord(size_t total, size_t written);
    quint32 writeRecord(const std::vector<QVariant>& values);

    int appendRow(const std::vector<QVariant>& values);
    void readBack(int storage, qint64 rowid);
    void markDeleted(int storage, bool deleted);
    // Write one row's columns, from the edit buffer (storage < 0, fromBuffer) or from memory.
    qint64 insertRow(int storage, const std::set<int>& columns);
    void updateRow(int storage, const std::set<int>& columns, bool fromBuffer);
    void commitOrReopen(std::optional<Transaction>& tx);
    void reopenAfterFailure();

    Connection* mConn;
    QString mName;
    QString mSql;
    Params mParams;
    QString mEditTable;             // declared; empty for read-only datasets

    bool mOpen = false;
    bool mOnDemand = false;
    std::unique_ptr<Statement> mPending;   // the query of a list still reading on demand
    bool mQuiet = false;
    QStringList mColumns;
    std::map<QString, ColumnKind> mKinds;   // what the definition says otherwise
    QStringList mOrigins;           // for editable datasets: each column's name in its table
    std::vector<PodBuffer<uchar>> mChunks;   // the row store
    PodBuffer<quint32> mRowAt;      // each stored row's record
    std::vector<QByteArray> mBlobs;
    PodBuffer<qint64> mRowIds;      // for editable datasets
    size_t mFillChunk = 0;          // the chunk records are written to
    size_t mRecordStart = 0;        // where the record being written starts in it
    int mRows = 0;                  // stored rows, deleted ones included
    std::vector<bool> mDeleted;     // sized once a row is deleted
    int mDeletedCount = 0;
    std::vector<int> mVisible;      // stored rows shown, when filtered or some are deleted
    int mCurrent = -1;
    bool mEof = true;

    Filter mFilter;
    bool mFiltered = false;

    State mState = State::Browse;
    std::vector<QVariant> mBuffer;
    std::vector<bool> mModified;

    bool mBatch = false;
    std::map<int, std::set<int>> mDirty;         // storage row -> columns changed or set
    std::map<int, quint32> mOriginal;            // records of rows before held edits
    std::set<int> mInserted;                     // rows posted, not yet in the table
    std::set<int> mDeletedHeld;                  // rows deleted, still in the table
};

} // namespace db
