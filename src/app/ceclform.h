#pragma once
// The payment-difference question of the receipt and the wholesale sale:
// which of two ways the difference is booked, answered in DifferenceChoice.

#include "platform/ui/form.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TceclForm : public ui::Form {
    Q_OBJECT
public:
    explicit TceclForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // 0 no answer or cancelled, 1 the first choice, 2 the second.
    int DifferenceChoice = 0;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TceclForm* ceclForm;
