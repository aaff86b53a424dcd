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
    int code() const { return mCode; }

private:
    QString mMessage;
    int mCode;
};

} // namespace db
