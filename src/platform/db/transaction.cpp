#include "platform/db/transaction.h"

#include "platform/db/connection.h"

namespace db {

Transaction::Transaction(Connection& conn)
    : mConn(conn)
{
    if (mConn.mTxDepth == 0) {
        // The write lock is taken at once, so a check made inside the save
        // still holds when its rows are written, also against another process.
        mConn.exec("BEGIN IMMEDIATE");
    } else {
        mSavepoint = QStringLiteral("sp%1").arg(mConn.mTxDepth);
        mConn.exec("SAVEPOINT " + mSavepoint);
    }
    ++mConn.mTxDepth;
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
    if (mConn.mTxDepth > 0) --mConn.mTxDepth;
}

void Transaction::rollback()
{
    if (mDone) return;
    mDone = true;
    if (mConn.mTxDepth > 0) --mConn.mTxDepth;
    if (!mConn.isOpen()) return;
    if (mSavepoint.isEmpty()) {
        mConn.exec("ROLLBACK");
    } else {
        mConn.exec("ROLLBACK TO " + mSavepoint);
        mConn.exec("RELEASE " + mSavepoint);
    }
}

} // namespace db
