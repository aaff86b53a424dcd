#pragma once
// 数据清理: deletes every business document and keeps the base records.

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

class TsjqlForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsjqlForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;    // 开始清理

public slots:
    void BitBtn1Click();
};

extern TsjqlForm* sjqlForm;

namespace app {
// Command 数据清理.
void OpenClearing();
} // namespace app
