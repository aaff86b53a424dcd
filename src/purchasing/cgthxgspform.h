#pragma once
// The purchase return's line dialog: one goods with its stock and, for a
// new line, its purchase history; the unit price and quantity of one line,
// written into the return picker's picked list or the return's own lines.

#include "basedata/goodslinedialog.h"

class TcgthxgspForm : public basedata::GoodsLineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, ReturnLines = 2 };
    Caller CallerMode = Caller::None;

    explicit TcgthxgspForm(QWidget* parent = nullptr);

protected:
    std::optional<basedata::LineBuffer> lines() const override;
};

extern TcgthxgspForm* cgthxgspForm;

namespace purchasing {
// The dialog on a goods as its openers prepare it (see OpenPurchaseLine);
// true when 确定 wrote the line.
bool OpenReturnLine(TcgthxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                    const basedata::DocumentLine& start);
} // namespace purchasing
