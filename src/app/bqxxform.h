#pragma once
// The copyright box of the main window's menu.

#include "platform/ui/form.h"

class QLabel;
class QPlainTextEdit;

class TbqxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbqxxForm(QWidget* parent = nullptr);

    QLabel* Image1;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TbqxxForm* bqxxForm;

namespace app {
// Command 版权信息.
void ShowCopyrightBox();
} // namespace app
