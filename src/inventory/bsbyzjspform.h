#pragma once
// The loss and overflow goods picker: the goods with a row in the
// document's warehouse, whatever its quantity, as a list and by category;
// picked lines get their quantity and remark in the line dialog and go into
// the document, 规格型号 and 颜色 from the goods, by 确定.

#include "basedata/goodspickerform.h"
#include "inventory/lossoverflow.h"

class TbsbyzjspForm : public basedata::GoodsPickerForm {
    Q_OBJECT
public:
    explicit TbsbyzjspForm(QWidget* parent = nullptr);

    // The document's kind, for the captions of the picker and its dialog.
    inventory::LossKind Kind = inventory::LossKind::Loss;

protected:
    void editLine(const basedata::GoodsFacts& goods, const QString& stock, const basedata::DocumentLine& start,
                  bool add) override;
    // A goods gone from the catalogue since it was picked is refused.
    QString completeLine(basedata::DocumentLine& line) override;
};

extern TbsbyzjspForm* bsbyzjspForm;

namespace inventory {
// 添加商品 of the window: the picker on the document's lines and warehouse
// for the kind; true when it appended its picked lines.
bool PickLossGoods(basedata::LineBuffer& lines, const QString& warehouse, LossKind kind);
} // namespace inventory
