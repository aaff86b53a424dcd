#pragma once
// The stock transfer window: one transfer of goods from an out warehouse
// to an in warehouse, its lines from the picker or a workbook, no amounts;
// 保存 posts it and leaves the window ready for the next one between the
// same warehouses, by the same handler, on the same date. Its second tab
// is the history of saved transfers.

#include "inventory/stockdocumentform.h"
#include "inventory/stockdocuments.h"
#include "inventory/transfer.h"

class QComboBox;

namespace inventory {
class TransferQueryPage;
}

class TkcdbForm : public inventory::StockDocumentForm {
    Q_OBJECT
public:
    explicit TkcdbForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;        // 调出仓库
    QComboBox* ComboBox2;        // 调入仓库
    QComboBox* ComboBox3;        // 经办人
    QPushButton* BitBtn1;        // 添加商品
    QPushButton* SpeedButton8;   // 修改
    QPushButton* SpeedButton9;   // 删除
    QPushButton* SpeedButton10;  // 打印
    QPushButton* BitBtn5;        // 数据导入
    // The tab "库存调拨情况".
    inventory::TransferQueryPage* QueryPage;

    // The transfer as the boxes and lines stand.
    inventory::TransferDocument document() const;
    // What the slip of the transfer being entered shows.
    inventory::TransferSlipHeader slipHeader() const;
    // The starting state: a transfer of today, the lists read afresh with
    // none chosen, no remark, no lines, the history empty.
    void startNew();

public slots:
    void BitBtn1Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void BitBtn5Click();

protected:
    void ShowNumber() override;
    bool checkSave() override;
    void post() override;

private:
    inventory::TransferDocument mSaving;
};

extern TkcdbForm* kcdbForm;

namespace inventory {
// Command 库存调拨 (after its right check): the window in its starting state, shown.
void OpenTransfer();
} // namespace inventory
