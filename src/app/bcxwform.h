#pragma once
// The save-or-discard question of the document windows and pickers: 是, 否
// or 取消, answered in SaveChoice, beside a blinking picture.

#include "platform/ui/form.h"

class QLabel;
class QPushButton;
class QTimer;

class TbcxwForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbcxwForm(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QTimer* Timer1;

    // 0 no answer (also after the close box), 1 是 (save), 2 否 (discard), 3 取消 (stay).
    int SaveChoice = 0;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Timer1Timer();
};

extern TbcxwForm* bcxwForm;

namespace app {
// Asks the question in the save-or-discard dialog; its SaveChoice.
int AskSaveChoice(const QString& question);
} // namespace app
