#pragma once
// The password dialog: the operator at work changes the password.

#include "platform/ui/editdialog.h"

class TchangemmForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TchangemmForm(QWidget* parent = nullptr);

    QString TargetOperator;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;

protected:
    bool save() override;
};

extern TchangemmForm* changemmForm;

namespace app {
// 更改密码 of the toolbar: the boxes emptied, for the operator at work.
void OpenPasswordChange();
} // namespace app
