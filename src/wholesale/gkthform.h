#pragma once
// The customer return: goods a member or the walk-in customer brings back
// into one warehouse, its lines from the return's picker or, for a whole
// return, from a saved sale handed over by the sales document query; 保存
// posts it and leaves the window ready for the next return of the same
// customer.

#include "basedata/partydocumentwindow.h"
#include "wholesale/customerreturn.h"

namespace members {
struct PickedMember;
}
namespace wholesale {
class CustomerReturnQueryPage;
}

class TgkthForm : public basedata::PartyDocumentWindow {
    Q_OBJECT
public:
    explicit TgkthForm(QWidget* parent = nullptr);

    // The customer: set by the opener, the member picker and a whole return.
    QString MemberCardNo;          // [会员卡号], "0000" for the walk-in customer
    double MemberDiscount = 1.0;   // the level's price multiplier, proposed for new lines
    // The sale returned as a whole; empty for a free return.
    QString OriginalDocNo;

    QPushButton* BitBtn1;            // 添加退货商品
    QPushButton* BitBtn2;            // 整单退货
    // The tab "退货查询".
    wholesale::CustomerReturnQueryPage* QueryPage;

    // With the customer's card as the party's number.
    DocumentHeader header() const override;
    // The return as the boxes and lines stand.
    wholesale::CustomerReturn returnDocument() const;
    // The customer the member picker chose: name, card and the level's multiplier.
    void setMember(const members::PickedMember& member);
    // A new, empty return of today for the walk-in customer.
    void startNew();
    // Fills the return from a saved sale: customer, card, remark, warehouse
    // and handler as on it (a name not in a list leaves the box empty), its
    // amount due and cash as due back and paid back, its lines 1..n as
    // stored; the member discount stays. asNewReturn first makes a new
    // return of today.
    void takeWholeSale(const wholesale::WholeSale& sale, bool asNewReturn);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool checkSave() override;
    void post() override;
    void pickParty() override;
    bool openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line) override;
    // Without lines the return is no longer the sale's whole return.
    void removeLine(int row) override;
    void resetAfterSave() override;
    void formClose() override;

private:
    wholesale::CustomerReturn mSaving;
};

extern TgkthForm* gkthForm;

namespace wholesale {

// Command 销售退货 (after its right check): a new, empty return of today
// for the walk-in customer.
void OpenCustomerReturn();

// The sales document query with its 整单退货 starting the whole return:
// callerMode 2 from the main window, 1 from the return window.
void OpenSalesDocumentQueryWithReturns(int callerMode);

// The whole return of a saved sale, started by the sales document query:
// callerMode 1 fills the waiting return window; 2 (from the main window)
// checks the right 销售退货, makes a new return from the sale and shows the
// window. A sale returned already is refused; an empty number or a sale
// without its header does nothing. True when the return window was filled.
bool StartWholeSalesReturn(const QString& number, int callerMode);

} // namespace wholesale
