#pragma once
// 数据压缩: compacts the database file, with a note on why and when.

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

class TsjysForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsjysForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;    // 开始压缩

public slots:
    void BitBtn1Click();
};

extern TsjysForm* sjysForm;

namespace app {
// Command 数据压缩.
void OpenCompact();
} // namespace app
