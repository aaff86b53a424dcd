#pragma once
// The till's sale window: the lines of one sale or return for the member
// on the till, entered by goods number or barcode, from a warehouse's goods
// or through the goods picker; the totals, the charged amount and the
// points the bill earns or takes back; parking the bill for the member.
// The window decides nothing between sale and return: its opener does.
//
// Of the document kit's buttons, 保存 is 收费确定 (BitBtn7) and 退出 is
// 关闭返回 (BitBtn8) here; this window's own BitBtn3 and BitBtn4 are its
// line buttons 删除 and 浏览. The check-out asks for the payment instead of
// the kit's confirmation and closes the window once posted.

#include "basedata/linebuffer.h"
#include "platform/report/page.h"
#include "platform/ui/documentform.h"
#include "retail/checkout.h"

#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QRadioButton;

namespace retail {
// A bill checked out: what was posted, and its receipt laid out from the
// posted lines before the window closed, for the till to preview.
struct CheckedOutSale {
    CheckedOut posted;
    report::Document receipt;
};
} // namespace retail

class TzjxfForm : public ui::DocumentForm {
    Q_OBJECT
public:
    explicit TzjxfForm(QWidget* parent = nullptr);

    // Set by the opener before each showing.
    double MemberDiscount = 1.0;   // the member level's multiplier, put into every line added here
    bool PointsOnSale = false;     // points are earned at the till
    bool IsSale = false;           // a sale; false for a return
    bool FromPendingBill = false;  // the lines come from a pending bill
    QString PendingBillNo;

    // The member, as the till showed it.
    QLabel* Label19;   // 会员卡号
    QLabel* Label20;   // 会员姓名
    QLabel* Label21;   // 优惠方式
    QLabel* Label22;   // 会员等级
    QLabel* Label23;   // 会员积分
    QLabel* Label24;   // 累计消费
    QLabel* Label25;   // 卡内金额
    QLabel* Label26;   // the discount multiplier followed by "折"

    QLineEdit* Edit1;       // 输入商品编号或条码
    QPushButton* BitBtn1;   // 查询: the warehouse's goods
    QPushButton* BitBtn2;   // 修改
    QPushButton* BitBtn3;   // 删除
    QPushButton* BitBtn4;   // 浏览: the goods picker

    QLabel* Label27;                   // 数量合计
    QLabel* Label28;                   // 金额合计
    ui::CurrencyEdit* CurrencyEdit1;   // the charged amount
    ui::CurrencyEdit* CurrencyEdit2;   // yuan of spend per point
    QLabel* Label14;                   // the points of the bill
    QComboBox* ComboBox1;              // 仓库名称
    QComboBox* ComboBox2;              // 经办人
    QLineEdit* Edit2;                  // 消费备注
    QRadioButton* RadioButton1;        // 现金
    QRadioButton* RadioButton2;        // 储值卡
    QRadioButton* RadioButton3;        // 信用卡
    QRadioButton* RadioButton4;        // 代金券
    QRadioButton* RadioButton5;        // 联合结帐
    QRadioButton* RadioButton6;        // 微信
    QRadioButton* RadioButton7;        // 支付宝
    QPushButton* BitBtn5;              // 会员挂单
    QPushButton* BitBtn7;              // 收费确定
    QPushButton* BitBtn8;              // 关闭返回

    // The goods of the chosen warehouse, over the lines until chosen from.
    QFrame* Panel3;
    ui::DBGrid* DBGrid2;
    QLineEdit* Edit3;       // 消费数量
    QPushButton* BitBtn9;   // 确定
    QPushButton* BitBtn10;  // 取消

    basedata::LineBuffer& lines() { return mLines; }
    // The bill as the window holds it now, unpaid.
    retail::TillCheckout bill() const;
    // The check-out of this opening, once it posted.
    const std::optional<retail::CheckedOutSale>& checkedOut() const { return mCheckedOut; }
    void forgetCheckOut() { mCheckedOut.reset(); }
    // The window's caption, also on its tab and title.
    void setCaption(const QString& caption);

public slots:
    void Edit1KeyPress();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void DBGrid1DblClick();
    void CurrencyEdit1Change();
    // 收费确定; 关闭返回 asks first when there are lines.
    void BitBtn7Click();
    void BitBtn8Click();

protected:
    void ShowNumber() override {}
    int askSaveChoice(const QString& question) override;
    void removeLine(int row) override;
    bool checkSave() override;
    void post() override {}
    void resetAfterSave() override {}
    void totalsChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void formClose() override;

private:
    void appendLine(const basedata::DocumentLine& line);
    void hidePanel3();
    // The checks, the payment and the posting; 关闭返回 starts with the boxes.
    void checkOut(bool fromExit);
    // The parts of the payment by the kind chosen; false when it was refused or left.
    bool takePayment(retail::TillCheckout& bill);

    basedata::LineBuffer mLines;
    std::optional<retail::CheckedOutSale> mCheckedOut;
    quint64 mPointsRevision = 0;   // the totals the points were last shown for
};

extern TzjxfForm* zjxfForm;

namespace retail {

// What the till shows of the member the sale or return is for, as the
// sale window copies it; the balance as read just before.
struct SaleMember {
    QString card, name, scheme, level;
    QString points, spent, balanceText;   // the till's texts: "95分", "12.50元"
    Money balance;
};

enum class SaleKind { Sale, Return };

// 添加消费 and 会员退货 of the till: the sale window emptied for the member,
// its warehouse, employee, discount, points rule and payment kinds set for
// a sale or a return, then shown. The bill checked out, if it was.
std::optional<CheckedOutSale> OpenSale(SaleKind kind, const SaleMember& member);

// 取单 of a pending bill: the sale window prepared as for a sale, its lines
// those of the bill as parked, its points worked out at once; checking it
// out deletes the bill. The bill checked out, if it was.
std::optional<CheckedOutSale> OpenPendingSale(const SaleMember& member, const QString& billNo);

} // namespace retail
