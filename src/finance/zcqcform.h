#pragma once
// The opening value of the fixed assets: sets the one "期初资产" row while
// no increase or decrease exists.

#include "platform/ui/editdialog.h"

namespace ui {
class CurrencyEdit;
}

class TzcqcForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TzcqcForm(QWidget* parent = nullptr);

    ui::CurrencyEdit* CurrencyEdit1; // 期初金额
    QLineEdit* Edit1;                // 附加说明

    // true: no opening row yet, 确定 inserts it; false: it updates the one shown.
    bool AddMode = false;

protected:
    bool save() override;
};

extern TzcqcForm* zcqcForm;
