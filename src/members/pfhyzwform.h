#pragma once
// The wholesale member accounts: the members with their balances (a
// negative one is a debt) filtered by level, debt and card, the goods
// lines of the chosen member, a journal of every customer-side goods line
// and the payments over a date range, a member's payment, and their prints.

#include "platform/ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class DateEdit;
class DBGrid;
class ListReopener;
}

class TpfhyzwForm : public ui::Form {
    Q_OBJECT
public:
    explicit TpfhyzwForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 会员综合信息
    QPushButton* SpeedButton1;   // 会员付款
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton4;   // 退出
    QComboBox* ComboBox1;        // 会员等级
    QComboBox* ComboBox2;        // 欠款情况
    QLineEdit* Edit1;            // 查询会员卡号
    QPushButton* BitBtn1;        // 查询
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;         // the chosen member's goods lines
    // 会员消费流水帐
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit2;
    QPushButton* BitBtn2;        // 查询
    QPushButton* BitBtn3;        // 打印
    ui::DBGrid* DBGrid3;
    // 会员付款记录
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QLineEdit* Edit3;
    QPushButton* BitBtn4;        // 查询
    QPushButton* BitBtn5;        // 打印
    ui::DBGrid* DBGrid4;

    // The opening's reset: levels, boxes, dates, lists, first page.
    void prepare();

public slots:
    void BitBtn1Click();
    void DBGrid1CellClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    void formClose() override;

private:
    // The goods lines of the list's current member, or none.
    void showGoodsLines();

    ui::ListReopener* mReopener;
};

extern TpfhyzwForm* pfhyzwForm;

namespace members {
// Commands 批发帐务 and 批发会员帐务: the same window under either right.
enum class WholesaleAccountsCommand { WholesaleAccounts, WholesaleMemberAccounts };
void OpenWholesaleMemberAccounts(WholesaleAccountsCommand command);
}
