/*
 * Ties the shared asset movement dialog to finance::IncreaseAssets: the base takes the captions,
 * post forwards the movement, and a refusal is returned to the base.
 */
#include "finance/zczjform.h"

#include "finance/dialogs.h"

TzczjForm* zczjForm = nullptr;

TzczjForm::TzczjForm(QWidget* parent)
    : finance::AssetMovementDialog(QStringLiteral("资产增加"), QStringLiteral("增加金额："), parent)
{
    setObjectName("zczjForm");
}

std::optional<finance::Refusal<finance::AssetBox>> TzczjForm::post(const finance::AssetMovement& m)
{
    return finance::IncreaseAssets(m);
}

namespace finance {

bool OpenAssetIncrease()
{
    zczjForm->prepare();
    return zczjForm->showModal() == QDialog::Accepted;
}

} // namespace finance
