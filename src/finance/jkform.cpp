/*
 * Gives the shared cash-movement dialog its pay-in captions and sends its movement to PayIn,
 * handing back the refusal; OpenPayIn prepares jkForm for an account and returns true when it was
 * accepted.
 */
#include "finance/jkform.h"

#include "finance/dialogs.h"

TjkForm* jkForm = nullptr;

TjkForm::TjkForm(QWidget* parent)
    : finance::CashMovementDialog(QStringLiteral("进款"), QStringLiteral("进款帐户："), QStringLiteral("进款金额："),
                                  QStringLiteral("（进款：如还款、转款等款项收入的项目）"), parent)
{
    setObjectName("jkForm");
}

std::optional<finance::Refusal<finance::MovementBox>> TjkForm::post(const finance::Movement& m)
{
    return finance::PayIn(m);
}

namespace finance {

bool OpenPayIn(const QString& account)
{
    jkForm->prepare(account);
    return jkForm->showModal() == QDialog::Accepted;
}

} // namespace finance
