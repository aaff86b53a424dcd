#pragma once
// The purchase return's goods picker: only the goods held in the return's
// warehouse, as a list and by category; picked lines are priced in the
// return's line dialog and carried into the return by 确定.

#include "basedata/goodspickerform.h"

class TcgthzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TcgthzjspForm(QWidget* parent = nullptr);

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
};

extern TcgthzjspForm* cgthzjspForm;

namespace purchasing {
// 添加退货商品 of the return: the picker on the return's lines and
// warehouse; true when it appended its picked lines.
bool PickReturnGoods(basedata::LineBuffer& returnLines, const QString& warehouse);
} // namespace purchasing
