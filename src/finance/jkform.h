#pragma once
// The pay-in: money coming into an account, as a repayment or a payment received.
// Its line and the account's balance move by the amount typed.

#include "finance/cashmovementdialog.h"

class TjkForm : public finance::CashMovementDialog {
    Q_OBJECT
public:
    explicit TjkForm(QWidget* parent = nullptr);

protected:
    std::optional<finance::Refusal<finance::MovementBox>> post(const finance::Movement& m) override;
};

extern TjkForm* jkForm;
