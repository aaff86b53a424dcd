#pragma once
// The member's pending bills at the till (会员取挂): one is deleted, or
// taken back into the sale window to be changed and checked out; the bill
// stays parked until that check-out posts it.

#include "platform/ui/form.h"
#include "retail/zjxfform.h"

class QPushButton;

namespace ui {
class DBGrid;
}

class ThyqgForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThyqgForm(QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;    // the member's pending bills
    QPushButton* BitBtn1;   // 取单
    QPushButton* BitBtn2;   // 删除
    QPushButton* BitBtn3;   // 退出

    // The member on the till; the bills listed for its card.
    void prepare(const retail::SaleMember& member);
    // The bill taken back and checked out, if it was.
    const std::optional<retail::CheckedOutSale>& checkedOut() const { return mCheckedOut; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void formClose() override;

private:
    retail::SaleMember mMember;
    std::optional<retail::CheckedOutSale> mCheckedOut;
};

extern ThyqgForm* hyqgForm;

namespace retail {
// 会员取单 of the till, after its checks: the member's pending bills; the
// bill checked out after it was taken back, if one was.
std::optional<CheckedOutSale> OpenPendingBills(const SaleMember& member);
} // namespace retail
