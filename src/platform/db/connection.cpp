#include "platform/db/connection.h"

#include "platform/dates.h"
#include "platform/db/dberror.h"
#include "platform/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {

[[noreturn]] void raise(sqlite3* db, int code)
{
    QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DbError(text, code);
}

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, const QString& password, bool create)
{
    close();
    // One connection used from the user-interface thread only: no per-call locking.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(text, rc);
    }
    QByteArray key = password.toUtf8();
    rc = sqlite3_key(db, key.constData(), key.size());
    if (rc != SQLITE_OK) {
        QString text = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbError(text, rc);
    }
    mDb = db;
    mPath = path;
    try {
        exec("PRAGMA cipher_page_size = 4096");
        exec("PRAGMA cache_size = -65536");
        // The first read proves the password and the file.
        scalar("select count(*) from sqlite_master");
        exec("PRAGMA foreign_keys = OFF");
    } catch (...) {
        close();
        throw;
    }
}

void Connection::close()
{
    if (mDb) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
        mTxDepth = 0;
    }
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

qint64 Connection::lastInsertRowId() const
{
    return mDb ? sqlite3_last_insert_rowid(mDb) : 0;
}

Statement::Statement(Connection& conn, const QString& sql, const Params& params)
    : mConn(conn)
{
    if (!conn.handle()) throw DbError(QStringLiteral("数据库连接未打开"));
    QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(conn.handle(), text.constData(), text.size(), &mStmt, &tail);
    if (rc != SQLITE_OK) raise(conn.handle(), rc);
    if (tail && *tail) mTail = QString::fromUtf8(tail);
    if (!mStmt) return;
    int n = sqlite3_bind_parameter_count(mStmt);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(mStmt, i);
        if (!name) continue;
        // Parameters are declared by name only; one not assigned runs as null.
        auto it = params.constFind(QString::fromUtf8(name + 1));
        if (it != params.constEnd()) bindValue(mStmt, i, it.value());
    }
}

Statement::~Statement()
{
    if (mStmt) sqlite3_finalize(mStmt);
}

bool Statement::step()
{
    int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raise(mConn.handle(), rc);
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
