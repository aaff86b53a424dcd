#pragma once
// The card change: gives a member a new card number and a new password,
// once the old password is right.

#include "platform/ui/editdialog.h"

class QLabel;
class QLineEdit;

namespace ui {
class DBGrid;
}

class ThyhkForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit ThyhkForm(QWidget* parent = nullptr);

    // The caller's member grid, laid out again after the change; may be nullptr.
    ui::DBGrid* MemberGrid = nullptr;

    QLabel* Label7;    // 会员卡号
    QLabel* Label8;    // 会员姓名
    QLabel* Label9;    // 加入日期
    QLabel* Label10;   // 卡的名称 (the level)
    QLabel* Label11;   // 卡内余额
    QLabel* Label12;   // 累计消费
    QLineEdit* Edit1;  // 新的卡号
    QLineEdit* Edit2;  // 旧卡密码
    QLineEdit* Edit3;  // 新卡密码
    QLineEdit* Edit4;  // 确认密码

protected:
    bool save() override;
};

extern ThyhkForm* hyhkForm;

namespace members {
// The member hub's 会员换卡 on the current member of the member list, after its checks.
void OpenCardChange(ui::DBGrid* memberGrid = nullptr);
}
