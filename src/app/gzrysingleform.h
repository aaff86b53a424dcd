#pragma once
// Adds an operator: name, password and its confirmation.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TgzrysingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit TgzrysingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TgzrysingleForm* gzrysingleForm;
