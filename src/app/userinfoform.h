#pragma once
// The shop-information window: edits the one row of [用户信息] and holds
// ShopName, which titles the main window and the prints.

#include "platform/ui/editdialog.h"

class TuserinfoForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TuserinfoForm(QWidget* parent = nullptr);

    QString ShopName;

    // Fills the edits from the row before the window is shown.
    void LoadShopInformation();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;

protected:
    bool save() override;
};

extern TuserinfoForm* userinfoForm;

namespace app {
// 用户信息 of the toolbar: the window on the shop's row.
void OpenShopInformation();
} // namespace app
