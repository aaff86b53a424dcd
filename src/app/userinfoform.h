#pragma once
// The shop-information window: edits the one row of [用户信息] and holds
// ShopName, which titles the main window and the prints.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TuserinfoForm : public ui::Form {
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
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TuserinfoForm* userinfoForm;
