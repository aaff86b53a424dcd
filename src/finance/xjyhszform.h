#pragma once
// The account editor: opens an account with its opening amount, or changes
// the opening amount and remark of the one the opening-balance list names
// (its name then stays as it is).

#include "platform/money.h"
#include "platform/ui/editdialog.h"

namespace ui {
class CurrencyEdit;
}

class TxjyhszForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TxjyhszForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;                // 银行名称
    ui::CurrencyEdit* CurrencyEdit1; // 期初金额
    QLineEdit* Edit2;                // 备注

    // true adds an account; false changes the one whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;

protected:
    bool save() override;
};

extern TxjyhszForm* xjyhszForm;

namespace finance {
// The editor emptied, its name editable, for a new account.
int OpenAccountEditorForAdd();
// The editor on account key with its name, opening amount and remark; the name cannot be changed.
int OpenAccountEditorForChange(qint64 key, const QString& name, Money opening, const QString& remark);
} // namespace finance
