#pragma once
// The error every database failure raises: it carries the database's own text.

#include <QString>
#include <stdexcept>

namespace db {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 0, const QString& file = {})
        : std::runtime_error(message.toStdString()), mMessage(message), mCode(code), mFile(file) {}
    const QString& message() const { return mMessage; }
    // The database's result code, extended where it gave one.
    int code() const { return mCode; }
    int primaryCode() const { return mCode & 0xff; }
    // A UNIQUE index (or primary key) refused a second row with the same value.
    bool isUniqueViolation() const { return mCode == 2067 || mCode == 1555; }
    // The file itself is damaged: a page failed its check (SQLITE_CORRUPT),
    // or the file no longer reads as a database (SQLITE_NOTADB).
    bool isDamage() const { return primaryCode() == 11 || primaryCode() == 26; }
    // The database file the failing statement ran on; empty when none did.
    const QString& file() const { return mFile; }

private:
    QString mMessage;
    int mCode;
    QString mFile;
};

// What the operator is told of a database that another program still held
// after the wait (SQLITE_BUSY), in place of the database's own text.
inline QString busyText()
{
    return QStringLiteral("数据库正被其它程序使用，请稍后再试！");
}

// What the operator is told of a damaged database file, at start-up and
// after it: the file, that it is restored from a backup (through 数据恢复
// once the program runs), then the database's own text.
inline QString damagedFileText(const QString& file, const QString& reason, bool running)
{
    return QStringLiteral("数据库文件已损坏，不能读取：%1\n请%2从备份恢复数据库文件。\n%3")
        .arg(file, running ? QStringLiteral("用系统维护中的“数据恢复”") : QString(), reason);
}

// Runs a save that returns its refusal (empty when it saved). The database
// holds unique columns unique: a row it refuses as a duplicate gives the
// window's own refusal instead of the database's text.
template <typename Fn>
QString refuseDuplicate(const QString& refusal, Fn&& save)
{
    try {
        return save();
    } catch (const DbError& e) {
        if (e.isUniqueViolation()) return refusal;
        throw;
    }
}

} // namespace db
