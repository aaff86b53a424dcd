#include "platform/db/connection.h"

#include "platform/dates.h"
#include "platform/db/dberror.h"
#include "platform/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

QString errorText(sqlite3* db, int code)
{
    // Still held by another program once the wait is over: the operator is
    // told so in words, and tries again later.
    if ((code & 0xff) == SQLITE_BUSY) return busyText();
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
}

// The error of a statement, with the file it ran on, so that a damaged
// file can be named wherever the error is shown.
DbError errorOf(sqlite3* db, int code)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return DbError(errorText(db, code), db ? sqlite3_extended_errcode(db) : code,
                   file ? QString::fromUtf8(file) : QString());
}

} // namespace

[[noreturn]] void raise(sqlite3* db, int code)
{
    throw errorOf(db, code);
}

namespace {

// The key file's form of a raw key: 64 hexadecimal digits. An older key
// file's password has 12 characters, so the two forms never meet.
bool isRawKey(const QString& key)
{
    if (key.size() != 64) return false;
    for (QChar c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The file's cipher, named in full so that a later SQLCipher, whose defaults
// differ, reads files written by this one. Later releases know the last two
// names; this one ignores them, as SQLite ignores every unknown pragma.
const char* const CipherSettings[] = {
    "PRAGMA cipher_page_size = 4096",
    "PRAGMA kdf_iter = 64000",
    "PRAGMA cipher_use_hmac = ON",
    "PRAGMA cipher_hmac_algorithm = HMAC_SHA1",
    "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1",
};

// Whether this process may write the path. A path whose permissions give
// nobody write access counts as read-only also for a super user, who would
// otherwise write through them.
bool writable(const QString& path, bool folder)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st;
    if (::stat(p.constData(), &st) != 0) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(p.constData(), folder ? (W_OK | X_OK) : W_OK) == 0;
}

} // namespace

Connection::Connection() = default;

void Connection::setBusyTimeout(int ms)
{
    mBusyTimeoutMs = ms;
    if (mDb) sqlite3_busy_timeout(mDb, ms);
}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, const QString& key, bool create, Cache cache)
{
    close();
    const QString file = QFileInfo(path).absoluteFilePath();
    // One connection used from the user-interface thread only: no per-call locking.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(text, rc);
    }
    // Every save would fail on a file that cannot be written, or whose
    // folder cannot take the rollback journal: refused before any read.
    const bool existed = !create || QFileInfo::exists(file);
    if (sqlite3_db_readonly(db, "main") == 1 || (existed && !writable(file, false))
        || !writable(QFileInfo(file).absolutePath(), true)) {
        sqlite3_close(db);
        throw DbError(QStringLiteral("数据库文件只读，不能使用：%1").arg(QDir::toNativeSeparators(file)), SQLITE_READONLY);
    }
    if (key.isEmpty()) {
        sqlite3_close(db);
        throw DbError(QStringLiteral("没有数据库密钥，不能打开：%1").arg(QDir::toNativeSeparators(file)), SQLITE_AUTH);
    }
    // A raw key skips the passphrase stretching that an older key file's
    // password needs on every open.
    QByteArray material = isRawKey(key) ? "x'" + key.toLatin1() + "'" : key.toUtf8();
    rc = sqlite3_key(db, material.constData(), int(material.size()));
    explicit_bzero(material.data(), size_t(material.size()));
    if (rc != SQLITE_OK) {
        QString text = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbError(text, rc);
    }
    sqlite3_busy_timeout(db, mBusyTimeoutMs);
    mDb = db;
    mPath = path;
    mCacheKind = cache;
    try {
        for (const char* setting : CipherSettings) exec(QString::fromLatin1(setting));
        // A check reads each page once: SQLite's own 2 MB serve it as well as 64 MB would.
        exec(cache == Cache::Working ? "PRAGMA cache_size = -65536" : "PRAGMA cache_size = -2000");
        // The first read proves the key and the file.
        scalar("select count(*) from sqlite_master");
        mUserVersion = scalar("PRAGMA user_version").toInt();
        exec("PRAGMA foreign_keys = OFF");
    } catch (...) {
        close();
        throw;
    }
}

void Connection::keepReader(const void* owner, std::function<void()> readRest, std::function<void()> drop)
{
    mReaders[owner] = Reader{std::move(readRest), std::move(drop)};
}

void Connection::forgetReader(const void* owner)
{
    mReaders.erase(owner);
}

void Connection::readersBeforeWrite()
{
    // Each reads its rest and forgets itself; one that fails is dropped.
    while (!mReaders.empty()) {
        const auto it = mReaders.begin();
        const void* owner = it->first;
        const Reader r = it->second;
        try {
            r.readRest();
        } catch (...) {
            mReaders.erase(owner);
            if (r.drop) r.drop();
            throw;
        }
        mReaders.erase(owner);
    }
}

