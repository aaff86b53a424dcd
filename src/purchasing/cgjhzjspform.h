#pragma once
// The receipt's goods picker: all goods, goods by category and recent
// purchases, or only the goods held in the receipt's warehouse; picked
// lines are priced in the purchase line dialog and carried into the
// receipt by 确定. A goods not yet in the catalogue is added on the spot.

#include "basedata/goodspickerform.h"

class TcgjhzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TcgjhzjspForm(QWidget* parent = nullptr);

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
    void newGoods() override;
};

extern TcgjhzjspForm* cgjhzjspForm;

namespace purchasing {
// 添加商品 of the receipt: the picker on the receipt's lines and warehouse;
// true when it appended its picked lines.
bool PickReceiptGoods(basedata::LineBuffer& receiptLines, const QString& warehouse);
} // namespace purchasing
