#pragma once
// The top-up: credits stored value to a member card for an amount paid,
// with the deposit bonus of the member's scheme, the points of a top-up
// and the level they reach, and prints the receipt when asked.

#include "platform/money.h"
#include "platform/ui/editdialog.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {
class CurrencyEdit;
class DBGrid;
}

namespace members {
// Who opened the top-up: where the member came from and what is shown again after it.
enum class TopUpCaller { MemberHub = 1, Till = 2, WholesaleAccounts = 3 };
}

class ThyxfForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit ThyxfForm(QWidget* parent = nullptr);

    members::TopUpCaller CallerMode = members::TopUpCaller::MemberHub;
    double DepositRate = 1.0;   // stored value credited per yuan paid
    QString MemberLevel;        // the member's level before the top-up
    int SchemeKind = 0;         // [优惠编号] of the member's scheme
    Money ServiceAmount;        // [服务金额] of the member's scheme
    QString SchemeName;         // the member's [优惠方式]
    // Modes 1 and 3: the caller's member grid, laid out again after the top-up.
    ui::DBGrid* MemberGrid = nullptr;
    // Mode 2: told the member's points and balance after the top-up.
    std::function<void(qint64 points, Money balance)> TillShown;

    QLabel* Label7;    // 会员卡号
    QLabel* Label8;    // 会员姓名
    QLabel* Label9;    // 优惠方式
    QLabel* Label10;   // 卡内余额
    ui::CurrencyEdit* CurrencyEdit1;   // 续费金额, paid
    ui::CurrencyEdit* CurrencyEdit2;   // 实际续费, credited
    QComboBox* ComboBox1;              // 支付方式
    QCheckBox* CheckBox1;              // 打印小票

public slots:
    void CurrencyEdit1Change();

protected:
    bool save() override;
};

extern ThyxfForm* hyxfForm;

namespace members {

// The member as the till shows it.
struct TillMember {
    QString card, name, state, scheme, level;
    Money balance;
};

// The member hub (mode 1) and the wholesale member accounts (mode 3): the
// current member of the member list, after the checks (the walk-in card,
// a card that is not usable, a scheme that is gone).
void OpenMemberTopUp(TopUpCaller caller, ui::DBGrid* memberGrid = nullptr);
// The till (mode 2): the member on its panel; `shown` is told the points
// and balance to show once the card was topped up.
void OpenMemberTopUp(const TillMember& member, std::function<void(qint64 points, Money balance)> shown);

} // namespace members
