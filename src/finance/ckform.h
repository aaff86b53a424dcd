#pragma once
// The pay-out: money leaving an account, as a loan or a payment away.
// Its line and the account's balance move by the amount typed.

#include "finance/cashmovementdialog.h"

class TckForm : public finance::CashMovementDialog {
    Q_OBJECT
public:
    explicit TckForm(QWidget* parent = nullptr);

protected:
    std::optional<finance::Refusal<finance::MovementBox>> post(const finance::Movement& m) override;
};

extern TckForm* ckForm;
