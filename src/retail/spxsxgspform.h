#pragma once
// The sale line dialog: one goods with its sales history, the price,
// quantity and discount of one line, written into the sale picker's picked
// list or straight into the current line of the sale's lines.

#include "basedata/goodslinedialog.h"

class TspxsxgspForm : public basedata::GoodsLineDialog {
    Q_OBJECT
public:
    explicit TspxsxgspForm(QWidget* parent = nullptr);

    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, WholesaleLine = 2, TillLine = 3 } CallerMode = Caller::None;

protected:
    std::optional<basedata::LineBuffer> lines() const override;
    // Only the picker adds; the documents change the line the opener showed.
    bool appends() const override { return AddMode && CallerMode == Caller::PickedList; }
};

extern TspxsxgspForm* spxsxgspForm;

namespace retail {

// The dialog on a goods as its openers prepare it: a new picked line
// (PickedList with add) starts from the price and discount given and
// quantity 1 in the tall layout with the goods' sales history; a change
// shows the line given in the short layout, the stock as the opener reads
// it. True when 确定 wrote the line; the sale documents then work out their
// totals again from their lines.
bool OpenSaleLine(TspxsxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                  const basedata::DocumentLine& start);

} // namespace retail
