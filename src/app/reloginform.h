#pragma once
// The shift-change dialog: another operator takes over without a restart.

#include "platform/ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TreloginForm : public ui::Form {
    Q_OBJECT
public:
    explicit TreloginForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TreloginForm* reloginForm;
