#pragma once
// The member entry dialog: adds a member card (with its opening top-up,
// birthday reminder and the referrer's reward) or changes the data of one,
// with the member's photo and expiry reminders.

#include "platform/ui/form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ui {
class CurrencyEdit;
class DateEdit;
class DBGrid;
}

class ThyxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThyxxForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: 确定 inserts a new member; false: it changes the member shown
    QString PhotoFile;      // the path of the member's picture
    // The caller's member grid, laid out again after the save; may be nullptr.
    ui::DBGrid* MemberGrid = nullptr;

    QLineEdit* Edit1;         // 会员卡号
    QLineEdit* Edit2;         // 会员姓名
    QComboBox* ComboBox4;     // 当前状态
    QComboBox* ComboBox2;     // 卡的级别
    QLineEdit* Edit3;         // 会员密码
    QLineEdit* Edit4;         // 确认密码
    QComboBox* ComboBox3;     // 优惠方式
    QLineEdit* Edit5;         // 会员积分
    QLabel* Label10;          // "开户金额：" or "卡内余额："
    ui::CurrencyEdit* CurrencyEdit1;
    QLabel* Label24;          // the rule of the chosen scheme
    QCheckBox* CheckBox2;     // 此卡根据积分自动升级
    QCheckBox* CheckBox1;     // 此会员卡的有效日期到
    ui::DateEdit* DateEdit1;  // 有效日期
    QLineEdit* Edit7;         // 备注
    QFrame* Panel1;           // the photo
    QLabel* Image1;
    QMenu* PopupMenu1;
    QAction* N1;              // 浏览照片
    QAction* N2;              // 放大照片
    QAction* N3;              // 清理照片
    QTabWidget* PageControl1;
    QWidget* TabSheet1;       // 详细信息
    ui::DateEdit* DateEdit2;  // 出生日期
    QLineEdit* Edit9;         // 单位职业
    QLineEdit* Edit12;        // 电子邮件
    QLineEdit* Edit10;        // 联系电话
    QLineEdit* Edit14;        // 联系地址
    QLineEdit* Edit15;        // 其它信息
    ui::DateEdit* DateEdit3;  // 加入日期, shown only
    QLineEdit* Edit16;        // 介绍人
    QPushButton* SpeedButton1;   // 查找
    QPushButton* SpeedButton2;   // 清除
    QWidget* TabSheet2;       // 到期提醒
    QPushButton* BitBtn1;     // 添加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn5;     // 确定
    QPushButton* BitBtn6;     // 取消
    QFrame* Panel2;           // the referrer picker
    ui::DBGrid* DBGrid2;
    QPushButton* BitBtn7;     // 确定
    QPushButton* BitBtn8;     // 取消

    // What the password boxes hold for a card that has a password: the
    // stored value is never shown, and a box still holding this keeps it.
    static const QString PasswordPlaceholder;

    // Shows the picture of PhotoFile, or the empty frame.
    void showPhoto();
    // The reminders being edited, shown again.
    void showReminders();

public slots:
    void ComboBox2Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn6Click();

protected:
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePicker();
};

extern ThyxxForm* hyxxForm;

namespace members {
// The member hub's 增加会员.
void OpenMemberEntryForAdd(ui::DBGrid* memberGrid = nullptr);
// The member hub's 修改信息 on the current member of the member list, after
// its checks (the super user only; never the walk-in card).
void OpenMemberEntryForChange(ui::DBGrid* memberGrid = nullptr);
}
