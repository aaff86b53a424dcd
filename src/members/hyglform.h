#pragma once
// The member hub: the member list with its search and every card
// operation, the members' purchases and top-ups over a date range, and the
// referral tree with the members below the chosen node.

#include "platform/ui/hubform.h"

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class DateEdit;
}

class ThyglForm : public ui::HubForm {
    Q_OBJECT
public:
    explicit ThyglForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 会员基本信息
    QWidget* TabSheet1;
    QPushButton* SpeedButton1;   // 增加会员
    QPushButton* SpeedButton2;   // 修改信息
    QPushButton* SpeedButton3;   // 会员续费
    QPushButton* SpeedButton4;   // 其它操作
    QPushButton* SpeedButton5;   // 打印
    QPushButton* SpeedButton8;   // 删除会员
    QPushButton* SpeedButton7;   // 会员设置
    QPushButton* SpeedButton9;   // 退出
    QMenu* PopupMenu1;
    QAction* N15;   // 会员卡挂失
    QAction* N16;   // 取消挂失
    QAction* N17;   // 会员换卡
    QAction* N18;   // 会员卡转帐
    QAction* N19;   // 查看会员卡信息
    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    ui::DBGrid* DBGrid1;
    // 会员消费情况
    QWidget* TabSheet2;
    QLineEdit* Edit2;
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QPushButton* BitBtn1;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton10;
    ui::DBGrid* DBGrid2;
    // 会员充值情况
    QWidget* TabSheet3;
    QLineEdit* Edit3;
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QPushButton* BitBtn3;
    QPushButton* SpeedButton11;
    QPushButton* SpeedButton12;
    ui::DBGrid* DBGrid3;
    // 会员多级显示
    QWidget* TabSheet4;
    QLineEdit* Edit4;
    QTreeWidget* TreeView1;
    QLabel* Label19;   // 会员卡号
    QLabel* Label20;   // 会员姓名
    QLabel* Label21;   // 加入日期
    QLabel* Label22;   // 会员级别
    QLabel* Label23;   // 优惠方式
    QLabel* Label24;   // 会员积分
    QLabel* Label25;   // 累计消费
    QLabel* Label26;   // 卡内余额
    QLabel* Label27;   // 会员状态
    QGroupBox* GroupBox3;
    ui::DBGrid* DBGrid4;

    // Rebuilds TreeView1 from the members, each under its referrer.
    void BuildReferralTree();
    // The reset of every opening: dates, boxes, panel, lists and tree.
    void prepare() override;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void N15Click();
    void N16Click();
    void N17Click();
    void N18Click();
    void N19Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void SpeedButton6Click();
    void BitBtn3Click();
    void SpeedButton11Click();
    // A press on the tree; node is nullptr when it missed every node.
    void TreeView1MouseDown(QTreeWidgetItem* node);
    void Edit4KeyPress();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearMemberPanel();
    // The members whose referrer is card; every member when there is none.
    void showMembersBelow(const std::optional<QString>& card, const QString& name);
};

extern ThyglForm* hyglForm;

namespace members {
// Command 会员管理 (the main window and the till): the right check, then
// the hub prepared afresh and shown.
void OpenMemberHub();
}
