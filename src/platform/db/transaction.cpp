#include "platform/db/transaction.h"

#include "platform/db/connection.h"

namespace db {

Transaction::Transaction(Connection& conn)
    : mConn(conn)
{
    const int depth = mConn.transactionDepth();
    if (depth == 0) {
        // The write lock is taken at once, so a check made inside the save
        // still holds when its rows are written, also against another process.
        mConn.exec("BEGIN IMMEDIATE");
    } else {
        mSavepoint = QStringLiteral("sp%1").arg(depth);
        mConn.exec("SAVEPOINT " + mSavepoint);
    }
    mConn.beginLevel();
}

Transaction::~Transaction()
{
    if (!mDone) {
        try {
            rollback();
        } catch (...) {
            // The connection may already be gone; nothing more can be undone.
        }
    }
}

void Transaction::commit()
{
    if (mDone) return;
    if (mSavepoint.isEmpty()) mConn.exec("COMMIT");
    else mConn.exec("RELEASE " + mSavepoint);
    mDone = true;
    // The outermost commit announces what the whole of it wrote.
    mConn.endLevel(true);
}

void Transaction::rollback()
{
    if (mDone) return;
    mDone = true;
    // The level goes whatever the database answers, so that the depth stays true.
    struct EndLevel {
        Connection& conn;
        ~EndLevel() { conn.endLevel(false); }
    } end{mConn};
    if (!mConn.isOpen()) return;
    if (mSavepoint.isEmpty()) {
        mConn.exec("ROLLBACK");
    } else {
        mConn.exec("ROLLBACK TO " + mSavepoint);
        mConn.exec("RELEASE " + mSavepoint);
    }
}

} // namespace db
