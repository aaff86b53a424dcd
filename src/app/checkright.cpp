/*
 * Ties a named right to the operator logged in at the moment of the call, and reports a refusal
 * itself.
 */
#include "app/checkright.h"

#include "app/loginsession.h"
#include "platform/ui/messages.h"

namespace app {

QString currentOperator()
{
    return loggedInOperator();
}

bool CheckRight(const QString& functionName, const QString& refusal)
{
    const bool allowed = HasRight(currentOperator(), functionName);
    if (!allowed) ui::showError(refusal);
    return allowed;
}

} // namespace app
