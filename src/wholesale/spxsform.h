#pragma once
// The wholesale sale: one sale to a member or to the walk-in customer out
// of one warehouse, its lines from the sale goods picker or an import,
// changed in the sale line dialog; 保存 posts it and leaves the window
// ready for the next sale to the same customer.

#include "basedata/partydocumentwindow.h"
#include "wholesale/sale.h"

class QComboBox;
class QLineEdit;

namespace members {
struct PickedMember;
}

class TspxsForm : public basedata::PartyDocumentWindow {
    Q_OBJECT
public:
    explicit TspxsForm(QWidget* parent = nullptr);

    // The customer: set by the opener and by the member picker.
    QString MemberCardNo;          // [会员卡号], "0000" for the walk-in customer
    double MemberDiscount = 1.0;   // the level's price multiplier, proposed for new lines

    QPushButton* BitBtn1;            // 添加商品
    QPushButton* BitBtn2;            // 数据导入

    // With the customer's card as the party's number.
    DocumentHeader header() const override;
    // The sale as the boxes and lines stand.
    wholesale::WholesaleSale sale() const;
    // The customer the member picker chose: name, card and the level's multiplier.
    void setMember(const members::PickedMember& member);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void pickParty() override;
    bool openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line) override;
    // On the lines Enter is 修改 and Delete 删除.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool checkSave() override;
    bool settleBeforeConfirm() override;
    void post() override;

private:
    wholesale::WholesaleSale mSaving;
};

extern TspxsForm* spxsForm;

namespace wholesale {
// Command 批发销售 (after its right check): a new, empty sale dated today
// for the walk-in customer.
void OpenWholesaleSale();
} // namespace wholesale