void Connection::close()
{
    // A list still reading closes: its query cannot outlive the file.
    while (!mReaders.empty()) {
        const Reader r = mReaders.begin()->second;
        mReaders.erase(mReaders.begin());
        if (r.drop) r.drop();
    }
    if (mDb) {
        for (Cached* c : std::as_const(mCache)) {
            if (c->inUse) {
                c->transient = true;   // its statement is still running; it finalises it
            } else {
                sqlite3_finalize(c->stmt);
                delete c;
            }
        }
        mCache.clear();
        sqlite3_close_v2(mDb);
        mDb = nullptr;
        mHooked = false;
        mStatementWrites.clear();
        mLevels.clear();
        mCommitted.clear();
        mUserVersion = 0;
        // The pages a check read are freed, but the allocator keeps them for
        // the process unless told to hand them back.
        if (mCacheKind == Cache::Checking) ::malloc_trim(0);
        mCacheKind = Cache::Working;
    }
}

void Connection::installHooks()
{
    sqlite3_update_hook(
        mDb,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
            noteTable(static_cast<Connection*>(self)->mStatementWrites, table);
        },
        this);
    // A rollback, asked for or forced by an error, drops everything not yet committed.
    sqlite3_rollback_hook(
        mDb,
        [](void* self) {
            auto* c = static_cast<Connection*>(self);
            c->mStatementWrites.clear();
            for (auto& level : c->mLevels) level.clear();
        },
        this);
    // The tables a statement may write, learnt while it is prepared: "delete
    // from [T]" without a condition empties the table in one go, unseen by
    // the row notices above.
    sqlite3_set_authorizer(
        mDb,
        [](void* self, int action, const char* table, const char*, const char*, const char*) {
            if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && table
                && std::strncmp(table, "sqlite_", 7) != 0)
                noteTable(static_cast<Connection*>(self)->mPreparedTargets, table);
            return SQLITE_OK;
        },
        this);
    mHooked = true;
}

Connection::Cached* Connection::acquire(const QString& sql, QString* tail)
{
    if (!mDb) throw DbError(QStringLiteral("数据库连接未打开"));
    if (!mHooked) installHooks();
    auto it = mCache.constFind(sql);
    if (it != mCache.constEnd() && !it.value()->inUse) {
        Cached* c = it.value();
        c->inUse = true;
        c->lastUse = ++mUseClock;
        return c;
    }
    const QByteArray text = sql.toUtf8();
    const char* rest = nullptr;
    sqlite3_stmt* stmt = nullptr;
    mPreparedTargets.clear();
    int rc = sqlite3_prepare_v2(mDb, text.constData(), int(text.size()), &stmt, &rest);
    if (rc != SQLITE_OK) raise(mDb, rc);
    auto* c = new Cached;
    c->sql = sql;
    c->stmt = stmt;
    c->targets = std::move(mPreparedTargets);
    mPreparedTargets.clear();
    c->inUse = true;
    c->lastUse = ++mUseClock;
    const QByteArray after = rest ? QByteArray(rest).trimmed() : QByteArray();
    if (stmt) {
        const int n = sqlite3_bind_parameter_count(stmt);
        c->names.reserve(n);
        for (int i = 1; i <= n; ++i) {
            const char* name = sqlite3_bind_parameter_name(stmt, i);
            c->names << (name ? QString::fromUtf8(name + 1) : QString());
        }
    }
    // Only a single statement is kept; the one running under this text keeps its entry.
    if (!stmt || !after.isEmpty() || it != mCache.constEnd()) {
        c->transient = true;
        if (!after.isEmpty()) *tail = QString::fromUtf8(after);
    } else {
        if (mCache.size() >= CacheLimit) evictOne();
        mCache.insert(sql, c);
    }
    return c;
}

void Connection::releaseCached(Cached* c)
{
    if (c->transient) {
        if (c->stmt) sqlite3_finalize(c->stmt);
        delete c;
        return;
    }
    sqlite3_reset(c->stmt);
    sqlite3_clear_bindings(c->stmt);
    c->inUse = false;
}

void Connection::evictOne()
{
    auto oldest = mCache.end();
    for (auto it = mCache.begin(); it != mCache.end(); ++it)
        if (!it.value()->inUse && (oldest == mCache.end() || it.value()->lastUse < oldest.value()->lastUse)) oldest = it;
    if (oldest == mCache.end()) return;
    sqlite3_finalize(oldest.value()->stmt);
    delete oldest.value();
    mCache.erase(oldest);
}

