#pragma once
// The purchase line dialog: one goods with its purchase history, the unit
// price and quantity of one line, written into the picker's picked list or
// straight into the receipt's lines.

#include "basedata/goodslinedialog.h"
#include "basedata/spxxszsform.h"

namespace basedata {
struct NewGoodsHandOff;
}

class TcgjhxgspForm : public basedata::GoodsLineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, ReceiptLines = 2 };
    Caller CallerMode = Caller::None;

    explicit TcgjhxgspForm(QWidget* parent = nullptr);

protected:
    std::optional<basedata::LineBuffer> lines() const override;
};

extern TcgjhxgspForm* cgjhxgspForm;

namespace purchasing {

// The dialog on a goods as its openers prepare it: a new line starts from
// the price given and quantity 1 in the tall layout with the goods'
// purchase history; a change shows the current line of the mode's buffer
// in the short layout. True when 确定 wrote the line.
bool OpenPurchaseLine(TcgjhxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                      const basedata::DocumentLine& start);

// A goods just saved in the goods editor from the picker (line mode 1) or
// the receipt (2), offered as a new line.
void TakeNewGoods(const basedata::NewGoodsHandOff& goods);
// Opens the goods editor for a new goods from a purchase window; the goods
// it saves come back through TakeNewGoods.
void AddNewGoodsForPurchase(basedata::GoodsEditorCaller caller);

} // namespace purchasing
