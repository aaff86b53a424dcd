/*
 * Fits the shared goods picker to purchase returns, offering goods by warehouse stock alone. Lines
 * to price go to the return's line dialog in picked-list mode, and PickReturnGoods passes the
 * caller's buffer and warehouse to the one global form.
 */
#include "purchasing/cgthzjspform.h"

#include "purchasing/cgthxgspform.h"
#include "purchasing/datasets.h"

TcgthzjspForm* cgthzjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（采购退货）");
    s.hint = QStringLiteral("请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    // Only what the warehouse holds can go back: the lists have no catalogue-wide form.
    s.refreshLink = false;
    // The null in each entry stands where the receipt's picker has its catalogue-wide dataset.
    // Both queries here take the warehouse as a parameter.
    s.lists = {
        {QStringLiteral("商品清单"), nullptr, purchasing::ADOQ_spqdjjck(), {60, 90, 35, 60, 35, 50, 45},
         QStringLiteral("参考进价"), QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), nullptr, purchasing::ADOQ_splbjjck(), {60, 90, 35, 50, 60, 45, 0},
         QStringLiteral("参考进价"), QStringLiteral("库存数"), true, true},
    };
    s.picked = purchasing::PickedLines();
    // One width for each buffer column in order: name, unit, price, quantity and amount get room,
    // while number, model, colour and goods number are set to 0.
    s.pickedWidths = {0, 140, 50, 0, 0, 50, 50, 70, 0};
    return s;
}

} // namespace

TcgthzjspForm::TcgthzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("cgthzjspForm");
}

void TcgthzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    purchasing::OpenReturnLine(TcgthxgspForm::Caller::PickedList, add, goods, stock, start);
}

namespace purchasing {

bool PickReturnGoods(basedata::LineBuffer& returnLines, const QString& warehouse)
{
    return cgthzjspForm->pick(returnLines, warehouse);
}

} // namespace purchasing
