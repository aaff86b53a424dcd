/*
 * Asks for the quantity of one goods and writes it to a reference list. addGoods and
 * changeQuantity both go through openOn, which stores the kind, mode and row, fills the boxes and
 * runs the dialog modal. takeLine then sets, accumulates or adds, and emits referenceWritten. A
 * declined question is passed from takeLine to accept through mStayOpen, so takeLine has to run
 * first.
 */
#include "inventory/jthckxgspform.h"

#include "platform/db/filter.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TjthckxgspForm* jthckxgspForm = nullptr;

namespace {

// Also the key by which the constructor finds the base's label, so boxes() and that search must
// use the same text.
const QString QuantityCaption = QStringLiteral("参考进货数量：");

ui::LineDialog::Boxes boxes()
{
    ui::LineDialog::Boxes b;
    b.quantity = QuantityCaption;
    return b;
}

QString quantityCaption(inventory::ReferenceKind kind)
{
    return kind == inventory::ReferenceKind::Buy ? QuantityCaption : QStringLiteral("参考退货数量：");
}

} // namespace

TjthckxgspForm::TjthckxgspForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("输入参考进货数量"), boxes(), parent)
{
    setObjectName("jthckxgspForm");
    // The base's caption of the quantity box, which each opening names for its list.
    Label9 = nullptr;
    // The label is known only by its text and its lack of an object name, so the search has to
    // come before any renaming or change of caption.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QuantityCaption && l->objectName().isEmpty()) Label9 = l;
    Q_ASSERT(Label9);
    Label9->setObjectName("Label9");
    Label10 = new QLabel(QStringLiteral("（数量只作为一个进货或退货的参考，不修改实际库存）"), this);
    Label10->setObjectName("Label10");
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->insertWidget(2, Label10);
    BitBtn2->setText(QStringLiteral("退出"));
}

bool TjthckxgspForm::addGoods(inventory::ReferenceKind kind, const inventory::ReferenceRow& goods,
                              const QString& remark)
{
    setWindowTitle(kind == inventory::ReferenceKind::Buy ? QStringLiteral("输入参考进货数量")
                                                         : QStringLiteral("输入参考退货数量"));
    return openOn(kind, true, goods, remark);
}

bool TjthckxgspForm::changeQuantity(inventory::ReferenceKind kind, qint64 id, const inventory::ReferenceRow& row,
                                    const QString& remark)
{
    // Read by takeLine only when AddMode is false, so addGoods can leave an older value here.
    mId = id;
    setWindowTitle(QStringLiteral("修改数量"));
    return openOn(kind, false, row, remark);
}

bool TjthckxgspForm::openOn(inventory::ReferenceKind kind, bool add, const inventory::ReferenceRow& row,
                          const QString& remark)
{
    CallerMode = kind;
    AddMode = add;
    mRow = row;
    mStayOpen = false;
    Label9->setText(quantityCaption(kind));
    Entry start;
    start.quantity = row.quantity;
    prepare({row.goods, row.name, row.model, row.unit, row.supplier, row.colour, db::displayText(row.stock), remark},
            start, false);
    // prepare has just put the row's quantity in the box; adding starts blank, so the clearing
    // must follow it.
    if (add) Edit1->clear();
    return showModal() == QDialog::Accepted;
}

void TjthckxgspForm::takeLine()
{
    if (!CallerMode) return;
    const inventory::ReferenceKind kind = *CallerMode;
    const double quantity = entry().quantity;
    // Changing replaces and adding accumulates: with 5 on the list and 3 entered, a change leaves
    // 3, an agreed addition makes 8.
    if (!AddMode) {
        inventory::SetReferenceQuantity(kind, mId, quantity);
    } else if (inventory::ReferenceHolds(kind, mRow.goods)) {
        const QString question = kind == inventory::ReferenceKind::Buy
                                     ? QStringLiteral("参考进货中已经存在该商品，是否累加数量？")
                                     : QStringLiteral("参考退货中已经存在该商品，是否累加数量？");
        if (!ui::confirm(question)) {
            // Returns before the signal as well, since nothing was written.
            mStayOpen = true;
            return;
        }
        inventory::AddToReferenceQuantity(kind, mRow.goods, quantity);
    } else {
        inventory::ReferenceRow row = mRow;
        row.quantity = quantity;
        inventory::AddReferenceRow(kind, row);
    }
    emit referenceWritten(kind, mRow.goods);
}

void TjthckxgspForm::accept()
{
    // Reads and clears the flag in one step: this closing is skipped, and the next 确定 is judged
    // afresh.
    if (std::exchange(mStayOpen, false)) return;
    ui::LineDialog::accept();
}
