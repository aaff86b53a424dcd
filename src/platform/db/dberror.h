#pragma once
// The error every database failure raises: it carries the database's own text.

#include <QString>
#include <stdexcept>

namespace db {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), mMessage(message), mCode(code) {}
    const QString& message() const { return mMessage; }
    // The database's result code, extended where it gave one.
    int code() const { return mCode; }
    int primaryCode() const { return mCode & 0xff; }
    // A UNIQUE index (or primary key) refused a second row with the same value.
    bool isUniqueViolation() const { return mCode == 2067 || mCode == 1555; }

private:
    QString mMessage;
    int mCode;
};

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
