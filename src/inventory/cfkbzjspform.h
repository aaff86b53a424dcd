#pragma once
// The split and bundle goods picker: the goods with a row in the document's
// warehouse, whatever its quantity, at their cost price, as a list and by
// category; picked lines get their price and quantity in the line dialog
// and go by 确定 into the split's produced goods or the bundle's consumed ones.

#include "basedata/goodspickerform.h"
#include "basedata/numbering.h"

class TcfkbzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TcfkbzjspForm(QWidget* parent = nullptr);

    // The buffer 确定 appends to.
    enum class Kind { None = 0, Split = 1, Bundle = 2 };
    Kind DocKind = Kind::None;

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
};

extern TcfkbzjspForm* cfkbzjspForm;

namespace inventory {

// 添加商品 of the split (DocumentKind::Split) or bundle page: the picker on
// the page's warehouse, appending to [临时拆分单] or [临时捆绑单]. An empty
// warehouse is refused with its message and opens nothing; the page then
// puts the focus on its warehouse box. True when lines were appended.
bool PickSplitBundleGoods(basedata::DocumentKind kind, const QString& warehouse);

} // namespace inventory
