#pragma once
// The customer return's goods picker: only the goods the return's warehouse
// has a stock row for, whatever it holds, at their preset sale price, as a
// list and by category; new lines start at the customer's level discount.

#include "basedata/goodspickerform.h"

class TgkthzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TgkthzjspForm(QWidget* parent = nullptr);

    // The customer's level discount, proposed for every new line.
    double DefaultDiscount = 1.0;

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
};

extern TgkthzjspForm* gkthzjspForm;

namespace wholesale {
// 添加退货商品: the picker on the return's lines and warehouse, new lines
// at the discount given; true when 确定 appended its picked lines.
bool PickReturnGoods(basedata::LineBuffer& returnLines, const QString& warehouse, double discount);
} // namespace wholesale
