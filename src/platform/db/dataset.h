#pragma once
// A named dataset of the data module: its SQL with :named parameters, the
// whole result fetched into memory, a cursor, client-side filters, and for
// single-table lists the editing that posts rows straight to their table.

#include "platform/db/connection.h"
#include "platform/db/filter.h"
#include "platform/money.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <map>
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

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    Dataset(Connection* conn, const QString& name, const QString& sql = {}, QObject* parent = nullptr);

    const QString& name() const { return mName; }
    Connection* connection() const { return mConn; }

    // Replacing the text closes the dataset and forgets earlier parameter values.
    void setSql(const QString& sql);
    const QString& sql() const { return mSql; }
    void setParam(const QString& name, const QVariant& value) { mParams[name] = value; }
    void setParams(const Params& params);
    void clearParams() { mParams.clear(); }
    const Params& params() const { return mParams; }

    void open();
    void close();
    void reopen() { close(); open(); }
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

    // Rows as seen through the filter.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return mCurrent; }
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
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;

    void setFilter(const Filter& filter);
    void setFiltered(bool on);
    bool isFiltered() const { return mFiltered; }
    const Filter& filter() const { return mFilter; }

    // Editing: lists over one table ("select * from [T] ...", or plain columns of it).
    bool canModify() const { return !mUpdateTable.isEmpty(); }
    State state() const { return mState; }
    void append();
    void edit();
    void setFieldValue(int index, const QVariant& value);
    void setFieldValue(const QString& name, const QVariant& value);
    void post();
    void cancel();
    void deleteCurrent();

    // Held edits: posting changes only memory until updateBatch writes them all.
    void setBatchMode(bool on) { mBatch = on; }
    bool batchMode() const { return mBatch; }
    bool hasPendingUpdates() const { return !mDirty.empty(); }
    void updateBatch();
    void cancelBatch();

signals:
    void reset();                 // opened, closed, filtered, rows added or removed
    void rowChanged(int row);     // one visible row's values changed
    void currentChanged(int row);

private:
    // One stored value: numbers inline, text as a slice of the dataset's
    // text buffer, so that opening a large list allocates nothing per cell.
    struct Cell {
        enum Kind : quint8 { Null, Integer, Real, Text, Blob };
        Kind kind = Null;
        quint32 length = 0;
        union {
            qint64 i;
            double d;
            qint64 offset;
        } v{0};
    };

    int storageRow(int row) const;
    int columnOrThrow(const QString& name) const;
    void rebuildVisible();
    void setCurrent(int row);
    void requireOpen(const char* what) const;
    void requireModifiable() const;
    struct FilterColumn {
        int column;
        Qt::CaseSensitivity cs;
    };
    bool rowMatches(int storage, const std::vector<FilterColumn>& columns) const;
    void detectUpdateTable();
    const Cell& cell(int storage, int column) const { return mCells[size_t(storage) * mColumns.size() + column]; }
    Cell& cellRef(int storage, int column) { return mCells[size_t(storage) * mColumns.size() + column]; }
    QVariant toVariant(const Cell& c) const;
    Cell storeVariant(const QVariant& v);   // the form the table holds it in
    Cell storeText(QStringView text);
    QStringView textOf(const Cell& c) const;
    QString cellText(const Cell& c) const;

    Connection* mConn;
    QString mName;
    QString mSql;
    Params mParams;

    bool mOpen = false;
    QStringList mColumns;
    std::vector<Cell> mCells;       // rows one after another
    std::vector<char16_t> mText;    // the text of every text cell
    std::vector<QByteArray> mBlobs;
    size_t mCellsHint = 0;          // sizes of the last open: a list is mostly reopened at about that size
    size_t mTextHint = 0;
    int mRows = 0;
    std::vector<qint64> mRowIds;    // for editable lists
    std::vector<int> mVisible;      // storage rows that pass the filter, when filtered
    int mCurrent = -1;
    bool mEof = true;

    Filter mFilter;
    bool mFiltered = false;

    QString mUpdateTable;           // set for single-table lists
    QString mSelectList;            // "*" or the bracketed columns
    QString mSelectRest;            // where / order by part

    State mState = State::Browse;
    std::vector<QVariant> mBuffer;
    std::vector<bool> mModified;

    bool mBatch = false;
    std::map<int, std::set<int>> mDirty;   // storage row -> changed columns
    std::map<int, std::vector<Cell>> mOriginal;
};

} // namespace db
