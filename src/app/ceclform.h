#pragma once
// The payment-difference question of the receipt and the wholesale sale:
// which of two ways the difference is booked, answered in DifferenceChoice.

#include "platform/ui/editdialog.h"

class QLabel;
class QRadioButton;

class TceclForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TceclForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;

    // 0 no answer or cancelled, 1 the first choice, 2 the second.
    int DifferenceChoice = 0;

protected:
    bool save() override;
};

extern TceclForm* ceclForm;

namespace app {
// Asks how a payment difference is booked, the first way selected; its DifferenceChoice.
int AskDifference(const QString& question, const QString& firstWay, const QString& secondWay);
} // namespace app
