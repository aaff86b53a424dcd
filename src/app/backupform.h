#pragma once
// 数据备份: copies the database file as "vekor.wob" into a folder the
// operator types or picks.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TbackupForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbackupForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;        // 备份路径
    QPushButton* BitBtn2;    // 选择路径
    QPushButton* BitBtn1;    // 备份
    QPushButton* BitBtn3;    // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TbackupForm* backupForm;

namespace app {
// Command 数据备份: the folder "backup" beside the program in the box, then the window.
void OpenBackup();
} // namespace app
