#pragma once
// The shift-change dialog: another operator takes over without a restart.

#include "platform/ui/editdialog.h"

class QComboBox;

class TreloginForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TreloginForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;

public slots:
    void ComboBox1Change();

protected:
    bool save() override;
};

extern TreloginForm* reloginForm;

namespace app {
// 换班登录 of the toolbar: every operator offered, the first chosen, the password empty.
void OpenShiftChange();
} // namespace app
