#pragma once
// The till: the member on the front desk (by card, from the member search
// or the walk-in card "0000") with the member's facts, sales and returns,
// gifts and remark; from here a sale or a return starts, the card is
// topped up, and the purchase, member and stock windows open as the main
// window opens them.

#include "platform/ui/form.h"

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace members {
struct Member;
}
namespace retail {
struct CheckedOutSale;
enum class TillAction;
}
namespace ui {
class DBGrid;
class ListReopener;
}

class TqtxsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TqtxsForm(QWidget* parent = nullptr);

    // The toolbar.
    QPushButton* SpeedButton1;   // 商品进货
    QPushButton* SpeedButton2;   // 会员管理
    QPushButton* SpeedButton3;   // 会员设置
    QPushButton* SpeedButton4;   // 查看库存
    QPushButton* SpeedButton5;   // 重打单据
    QPushButton* SpeedButton6;   // 退出

    // The member panel; other windows read and write these labels, whose
    // formats are those the member load writes.
    QLineEdit* Edit1;       // 输入会员卡号
    QPushButton* BitBtn1;   // 浏览会员
    QPushButton* BitBtn3;   // 清除信息
    QPushButton* BitBtn13;  // 散客消费
    QLabel* Label11;        // 会员卡号: the member on the till, empty for none
    QLabel* Label22;        // 会员姓名
    QLabel* Label23;        // 优惠方式
    QLabel* Label24;        // 会员等级
    QLabel* Label25;        // 会员状态
    QLabel* Label26;        // 会员积分, "95分"
    QLabel* Label27;        // 累计消费, "12.50元"
    QLabel* Label28;        // 卡内金额, "12.50元"
    QLabel* Label29;        // 加入日期
    QLabel* Label30;        // 消费次数, "3次"
    QLabel* Label31;        // 单位职业
    QLabel* Label32;        // 电子邮件
    QLabel* Label33;        // 联系电话
    QLabel* Label34;        // 联系地址
    QLabel* Label35;        // 其它信息

    QTabWidget* PageControl1;
    // 会员消费
    QPushButton* BitBtn2;   // 添加消费
    QPushButton* BitBtn4;   // 会员退货
    QPushButton* BitBtn5;   // 会员续费
    QPushButton* BitBtn7;   // 会员取单
    ui::DBGrid* DBGrid1;    // the member's sales and returns
    ui::DBGrid* DBGrid2;    // the lines of the one chosen
    // 积分换商品
    QPushButton* BitBtn6;   // 添加
    QPushButton* BitBtn8;   // 删除
    QPushButton* BitBtn9;   // 赠品设置
    ui::DBGrid* DBGrid3;
    // 会员备注
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn10;  // 保存

    // The member search.
    QFrame* Panel11;
    QLineEdit* Edit2;       // 查找会员
    ui::DBGrid* DBGrid4;
    QPushButton* BitBtn11;  // 确定
    QPushButton* BitBtn12;  // 取消

    // Puts the card on the till: its facts, sales, their lines and gifts.
    void LoadTillMember(const QString& card);
    // The card on the till, empty for none.
    QString card() const;
    // The till as it opens: no member, empty lists, the first page.
    void prepare();

public slots:
    void Edit1KeyPress();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn13Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void Edit2Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void formClose() override;

private:
    // The labels from the member's row; empty labels for none.
    void showMember(const members::Member* m);
    void clearPanel();
    void openLists(const QString& card);
    void showLinesOf(int row);
    // The till's checks of an action on the member there: the panel shows
    // the member as found, a refusal is warned; the member when it may go on.
    std::optional<members::Member> passedCheck(retail::TillAction action);
    // 添加消费 and 会员退货: the checks on the member's row as it is now, the
    // password, then the sale window.
    void startSale(bool sale);
    // After a check-out: the member's figures as booked, the lists from the
    // new document on, and the receipt in the preview.
    void showCheckedOut(const retail::CheckedOutSale& done);
    void enableShortcuts();

    ui::ListReopener* mSales;
    ui::ListReopener* mSaleLines;
    ui::ListReopener* mGifts;
    ui::ListReopener* mMembers;
};

extern TqtxsForm* qtxsForm;

namespace retail {
// Command 零售销售 (after its right check): the till, empty.
void OpenTill();
} // namespace retail
