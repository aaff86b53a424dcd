/*
 * Adapts the general goods picker to transfers: setup names the stock lists to choose from and the
 * buffer that collects the picks. Each pick goes through editLine to the quantity dialog, which
 * writes to that same buffer. On confirmation completeLine checks a line against the catalogue
 * before it reaches the transfer's own lines. Both this form and the line dialog are global
 * objects that must exist before picking starts.
 */
#include "inventory/khjhzjspform.h"

#include "inventory/datasets.h"
#include "inventory/khjhxgspform.h"

TkhjhzjspForm* khjhzjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（库存调拨）");
    s.hint = QStringLiteral("请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    // Only the out warehouse's goods can be moved: no catalogue-wide form.
    s.refreshLink = false;
    // The loss picker's two lists of one warehouse's stock rows.
    s.lists = {
        {QStringLiteral("商品清单"), nullptr, inventory::ADOQ_spqdwjck(), {60, 100, 50, 60, 50, 50}, QString(),
         QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), nullptr, inventory::ADOQ_splbwjck(), {60, 90, 40, 50, 50, 0}, QString(),
         QStringLiteral("库存数"), true, true},
    };
    // This must be the buffer the line dialog writes for Caller::PickedList, or picked goods would
    // not appear in the picker's list.
    s.picked = inventory::PickedTransferLines();
    s.pickedWidths = {0, 160, 100, 100, 0};
    return s;
}

} // namespace

TkhjhzjspForm::TkhjhzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("khjhzjspForm");
}

void TkhjhzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    // The result is not needed here: on confirmation the dialog has already written the picked
    // list itself.
    khjhxgspForm->open(TkhjhxgspForm::Caller::PickedList, add, goods, stock, start);
}

// A returned text refuses the line and is its message; an empty string accepts it. Model and
// colour are overwritten from the catalogue, while the quantity stays as entered.
QString TkhjhzjspForm::completeLine(basedata::DocumentLine& line)
{
    const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
    if (!goods) return QStringLiteral("该行商品编号不正确，请核查！");
    line.model = goods->model;
    line.colour = goods->colour;
    return {};
}

namespace inventory {

bool PickTransferGoods(const QString& outWarehouse)
{
    basedata::LineBuffer target = TransferLines();
    return khjhzjspForm->pick(target, outWarehouse);
}

} // namespace inventory
