#pragma once
// The password dialog: the operator at work changes the password.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TchangemmForm : public ui::Form {
    Q_OBJECT
public:
    explicit TchangemmForm(QWidget* parent = nullptr);

    QString TargetOperator;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TchangemmForm* changemmForm;
