#include "rights.h"

#include "loginform.h"
#include "messages.h"
#include "vekoraldmform.h"

namespace app {

QString currentOperator()
{
    return LoginForm ? LoginForm->OperatorName : QString();
}

bool CheckRight(const QString& functionName, const QString& refusal)
{
    const QString op = currentOperator();
    if (op == SuperUser) return true;
    auto* q = vekoralDMForm->ADOQ_findgzqx;
    q->close();
    q->setParam("czry", op);
    q->setParam("gnmc", functionName);
    q->open();
    const bool allowed = q->recordCount() > 0 && q->field("操作权限").asBoolean();
    q->close();
    if (!allowed) ui::showError(refusal);
    return allowed;
}

} // namespace app
