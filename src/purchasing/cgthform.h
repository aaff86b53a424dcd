#pragma once
// The purchase return: goods sent back to a supplier from one warehouse,
// its lines from the return's picker or, for a whole return, from a saved
// receipt handed over by the purchase document query; 保存 posts it and
// leaves the window ready for the next one. The second tab holds the
// return query's page.

#include "basedata/partydocumentwindow.h"
#include "purchasing/purchasereturn.h"

namespace purchasing {
class ReturnQueryPage;
}

class TcgthForm : public basedata::PartyDocumentWindow {
    Q_OBJECT
public:
    explicit TcgthForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;            // 添加退货商品
    QPushButton* BitBtn2;            // 整单退货
    // The tab "退货查询".
    purchasing::ReturnQueryPage* QueryPage;

    // The receipt returned as a whole; empty for a free return.
    QString OriginalDocNo;

    // The return as the boxes and lines stand.
    purchasing::PurchaseReturn returnDocument() const;
    // A new, empty return dated today: the lists read afresh, the coming
    // number shown, no receipt returned.
    void startNew();
    // Fills the return from a saved receipt: supplier, remark, warehouse and
    // handler as on it (the lists read afresh; a name not in a list leaves
    // the box empty), its payable and paid amounts as due back and refunded,
    // its lines 1..n as stored. asNewReturn first makes a new return of today.
    void takeWholeReturn(const purchasing::WholeReturn& receipt, bool asNewReturn);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool checkSave() override;
    void post() override;
    void pickParty() override;
    bool changeLine() override;
    bool openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line) override;
    // Without lines the return is no longer the receipt's whole return.
    void removeLine(int row) override;
    void resetAfterSave() override;
    void formClose() override;

private:
    // The warehouse the goods leave, refused with its message when none is chosen.
    bool warehouseChosen();

    purchasing::PurchaseReturn mSaving;
};

extern TcgthForm* cgthForm;

namespace purchasing {

// Command 采购退货 (after its right check): a new, empty return dated today.
void OpenPurchaseReturn();

// 整单退货 of the return window: refused while the return holds lines;
// otherwise the purchase document query to choose the receipt from.
void OpenPurchaseDocumentQueryForReturn();

// The purchase document query with its 整单退货 starting the whole return:
// callerMode 2 from the main window, 1 from the return window.
void OpenPurchaseDocumentQueryWithReturns(int callerMode);

// The whole return of a saved receipt, started by the purchase document
// query: callerMode 1 fills the waiting return window; 2 (from the main
// window) checks the right 采购退货, makes a new return from the receipt and
// shows the window. A receipt returned already is refused; an empty number
// or a receipt without its header does nothing. True when the return window
// was filled.
bool StartWholePurchaseReturn(const QString& number, int callerMode);

} // namespace purchasing
