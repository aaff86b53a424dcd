/*
 * Runs the quantity dialog for one transfer goods and writes the result to one of two line
 * buffers. open stores which buffer is meant and hands the goods' texts to the base dialog; on
 * confirmation takeLine builds the line and writes it according to that stored mode.
 * ChangeTransferLine is the entry for a line already in the transfer and uses the global form,
 * which must exist by then.
 */
#include "inventory/khjhxgspform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/guard.h"

TkhjhxgspForm* khjhxgspForm = nullptr;

namespace {

ui::LineDialog::Boxes boxes()
{
    ui::LineDialog::Boxes b;
    b.quantity = QStringLiteral("数    量：");
    b.emptyQuantity = QStringLiteral("0");
    return b;
}

} // namespace

TkhjhxgspForm::TkhjhxgspForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("商品信息"), boxes(), parent)
{
    setObjectName("khjhxgspForm");
}

bool TkhjhxgspForm::open(Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                         const basedata::DocumentLine& start)
{
    // Set before the base dialog runs, because takeLine reads it to choose the buffer.
    CallerMode = mode;
    Entry entry;
    entry.quantity = start.quantity;
    return ui::LineDialog::open(
        {goods.number, goods.name, goods.model, goods.unit, goods.maker, goods.colour, stock, goods.remark}, entry, add);
}

void TkhjhxgspForm::takeLine()
{
    // Only the quantity comes from the dialog's entry; the number and texts are those of the goods
    // passed to open.
    basedata::DocumentLine line;
    line.goodsNumber = goods().number;
    line.name = goods().name;
    line.unit = goods().unit;
    line.model = goods().model;
    line.colour = goods().colour;
    line.quantity = entry().quantity;
    switch (CallerMode) {
    case Caller::PickedList: {
        basedata::LineBuffer picked = inventory::PickedTransferLines();
        // A new line goes to the end; a change hits the picked list's current record, so that
        // position must not move while the dialog is open.
        if (AddMode) picked.append(line);
        else picked.change(picked.dataset()->recNo(), line);
        break;
    }
    case Caller::TransferLines: {
        basedata::LineBuffer lines = inventory::TransferLines();
        // This caller only changes existing lines, so AddMode is not consulted and the current
        // record is overwritten.
        lines.rewrite(lines.dataset()->recNo(), line);
        break;
    }
    case Caller::None: break;
    }
}

namespace inventory {

bool ChangeTransferLine()
{
    const basedata::LineBuffer buffer = TransferLines();
    if (!buffer.dataset()->hasCurrentRow()) return false;
    // Stays false when the goods is not found, the dialog is cancelled or the guard catches a
    // failure.
    bool changed = false;
    ui::guarded([&] {
        const basedata::DocumentLine line = buffer.line();
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
        if (!goods) return;
        changed = khjhxgspForm->open(TkhjhxgspForm::Caller::TransferLines, false, *goods,
                                     db::displayText(goods->stock), line);
    });
    return changed;
}

} // namespace inventory
