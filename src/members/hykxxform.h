#pragma once
// The card information box: what the member list knows of one card, to
// read and close.

#include "platform/ui/form.h"

class QLabel;
class QPushButton;

class ThykxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThykxxForm(QWidget* parent = nullptr);

    QLabel* Label9;    // 会员卡号
    QLabel* Label10;   // 会员姓名
    QLabel* Label11;   // 会员等级
    QLabel* Label12;   // 加入日期
    QLabel* Label13;   // 卡内余额
    QLabel* Label14;   // 累计消费
    QLabel* Label15;   // 会员积分
    QLabel* Label16;   // 联系电话
    QPushButton* BitBtn1;   // 退出返回
};

extern ThykxxForm* hykxxForm;

namespace members {
// The member hub's 查看会员卡信息: the box filled from the current member
// of the member list. Nothing is shown for a member whose scheme is gone.
void ShowCardInformation();
}
