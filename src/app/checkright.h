#pragma once
// The right check that every guarded command runs first.

#include "app/rights.h"

namespace app {

// The operator at work (the login window's OperatorName).
QString currentOperator();

// True when the operator at work may run the command; otherwise the refusal
// is shown (error icon) and the command must do nothing more.
bool CheckRight(const QString& functionName, const QString& refusal);

} // namespace app
