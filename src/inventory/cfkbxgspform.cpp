/*
 * Sets up the line dialog for a cost price and a quantity and tells its base class, through
 * lines(), which buffer the line belongs to. CallerMode makes that choice, and because the one
 * dialog is shared and keeps the mode of its last use, it has to be set before each open.
 * ChangeSplitBundleLine does so for the line a split or bundle page stands on.
 */
#include "inventory/cfkbxgspform.h"

#include "basedata/goodsfacts.h"
#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/guard.h"
#include "purchasing/datasets.h"

TcfkbxgspForm* cfkbxgspForm = nullptr;

namespace {

ui::LineDialog::Boxes boxes()
{
    ui::LineDialog::Boxes b;
    b.price = QStringLiteral("成本价：");
    b.quantity = QStringLiteral("数量：");
    b.emptyQuantity = QStringLiteral("1");
    return b;
}

} // namespace

TcfkbxgspForm::TcfkbxgspForm(QWidget* parent)
    : basedata::GoodsLineDialog(boxes(), parent)
{
    setObjectName("cfkbxgspForm");
}

std::optional<basedata::LineBuffer> TcfkbxgspForm::lines() const
{
    switch (CallerMode) {
    // The picked list is the one [临时新增单据] the purchase picker fills too.
    case Caller::PickedList: return purchasing::PickedLines();
    case Caller::SplitLines: return inventory::SplitLines();
    case Caller::BundleLines: return inventory::BundleLines();
    case Caller::None: break;
    }
    // No caller set means no buffer at all, rather than a default one.
    return std::nullopt;
}

namespace inventory {

bool ChangeSplitBundleLine(basedata::DocumentKind kind)
{
    const bool split = kind == basedata::DocumentKind::Split;
    const basedata::LineBuffer buffer = split ? SplitLines() : BundleLines();
    if (!buffer.dataset()->hasCurrentRow()) return false;
    // Stays false when the goods is not found, so the early return inside the guard reports no
    // change.
    bool changed = false;
    ui::guarded([&] {
        const basedata::DocumentLine line = buffer.line();
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
        if (!goods) return;
        cfkbxgspForm->CallerMode = split ? TcfkbxgspForm::Caller::SplitLines : TcfkbxgspForm::Caller::BundleLines;
        // false opens the dialog for a change, not an addition, and the line's present values are
        // its start. The stock shown is the goods record's own figure, not that of the document's
        // warehouse.
        changed = cfkbxgspForm->open(false, *goods, db::displayText(goods->stock), line);
    });
    return changed;
}

} // namespace inventory
