/*
 * Supplies the pay-out's texts to the shared cash dialog and sends its posting to finance::PayOut,
 * which reverses the sign of the typed amount.
 */
#include "finance/ckform.h"

#include "finance/dialogs.h"

TckForm* ckForm = nullptr;

TckForm::TckForm(QWidget* parent)
    : finance::CashMovementDialog(QStringLiteral("出款"), QStringLiteral("出款帐户："), QStringLiteral("出款金额："),
                                  QStringLiteral("（出款：如借款、转款等款项支出的项目）"), parent)
{
    setObjectName("ckForm");
}

std::optional<finance::Refusal<finance::MovementBox>> TckForm::post(const finance::Movement& m)
{
    return finance::PayOut(m);
}

namespace finance {

bool OpenPayOut(const QString& account)
{
    // Needs ckForm created beforehand; it starts as null.
    ckForm->prepare(account);
    return ckForm->showModal() == QDialog::Accepted;
}

} // namespace finance
