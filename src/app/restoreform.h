#pragma once
// 数据恢复: puts a backup copy the operator chooses in place of the database file.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TrestoreForm : public ui::Form {
    Q_OBJECT
public:
    explicit TrestoreForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;        // 恢复文件
    QPushButton* BitBtn2;    // 选择文件
    QPushButton* BitBtn1;    // 恢复
    QPushButton* BitBtn3;    // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TrestoreForm* restoreForm;

namespace app {
// Command 数据恢复: the folder "backup" beside the program in the box, then the window.
void OpenRestore();
} // namespace app
