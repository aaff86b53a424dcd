#pragma once
// The wholesale sale: one sale to a member or to the walk-in customer out
// of one warehouse, its lines from the sale goods picker or an import,
// changed in the sale line dialog; 保存 posts it and leaves the window
// ready for the next sale to the same customer.

#include "basedata/linebuffer.h"
#include "platform/ui/partydocumentform.h"
#include "wholesale/sale.h"

class QComboBox;
class QLineEdit;

namespace members {
struct PickedMember;
}

class TspxsForm : public ui::PartyDocumentForm {
    Q_OBJECT
public:
    explicit TspxsForm(QWidget* parent = nullptr);

    // The customer: set by the opener and by the member picker.
    QString MemberCardNo;          // [会员卡号], "0000" for the walk-in customer
    double MemberDiscount = 1.0;   // the level's price multiplier, proposed for new lines

    QPushButton* BitBtn1;            // 添加商品
    QPushButton* BitBtn2;            // 数据导入

    basedata::LineBuffer& lines() { return mLines; }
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
    void ShowNumber() override;
    int askSaveChoice(const QString& question) override;
    void removeLine(int row) override;
    bool checkSave() override;
    bool settleBeforeConfirm() override;
    void post() override;
    void pickParty() override;
    bool changeLine() override;
    void printEntered(const DocumentHeader& header) override;
    void clearLines() override;
    int askDifferenceChoice(const QString& caption, const QString& first, const QString& second) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    basedata::LineBuffer mLines;
    wholesale::WholesaleSale mSaving;
};

extern TspxsForm* spxsForm;

namespace wholesale {
// Command 批发销售 (after its right check): a new, empty sale dated today
// for the walk-in customer.
void OpenWholesaleSale();
} // namespace wholesale
