#pragma once
// The purchase receipt: one receipt of goods from a supplier into one
// warehouse, its lines from the goods picker, the goods editor or an
// import; 保存 posts it and leaves the window ready for the next one.

#include "basedata/linebuffer.h"
#include "platform/ui/partydocumentform.h"
#include "purchasing/receipt.h"

class QComboBox;
class QLineEdit;

class TcgjhForm : public ui::PartyDocumentForm {
    Q_OBJECT
public:
    explicit TcgjhForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;            // 添加商品
    QPushButton* BitBtn2;            // 新商品添加
    QPushButton* BitBtn9;            // 数据导入

    basedata::LineBuffer& lines() { return mLines; }
    // The receipt as the boxes and lines stand.
    purchasing::PurchaseReceipt receipt() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn9Click();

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

private:
    basedata::LineBuffer mLines;
    purchasing::PurchaseReceipt mSaving;
};

extern TcgjhForm* cgjhForm;

namespace purchasing {
// Command 采购进货 (after its right check): a new, empty receipt dated today.
void OpenPurchaseReceipt();
} // namespace purchasing
