#pragma once
// The SMS window: logging in to the shop's SMS gateway account, and
// sending a message to numbers typed in or taken from the members. The
// login lasts for the run of the program in the main window's SMS fields.

#include "platform/ui/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace ui {
class DBGrid;
}

class TfsdxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TfsdxForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 给会员发送短信
    QLineEdit* Edit4;
    QPushButton* BitBtn3;   // 查询
    QPushButton* BitBtn4;   // 高级查询
    QPushButton* BitBtn5;   // 发送短信: the members' numbers
    ui::DBGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction* N1;            // 显示所有有手机号的会员
    QAction* N2;            // 显示指定积分的会员
    // 自定义号码发送短信
    QPlainTextEdit* Memo1;  // the numbers, one a line
    QLabel* Label2;         // 检查手机号
    QPlainTextEdit* Memo2;  // the message
    QLineEdit* Edit3;       // 设置签名
    QPushButton* BitBtn2;   // 发送短信
    // 用户管理
    QLineEdit* Edit1;       // 用户帐号
    QLineEdit* Edit2;       // 用户密码
    QLabel* Label18;
    QPushButton* BitBtn19;  // 登录
    QPushButton* BitBtn20;  // 注销
    QStatusBar* StatusBar1;
    QLabel* Panels[4];

    // The opening: the login and signature from the main window, the members listed, page 3 first.
    void prepare();
    // Status panels 0 to 2 from the main window's SMS fields.
    void showStatus();

public slots:
    void BitBtn19Click();
    void BitBtn20Click();
    void BitBtn2Click();
    void Label2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void N1Click();
    void N2Click();
    void BitBtn5Click();

protected:
    void formClose() override;
};

extern TfsdxForm* fsdxForm;

namespace members {
// The toolbar button 短信群发 (no right needed).
void OpenSmsWindow();
}
