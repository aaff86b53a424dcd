#pragma once
// The entry dialog of the list editor: one new value for the list being
// edited.

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TspjbxxsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspjbxxsForm(QWidget* parent = nullptr);

    int ListKind = 0;   // the list the value goes into

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
};

extern TspjbxxsForm* spjbxxsForm;
