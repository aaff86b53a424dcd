/*
 * Asks for the counted quantity of one goods and passes it to the count buffer. open keeps the
 * book quantity and the mode for takeLine, which by that mode either changes a count or adds the
 * goods.
 */
#include "inventory/pdspslform.h"

#include "inventory/stocktaking.h"

#include <QLineEdit>

TpdspslForm* pdspslForm = nullptr;

namespace {

ui::LineDialog::Boxes countBoxes()
{
    ui::LineDialog::Boxes b;
    b.quantity = QStringLiteral("盘点数量：");
    b.signedQuantity = true;   // a count below nothing is typed as it was found
    return b;
}

} // namespace

TpdspslForm::TpdspslForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("盘点数量"), countBoxes(), parent)
{
    setObjectName("pdspslForm");
    Edit1->setText(QStringLiteral("1"));
}

bool TpdspslForm::open(const Goods& goods, double book, double count, bool add)
{
    // Used only when the goods is added; a changed count sends just the number and the new
    // quantity.
    mBook = book;
    Entry start;
    start.quantity = count;
    prepare(goods, start, false);
    // Set after prepare, so that the caller's mode is the one takeLine finds.
    AddMode = add;
    return showModal() == QDialog::Accepted;
}

bool TpdspslForm::isComplete(QString& reason, QWidget*& box) const
{
    if (readQuantity(Edit1->text())) return true;
    reason = QStringLiteral("盘点数量不是有效的数字！");
    box = Edit1;
    return false;
}

void TpdspslForm::takeLine()
{
    const Goods& g = goods();
    if (!AddMode) {
        inventory::ChangeCount(g.number, entry().quantity);
        return;
    }
    // A goods deleted since the stock list was read cannot be counted.
    if (!inventory::AddCountedGoods(g.number, g.name, mBook, entry().quantity))
        throw inventory::StocktakingRefusal(QStringLiteral("商品信息中没有该商品，不能盘点！"));
}
