/*
 * Edits the quantity and remark of one goods line in a modal dialog and writes the result into one
 * of two line buffers. open() stores the target and the add flag, fills the boxes and shows the
 * dialog; takeLine() reads that stored state to choose the buffer and to append or change.
 */
#include "inventory/bsbyxgspform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"

#include <QLineEdit>
#include <QPushButton>

TbsbyxgspForm* bsbyxgspForm = nullptr;

TbsbyxgspForm::TbsbyxgspForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("商品信息"), {{}, QStringLiteral("数    量："), {}, QStringLiteral("备注：")}, parent)
{
    setObjectName("bsbyxgspForm");
    // Enter means nothing here: the boxes are reached by Tab and the mouse.
    setEnterMovesFocus(false);
    setEnterButton(nullptr);
    BitBtn1->setDefault(false);
    BitBtn1->setAutoDefault(false);
}

bool TbsbyxgspForm::open(Caller mode, bool add, const QString& caption, const basedata::GoodsFacts& goods,
                         const QString& stock, const basedata::DocumentLine& start)
{
    CallerMode = mode;
    setWindowTitle(caption);
    Entry entry;
    entry.quantity = start.quantity;
    entry.remark = start.remark;
    prepare({goods.number, goods.name, goods.model, goods.unit, goods.maker, goods.colour, stock, goods.remark}, entry,
            false);
    // This must follow prepare(), which was handed the quantity and remark of start; a new line
    // begins with empty boxes instead.
    if (add) {
        Edit1->clear();
        Edit2->clear();
    }
    // Set before the dialog runs, because takeLine() depends on it.
    AddMode = add;
    return showModal() == QDialog::Accepted;
}

void TbsbyxgspForm::takeLine()
{
    basedata::LineBuffer to;
    switch (CallerMode) {
    case Caller::PickedList: to = inventory::PickedLossLines(); break;
    case Caller::DocumentLines: to = inventory::LossLines(); break;
    case Caller::None: return;
    }
    basedata::DocumentLine line;
    line.goodsNumber = goods().number;
    line.name = goods().name;
    line.unit = goods().unit;
    line.model = goods().model;
    line.colour = goods().colour;
    line.quantity = entry().quantity;
    line.remark = entry().remark;
    // Only a new picked line is appended. Any other case overwrites the row the target dataset
    // stands on, so that row must not move while the dialog is open.
    if (AddMode && CallerMode == Caller::PickedList) to.append(line);
    else to.change(to.dataset()->recNo(), line);
}
