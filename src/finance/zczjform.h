#pragma once
// The asset increase: a dated row adding to the assets' value.

#include "finance/assetmovementdialog.h"

class TzczjForm : public finance::AssetMovementDialog {
    Q_OBJECT
public:
    explicit TzczjForm(QWidget* parent = nullptr);

protected:
    std::optional<finance::Refusal<finance::AssetBox>> post(const finance::AssetMovement& m) override;
};

extern TzczjForm* zczjForm;
