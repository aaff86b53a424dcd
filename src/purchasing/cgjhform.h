#pragma once
// The purchase receipt: one receipt of goods from a supplier into one
// warehouse, its lines from the goods picker, the goods editor or an
// import; 保存 posts it and leaves the window ready for the next one.

#include "basedata/partydocumentwindow.h"
#include "purchasing/receipt.h"

class QComboBox;
class QLineEdit;

class TcgjhForm : public basedata::PartyDocumentWindow {
    Q_OBJECT
public:
    explicit TcgjhForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;            // 添加商品
    QPushButton* BitBtn2;            // 新商品添加
    QPushButton* BitBtn9;            // 数据导入

    // The receipt as the boxes and lines stand.
    purchasing::PurchaseReceipt receipt() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn9Click();

protected:
    bool checkSave() override;
    bool settleBeforeConfirm() override;
    void post() override;
    void pickParty() override;
    bool openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line) override;

private:
    purchasing::PurchaseReceipt mSaving;
};

extern TcgjhForm* cgjhForm;

namespace purchasing {
// Command 采购进货 (after its right check): a new, empty receipt dated today.
void OpenPurchaseReceipt();
} // namespace purchasing
