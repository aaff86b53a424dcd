#pragma once
// The warehouse editor: adds a warehouse or changes the one the list
// names (its name then stays as it is).

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TckszsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TckszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // true inserts; false changes the warehouse whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TckszsForm* ckszsForm;
