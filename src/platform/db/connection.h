#pragma once
// The one connection to the encrypted database file, its cache of prepared
// statements, the binding of parameters in their storage forms, and the
// notice of the tables each committed transaction wrote.

#include "platform/money.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <functional>
#include <map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Named parameters without their leading colon: {{"spbh", "1001"}}. Every
// parameter the SQL names must be given; an invalid QVariant binds null.
using Params = QVariantMap;

// A money parameter: bound as its decimal value.
inline QVariant money(money::Money m) { return QVariant::fromValue(m); }

// Table names as the SQL spells them.
using Tables = QSet<QString>;

class Statement;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file (or creates one) with the database key: the hex
    // form of a raw 256-bit key, or the passphrase of an older key file.
    // The cipher settings are pinned, so that later SQLCipher releases read
    // the file as written. A missing, damaged or wrongly keyed file raises
    // DbError with the database's text; an existing file that this process
    // cannot write (read-only file or folder) raises DbError with
    // SQLITE_READONLY, before anything is read.
    //
    // Working: the 64 MB page cache the program's own connection reads
    // with. Checking: a small one, for a connection that reads a copy
    // through once (the check before a restore or a backup); its memory
    // goes back to the system when it closes.
    enum class Cache { Working, Checking };
    void open(const QString& path, const QString& key, bool create = false, Cache cache = Cache::Working);
    void close();
    bool isOpen() const { return mDb != nullptr; }
    const QString& path() const { return mPath; }
    // How long a statement waits for a file that another connection holds
    // before it fails with busyText(); kept across opens.
    void setBusyTimeout(int ms);

    // The file's format number (PRAGMA user_version), read at open.
    int userVersion() const { return mUserVersion; }

    // Runs one or more statements; returns the rows the last one changed.
    int exec(const QString& sql, const Params& params = {});
    // The first column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Whether the query gives a row whose first column is not null ("select 1 … limit 1").
    bool exists(const QString& sql, const Params& params = {}) { return scalar(sql, params).isValid(); }
    qint64 lastInsertRowId() const;

    sqlite3* handle() const { return mDb; }
    int transactionDepth() const { return int(mLevels.size()); }

    // Told the tables whose rows were inserted, changed or deleted, once the
    // outermost transaction has committed or a statement outside one has run.
    // A rolled-back transaction or savepoint announces nothing. The data is
    // written when it is told: an exception the listener throws goes no further.
    void setChangeListener(std::function<void(const Tables&)> listener) { mListener = std::move(listener); }

    // A query left open between reads (a list reading on demand), keyed by
    // its owner: `readRest` runs before any statement that writes, `drop`
    // when the connection closes. The owner forgets it once it is done.
    void keepReader(const void* owner, std::function<void()> readRest, std::function<void()> drop);
    void forgetReader(const void* owner);

    // Prepared statements kept for reuse (for tests and benchmarks).
    int cachedStatementCount() const { return int(mCache.size()); }

    // Writes a compacted copy of the open database to a new file at `path`,
    // keyed with `key` (the forms open() takes) and with the cipher settings
    // open() pins, through SQLCipher's export. The copy keeps the format
    // number, which the export leaves out. Raises DbError; runs outside any
    // transaction. The caller removes a file left by a failed export.
    void exportCopy(const QString& path, const QString& key);

private:
    friend class Transaction;
    friend class Statement;

    // One prepared statement kept under its SQL text between runs.
    struct Cached {
        QString sql;
        sqlite3_stmt* stmt = nullptr;
        QStringList names;      // parameter names without their prefix, by position
        std::vector<QByteArray> targets;   // tables it may write
        quint64 lastUse = 0;
        bool inUse = false;
        bool transient = false;  // not kept (several statements, or the connection closed): finalised after use
    };
    static constexpr int CacheLimit = 128;

    Cached* acquire(const QString& sql, QString* tail);
    void releaseCached(Cached* c);
    void evictOne();
    void installHooks();

    // Tables written, by level: the running statement's, each open
    // transaction or savepoint's, and those committed but not yet announced.
    static void noteTable(std::vector<QByteArray>& into, const char* table);
    static void mergeTables(std::vector<QByteArray>& into, const std::vector<QByteArray>& from);
    void statementDone(bool ok, const Cached* c, qint64 changesBefore);
    void beginLevel();
    void endLevel(bool keep);
    void announce();

    sqlite3* mDb = nullptr;
    QString mPath;
    bool mHooked = false;
    QHash<QString, Cached*> mCache;
    quint64 mUseClock = 0;
    std::vector<QByteArray> mPreparedTargets;
    std::vector<QByteArray> mStatementWrites;
    std::vector<std::vector<QByteArray>> mLevels;
    std::vector<QByteArray> mCommitted;
    std::function<void(const Tables&)> mListener;
    bool mAnnouncing = false;
    int mUserVersion = 0;
    // Another process (a second copy, the backup) may hold the file for a moment.
    int mBusyTimeoutMs = 5000;
    Cache mCacheKind = Cache::Working;
    struct Reader {
        std::function<void()> readRest, drop;
    };
    std::map<const void*, Reader> mReaders;
    void readersBeforeWrite();
};

// A prepared statement with its parameters bound by name. A single statement
// comes from the connection's cache and goes back to it on destruction; any
// other is finalised. A parameter the SQL names but params lacks raises.
class Statement {
public:
    Statement(Connection& conn, const QString& sql, const Params& params);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step();                 // true while a row is available
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    bool isEmptyStatement() const { return mStmt == nullptr; }
    // Makes the statement ready to run again with new values: every
    // parameter is bound afresh, and one without a value raises DbError.
    void rebind(const Params& params);
    // Runs a statement that returns no rows; returns the rows it changed.
    int run();
    // SQL text after the first statement, for multi-statement runs.
    const QString& tail() const { return mTail; }
    sqlite3_stmt* handle() const { return mStmt; }

private:
    void bind(const QStringList& names, const Params& params);
    void release();

    Connection& mConn;
    sqlite3_stmt* mStmt = nullptr;
    Connection::Cached* mCached = nullptr;
    qint64 mChangesBefore = 0;
    QString mTail;
    QStringList mNames;   // the parameters' names without their colon, for rebind
};

// One statement run for many rows (an import, a bulk load): prepared with
// the first row's values and bound afresh, every parameter, for each further row.
class RepeatedStatement {
public:
    RepeatedStatement(Connection& conn, QString sql) : mConn(conn), mSql(std::move(sql)) {}

    // Runs it with the row's values; returns the rows it changed.
    int run(const Params& params);
    // A select with the row's values: true when it finds a row, whose
    // values the statement then holds.
    bool find(const Params& params);
    Statement& statement() { return *mStatement; }

private:
    Statement& bind(const Params& params);

    Connection& mConn;
    QString mSql;
    std::optional<Statement> mStatement;
};

// Raises DbError with the connection's last error text and extended code.
[[noreturn]] void raise(sqlite3* db, int code);

// Binds one value in the storage form of its type: text, "yyyy-MM-dd" dates,
// "yyyy-MM-dd hh:mm:ss" date and times, 0/1 Booleans, numbers, money to four decimals.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

} // namespace db
