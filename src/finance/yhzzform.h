#pragma once
// The transfer between two accounts: at most the from-account's balance
// leaves it and comes into the other, a line on each side.

#include "platform/ui/editdialog.h"

class QComboBox;

namespace ui {
class CurrencyEdit;
}

class TyhzzForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TyhzzForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;            // 转出帐户
    QComboBox* ComboBox2;            // 转入帐户
    ui::CurrencyEdit* CurrencyEdit1; // amount
    QComboBox* ComboBox3;            // handler
    QLineEdit* Edit1;                // remark

    // Every account on both sides, from the given one to the first; no handler, amount 0.
    void prepare(const QString& fromAccount);

protected:
    bool save() override;
};

extern TyhzzForm* yhzzForm;
