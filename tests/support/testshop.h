#pragma once
// A program folder of its own with a fresh shop database, VEKORAL_HOME
// pointing at it and the data module open on it. Made in the last minute of
// a day, it waits for the next day, so that the test sees one date throughout.

#include "qtprint.h"

#include <QSet>
#include <QString>
#include <QTemporaryDir>

namespace db {
class Connection;
}

class TestShop {
public:
    // The form the preparation tool writes: a raw key in hex.
    static inline const QString DatabasePassword =
        QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    static inline const QString SuperPassword = QStringLiteral("1234");

    // openDataModule: also create vekoralDMForm and open it on the file.
    explicit TestShop(bool openDataModule = true);
    ~TestShop();

    QString folder() const { return mDir.path(); }
    QString databasePath() const;
    db::Connection& conn();

private:
    QTemporaryDir mDir;
    QByteArray mOldHome;
};

// The operator at work for right checks and documents; makes the login window when there is none.
void setOperator(const QString& name);

// What the data module announces after a commit: the tables written. The
// lists showing one of them reopen once the events are processed, as they
// are here.
void announce(const QSet<QString>& tables);

// Writes garbage over the root page of `table` in the closed shop database
// at `path`: the page fails its check whenever it is read, the rest reads.
void damageTable(const QString& path, const QString& table);
