/*
 * Decides whether an operator may run a function; the lookup goes through one shared query, closed
 * before its parameters change and again after reading.
 */
#include "app/rights.h"

#include "app/vekoraldmform.h"

namespace app {

bool HasRight(const QString& operatorName, const QString& functionName)
{
    if (operatorName == SuperUser) return true;
    auto* q = vekoralDMForm->ADOQ_findgzqx;
    q->close();
    q->setParam("czry", operatorName);
    q->setParam("gnmc", functionName);
    q->open();
    const bool allowed = q->recordCount() > 0 && q->field("操作权限").asBoolean();
    q->close();
    return allowed;
}

} // namespace app
