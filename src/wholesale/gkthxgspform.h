#pragma once
// The customer return's line dialog: one goods with, for a new line, its
// sales history; the price, discount and quantity of one line, written into
// the return picker's picked list or the return's own lines.

#include "basedata/goodslinedialog.h"

class TgkthxgspForm : public basedata::GoodsLineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, ReturnLines = 2 };
    Caller CallerMode = Caller::None;

    explicit TgkthxgspForm(QWidget* parent = nullptr);

protected:
    std::optional<basedata::LineBuffer> lines() const override;
    // Only the picker adds; the return changes the line the opener showed.
    bool appends() const override { return AddMode && CallerMode == Caller::PickedList; }
};

extern TgkthxgspForm* gkthxgspForm;

namespace wholesale {
// The dialog on a goods: a new picked line (PickedList with add) starts
// from the price and discount given at quantity 1 over the goods' sales
// history; a change shows the line given. True when 确定 wrote the line.
bool OpenReturnLine(TgkthxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                    const basedata::DocumentLine& start);
} // namespace wholesale
