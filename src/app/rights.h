#pragma once
// Operators' rights: whether an operator may run a guarded function.

#include <QString>

namespace app {

inline const QString SuperUser = QStringLiteral("超级用户");

// "超级用户" passes without a lookup; anyone else needs a [工作人员操作权限]
// row for the function whose [操作权限] is true.
bool HasRight(const QString& operatorName, const QString& functionName);

} // namespace app
