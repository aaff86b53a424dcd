#pragma once
// The introduction box of the main window's menu.

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

class TxtjsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxtjsForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
};

extern TxtjsForm* xtjsForm;

namespace app {
// Command 系统介绍.
void ShowIntroductionBox();
} // namespace app
