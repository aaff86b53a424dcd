#pragma once
// What pay-out and pay-in share: the account, the amount, the handler and
// the remark over a hint, filled afresh at each opening; each says only its
// texts and the posting 确定 calls.

#include "finance/cashbank.h"
#include "platform/ui/editdialog.h"

class QComboBox;

namespace ui {
class CurrencyEdit;
}

namespace finance {

class CashMovementDialog : public ui::EditDialog {
    Q_OBJECT
public:
    CashMovementDialog(const QString& caption, const QString& accountLabel, const QString& amountLabel,
                       const QString& hint, QWidget* parent = nullptr);

    QComboBox* ComboBox1;            // account
    ui::CurrencyEdit* CurrencyEdit1; // amount
    QComboBox* ComboBox2;            // handler
    QLineEdit* Edit1;                // remark

    // Every account and employee; the account given chosen, no handler, amount 0.
    void prepare(const QString& account);

protected:
    bool save() override;
    virtual std::optional<Refusal<MovementBox>> post(const Movement& m) = 0;
};

} // namespace finance
