#pragma once
// The employee editor: adds an employee or changes the one the list or the
// salesman picker names (its name then stays as it is).

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TygszsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TygszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // true inserts; false changes the employee whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;
    // 1 from the employee list, 2 from the salesman picker; the editor works the same.
    int CallerMode = 0;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TygszsForm* ygszsForm;
