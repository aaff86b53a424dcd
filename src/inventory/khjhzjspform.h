#pragma once
// The transfer goods picker: the goods with a stock row in the transfer's
// out warehouse, whatever its quantity, as a list and by category; picked
// goods get their quantity in the line dialog and become new transfer
// lines, 规格型号 and 颜色 from the goods, by 确定.

#include "basedata/goodspickerform.h"

class TkhjhzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TkhjhzjspForm(QWidget* parent = nullptr);

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
    // A goods gone from the catalogue since it was picked is refused.
    QString completeLine(basedata::DocumentLine& line) override;
};

extern TkhjhzjspForm* khjhzjspForm;

namespace inventory {
// 添加商品 of the transfer window: the picker on the out warehouse's goods;
// true when it appended its picked lines to [临时借货单].
bool PickTransferGoods(const QString& outWarehouse);
} // namespace inventory
