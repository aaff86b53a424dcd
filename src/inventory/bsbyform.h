#pragma once
// The loss and overflow window: one document of goods written off from a
// warehouse or found there in excess, its lines from the picker, no amounts;
// 保存 posts it and leaves the window ready for the next one of the same
// kind, warehouse, handler and date.

#include "inventory/lossoverflow.h"
#include "inventory/stockdocumentform.h"

class QComboBox;

namespace inventory {
class LossQueryPage;
}

class TbsbyForm : public inventory::StockDocumentForm {
    Q_OBJECT
public:
    explicit TbsbyForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;        // 单据类型
    QComboBox* ComboBox2;        // 仓库名称
    QComboBox* ComboBox3;        // 经办人
    QLabel* Label5;              // the date's caption
    QPushButton* BitBtn1;        // 添加商品
    QPushButton* SpeedButton1;   // 修改
    QPushButton* SpeedButton2;   // 删除
    QPushButton* SpeedButton5;   // 打印
    // The tab "报损/报溢查询".
    inventory::LossQueryPage* QueryPage;

    inventory::LossKind kind() const;
    // The document as the boxes and lines stand.
    inventory::LossDocument document() const;
    // The starting state: a loss of today, the lists read afresh with none
    // chosen, no remark and no lines.
    void startNew();

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton5Click();

protected:
    void ShowNumber() override;
    bool checkSave() override;
    void post() override;

private:
    // Sets the title and the date's caption for the kind.
    void showKind();

    inventory::LossDocument mSaving;
};

extern TbsbyForm* bsbyForm;

namespace inventory {
// Command 报损报溢 (after its right check): the window in its starting state, shown.
void OpenLossOverflow();
} // namespace inventory
