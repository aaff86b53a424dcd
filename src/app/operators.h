#pragma once
// Operators: the login check, adding and deleting operators with their
// rights, and password changes. Every password written is in its stored form.

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// Every operator name in table order, the super user included.
QStringList operatorNames();
// The stored password of an operator, or nothing when there is no such row.
std::optional<QString> storedOperatorPassword(const QString& name);

enum class LoginCheck { Ok, NoSuchOperator, WrongPassword };
// The typed password is compared unchanged: nothing is trimmed.
LoginCheck checkOperatorPassword(const QString& name, const QString& typed);

enum class AddOperatorResult { Ok, EmptyName, EmptyPassword, PasswordsDiffer, Duplicate };
// Names and passwords are trimmed before the checks and the insert. The new
// operator gets every right of the catalogue, all off. One transaction.
AddOperatorResult addOperator(const QString& name, const QString& password, const QString& confirmation);

// Removes the operator and its rights in one transaction.
void deleteOperator(const QString& name);

enum class PasswordChangeResult { Ok, NoSuchOperator, WrongOldPassword, EmptyPassword, PasswordsDiffer };
PasswordChangeResult changeOperatorPassword(const QString& name, const QString& oldPassword,
                                            const QString& newPassword, const QString& confirmation);

} // namespace app