void Connection::noteTable(std::vector<QByteArray>& into, const char* table)
{
    for (const QByteArray& t : into)
        if (t == table) return;
    into.emplace_back(table);
}

void Connection::mergeTables(std::vector<QByteArray>& into, const std::vector<QByteArray>& from)
{
    for (const QByteArray& t : from) noteTable(into, t.constData());
}

void Connection::statementDone(bool ok, const Cached* c, qint64 changesBefore)
{
    if (!mDb) {
        mStatementWrites.clear();   // a statement that outlived its connection
        return;
    }
    // Rows changed with no row notice: a whole table emptied at once.
    if (ok && mStatementWrites.empty() && c && !c->targets.empty() && sqlite3_total_changes(mDb) != changesBefore)
        mergeTables(mStatementWrites, c->targets);
    if (!mStatementWrites.empty()) {
        // A statement that failed undid its own rows.
        if (ok) mergeTables(mLevels.empty() ? mCommitted : mLevels.back(), mStatementWrites);
        mStatementWrites.clear();
    }
    if (!mCommitted.empty()) announce();
}

void Connection::beginLevel()
{
    mLevels.emplace_back();
}

void Connection::endLevel(bool keep)
{
    if (mLevels.empty()) return;
    std::vector<QByteArray> level = std::move(mLevels.back());
    mLevels.pop_back();
    if (keep) mergeTables(mLevels.empty() ? mCommitted : mLevels.back(), level);
    announce();
}

void Connection::announce()
{
    // Only what is committed: nothing while a transaction is open, not even one begun by hand.
    if (mAnnouncing || mCommitted.empty() || !mLevels.empty() || !mDb || !sqlite3_get_autocommit(mDb)) return;
    mAnnouncing = true;
    while (!mCommitted.empty()) {
        Tables tables;
        for (const QByteArray& t : mCommitted) tables.insert(QString::fromUtf8(t));
        mCommitted.clear();
        if (!mListener) continue;
        try {
            mListener(tables);
        } catch (const std::exception& e) {
            qWarning("change listener failed: %s", e.what());
        } catch (...) {
            qWarning("change listener failed");
        }
    }
    mAnnouncing = false;
}

int Connection::exec(const QString& sql, const Params& params)
{
    QString rest = sql;
    int changed = 0;
    while (!rest.trimmed().isEmpty()) {
        Statement st(*this, rest, params);
        if (!st.isEmptyStatement()) {
            while (st.step()) {}
            changed = sqlite3_changes(mDb);
        }
        rest = st.tail();
    }
    return changed;
}

QVariant Connection::scalar(const QString& sql, const Params& params)
{
    Statement st(*this, sql, params);
    if (st.isEmptyStatement() || !st.step()) return {};
    return st.value(0);
}

void Connection::exportCopy(const QString& path, const QString& key)
{
    if (!mDb) throw DbError(QStringLiteral("数据库连接未打开"));
    // ATTACH and the export's own statements cannot run inside a transaction.
    if (transactionDepth() > 0) throw DbError(QStringLiteral("事务进行中，不能导出数据库"));
    if (key.isEmpty()) throw DbError(QStringLiteral("没有数据库密钥，不能导出数据库"), SQLITE_AUTH);
    readersBeforeWrite();   // a query left open holds the file as it was

    // An attached file opens with this connection's flags, which create
    // nothing: the copy starts as a new empty file, its owner's alone.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        throw DbError(QStringLiteral("不能建立文件 %1：%2")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))),
                      SQLITE_CANTOPEN);
    }
    ::close(fd);
    QByteArray material = isRawKey(key) ? "x'" + key.toLatin1() + "'" : key.toUtf8();
    sqlite3_stmt* attach = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "ATTACH DATABASE :file AS vekorcopy KEY :key", -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(attach, sqlite3_bind_parameter_index(attach, ":file"), file.constData(), int(file.size()),
                          SQLITE_TRANSIENT);
        // Bound as it stands, so that the key's bytes live in no copy but this one.
        sqlite3_bind_blob(attach, sqlite3_bind_parameter_index(attach, ":key"), material.constData(),
                          int(material.size()), SQLITE_STATIC);
        rc = sqlite3_step(attach);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    const QString attachError = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(mDb));
    const int attachCode = rc == SQLITE_OK ? 0 : sqlite3_extended_errcode(mDb);
    sqlite3_finalize(attach);
    explicit_bzero(material.data(), size_t(material.size()));
    if (rc != SQLITE_OK) throw DbError(attachError, attachCode);

    const auto detach = [this] {
        try {
            exec("DETACH DATABASE vekorcopy");
        } catch (...) {
            // Not attached any more; nothing to undo.
        }
    };
    try {
        // The copy gets the cipher the program opens its files with; left
        // alone, an attached file takes the library's defaults (1,024-byte
        // pages here), which open() would not read.
        for (const char* setting : CipherSettings)
            exec(QString::fromLatin1(setting).replace(QLatin1String("PRAGMA "), QLatin1String("PRAGMA vekorcopy.")));
        exec("select sqlcipher_export('vekorcopy')");
        const int version = scalar("PRAGMA main.user_version").toInt();
        exec(QStringLiteral("PRAGMA vekorcopy.user_version = %1").arg(version));
        exec("DETACH DATABASE vekorcopy");
    } catch (const DbError& e) {
        detach();
        // The export gives what went wrong only as text, under SQLITE_ERROR:
        // the library's own texts for a full disk and a damaged file get their codes back.
        int code = e.code();
        for (const int known : {SQLITE_FULL, SQLITE_CORRUPT, SQLITE_NOTADB})
            if (e.message().contains(QString::fromUtf8(sqlite3_errstr(known)))) code = known;
        throw DbError(e.message(), code, e.file());
    } catch (...) {
        detach();
        throw;
    }
}

