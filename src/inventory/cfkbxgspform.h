#pragma once
// The split and bundle line dialog: one goods with its stock, the line's
// cost price and quantity, written into the picker's picked list or into
// the split's or bundle's own lines. An emptied quantity becomes 1.

#include "basedata/goodslinedialog.h"
#include "basedata/numbering.h"

class TcfkbxgspForm : public basedata::GoodsLineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, SplitLines = 2, BundleLines = 3 };
    Caller CallerMode = Caller::None;

    explicit TcfkbxgspForm(QWidget* parent = nullptr);

protected:
    std::optional<basedata::LineBuffer> lines() const override;
    // Only a picked line is ever added; the document's lines are changed in place.
    bool appends() const override { return AddMode && CallerMode == Caller::PickedList; }
};

extern TcfkbxgspForm* cfkbxgspForm;

namespace inventory {

// 修改商品 of the split (DocumentKind::Split) or bundle page: the dialog on
// the current line of its buffer, its goods' stock over all warehouses
// shown; nothing when the buffer is closed or empty or the goods is gone.
// True when 确定 changed the line.
bool ChangeSplitBundleLine(basedata::DocumentKind kind);

} // namespace inventory
