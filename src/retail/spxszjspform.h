#pragma once
// The sale documents' goods picker: all goods, goods by category and recent
// purchases, or only the goods held in the document's warehouse; picked
// lines get their price, quantity and discount in the sale line dialog and
// are carried into the document by 确定. The till's sale window and the
// wholesale sale share it.

#include "basedata/goodspickerform.h"

class TspxszjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    // Whose lines the picked lines join.
    enum class Caller { None = 0, Wholesale = 1, Till = 2 };

    explicit TspxszjspForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;
    // The caller's member discount, proposed for every new line.
    double DefaultDiscount = 1.0;

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
};

extern TspxszjspForm* spxszjspForm;

namespace retail {
// The picker on a sale document's lines ([临时销售单]) and warehouse, new
// lines starting at the discount given; true when 确定 appended its picked
// lines, numbered on after the document's, and the caller then works out
// its totals again.
bool PickSaleGoods(TspxszjspForm::Caller caller, basedata::LineBuffer& saleLines, const QString& warehouse,
                   double discount);
} // namespace retail
