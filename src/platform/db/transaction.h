#pragma once
// A save, posting, deletion or clearing: its statements commit together, and
// leaving the scope without commit() rolls all of them back.

#include <QString>

namespace db {

class Connection;

class Transaction {
public:
    explicit Transaction(Connection& conn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Connection& mConn;
    QString mSavepoint;   // set when nested inside another transaction
    bool mDone = false;
};

// Runs fn inside a transaction and commits when it returns normally.
template <typename Fn>
auto inTransaction(Connection& conn, Fn&& fn)
{
    Transaction tx(conn);
    if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        tx.commit();
    } else {
        auto result = fn();
        tx.commit();
        return result;
    }
}

} // namespace db
