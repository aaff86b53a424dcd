#pragma once
// The edit dialog of one named sale price: its name and its price.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class CurrencyEdit;
}

class TspsjxgForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspsjxgForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    ui::CurrencyEdit* CurrencyEdit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
};

extern TspsjxgForm* spsjxgForm;
