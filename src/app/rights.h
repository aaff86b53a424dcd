#pragma once
// The right check that every guarded command runs first.

#include <QString>

namespace app {

inline const QString SuperUser = QStringLiteral("超级用户");

// The operator at work (the login window's OperatorName).
QString currentOperator();

// True when the operator may run the command. "超级用户" passes without a
// lookup; anyone else needs a [工作人员操作权限] row for the function whose
// [操作权限] is true. Otherwise the refusal is shown (error icon) and the
// command must do nothing more.
bool CheckRight(const QString& functionName, const QString& refusal);

} // namespace app