qint64 Connection::lastInsertRowId() const
{
    return mDb ? sqlite3_last_insert_rowid(mDb) : 0;
}

Statement::Statement(Connection& conn, const QString& sql, const Params& params)
    : mConn(conn)
{
    mCached = conn.acquire(sql, &mTail);
    mStmt = mCached->stmt;
    if (!mStmt) return;
    if (!conn.mReaders.empty() && !sqlite3_stmt_readonly(mStmt)) {
        try {
            conn.readersBeforeWrite();
        } catch (...) {
            release();
            throw;
        }
    }
    mChangesBefore = sqlite3_total_changes(conn.handle());
    try {
        bind(mCached->names, params);
    } catch (...) {
        release();
        throw;
    }
}

void Statement::rebind(const Params& params)
{
    if (!mStmt) return;
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
    const int n = sqlite3_bind_parameter_count(mStmt);
    // Named once: a statement run again for each row of an import looks them up many times.
    if (mNames.isEmpty()) {
        for (int i = 1; i <= n; ++i) {
            const char* name = sqlite3_bind_parameter_name(mStmt, i);
            mNames << (name ? QString::fromUtf8(name + 1) : QString());
        }
    }
    for (int i = 1; i <= n; ++i) {
        const QString& name = mNames[i - 1];
        if (name.isEmpty()) continue;
        auto it = params.constFind(name);
        if (it == params.constEnd())
            throw DbError(QStringLiteral("参数 :%1 没有赋值").arg(name), SQLITE_MISUSE);
        bindValue(mStmt, i, it.value());
    }
}

int Statement::run()
{
    if (!mStmt) return 0;
    while (step()) {}
    return sqlite3_changes(mConn.handle());
}

Statement& RepeatedStatement::bind(const Params& params)
{
    if (mStatement) mStatement->rebind(params);
    else mStatement.emplace(mConn, mSql, params);
    return *mStatement;
}

int RepeatedStatement::run(const Params& params)
{
    return bind(params).run();
}

bool RepeatedStatement::find(const Params& params)
{
    return bind(params).step();
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!mCached) return;
    mConn.releaseCached(mCached);
    mCached = nullptr;
    mStmt = nullptr;
}

void Statement::bind(const QStringList& names, const Params& params)
{
    // A parameter left without a value is a mistake in the caller, not a null.
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (name.isEmpty()) throw DbError(QStringLiteral("SQL 的第 %1 个参数没有名字").arg(i + 1));
        auto it = params.constFind(name);
        if (it == params.constEnd()) throw DbError(QStringLiteral("参数 :%1 没有赋值").arg(name));
        bindValue(mStmt, i + 1, it.value());
    }
}

bool Statement::step()
{
    int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        mConn.statementDone(true, mCached, mChangesBefore);
        return false;
    }
    DbError error = errorOf(mConn.handle(), rc);
    mConn.statementDone(false, mCached, mChangesBefore);
    throw error;
}

int Statement::columnCount() const
{
    return mStmt ? sqlite3_column_count(mStmt) : 0;
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(mStmt, i));
}

QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(mStmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(mStmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(mStmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(mStmt, i)),
                                          sqlite3_column_bytes(mStmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(mStmt, i)),
                                   sqlite3_column_bytes(mStmt, i)));
    default:
        return {};
    }
}

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    if (value.userType() == qMetaTypeId<Money>()) {
        sqlite3_bind_double(stmt, index, value.value<Money>().toDouble());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QDate: {
        QByteArray t = dates::dbDate(value.toDate()).toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime: {
        QByteArray t = dates::dbDateTime(value.toDateTime()).toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        QByteArray b = value.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    default: {
        QByteArray t = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace db
