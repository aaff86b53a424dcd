#include "app/checkright.h"

#include "app/loginform.h"
#include "platform/ui/messages.h"

namespace app {

QString currentOperator()
{
    return LoginForm ? LoginForm->OperatorName : QString();
}

bool CheckRight(const QString& functionName, const QString& refusal)
{
    const bool allowed = HasRight(currentOperator(), functionName);
    if (!allowed) ui::showError(refusal);
    return allowed;
}

} // namespace app
