#pragma once
// The cash payment of a check-out: the amount due, the amount the customer
// hands over and the change; 确定 confirms once enough was tendered.

#include "platform/money.h"
#include "platform/ui/editdialog.h"

namespace ui {
class CurrencyEdit;
}

class TxjjzForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TxjjzForm(QWidget* parent = nullptr);

    ui::CurrencyEdit* CurrencyEdit1;   // 应付金额
    ui::CurrencyEdit* CurrencyEdit2;   // 付款金额
    ui::CurrencyEdit* CurrencyEdit3;   // 找零金额

    // True once the payment was confirmed; the opener resets it.
    bool Confirmed = false;

public slots:
    void CurrencyEdit2Change();

protected:
    bool save() override;
};

extern TxjjzForm* xjjzForm;

namespace retail {
// The cash dialog on the amount due, tendered = due; true when confirmed.
// Nothing tendered is kept.
bool AskCashPayment(Money due);
} // namespace retail
