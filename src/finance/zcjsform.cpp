/*
 * Ties the shared asset movement dialog to finance::DecreaseAssets: the base takes the captions,
 * post forwards the movement, and a refusal is returned to the base.
 */
#include "finance/zcjsform.h"

#include "finance/dialogs.h"

TzcjsForm* zcjsForm = nullptr;

TzcjsForm::TzcjsForm(QWidget* parent)
    : finance::AssetMovementDialog(QStringLiteral("资产减少"), QStringLiteral("减少金额："), parent)
{
    setObjectName("zcjsForm");
}

std::optional<finance::Refusal<finance::AssetBox>> TzcjsForm::post(const finance::AssetMovement& m)
{
    return finance::DecreaseAssets(m);
}

namespace finance {

bool OpenAssetDecrease()
{
    zcjsForm->prepare();
    return zcjsForm->showModal() == QDialog::Accepted;
}

} // namespace finance
