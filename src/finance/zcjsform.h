#pragma once
// The asset decrease: a dated row taking from the assets' value, which may go below 0.

#include "finance/assetmovementdialog.h"

class TzcjsForm : public finance::AssetMovementDialog {
    Q_OBJECT
public:
    explicit TzcjsForm(QWidget* parent = nullptr);

protected:
    std::optional<finance::Refusal<finance::AssetBox>> post(const finance::AssetMovement& m) override;
};

extern TzcjsForm* zcjsForm;
