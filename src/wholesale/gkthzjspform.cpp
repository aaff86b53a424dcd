/*
 * Configures the goods picker for returns and links it to the line dialog. PickReturnGoods() sets
 * the discount and runs the picker; editLine() passes a goods on to OpenReturnLine(), which writes
 * into the picked list.
 */
#include "wholesale/gkthzjspform.h"

#include "platform/money.h"
#include "retail/datasets.h"
#include "wholesale/gkthxgspform.h"

TgkthzjspForm* gkthzjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（销售退货）");
    s.hint = QStringLiteral("请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    // Goods come back only into a warehouse that keeps them: no catalogue-wide lists.
    s.refreshLink = false;
    s.lists = {
        {QStringLiteral("商品清单"), nullptr, retail::ADOQ_spqdsjck(), {60, 90, 35, 60, 35, 50, 45},
         QStringLiteral("预设售价"), QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), nullptr, retail::ADOQ_splbsjck(), {60, 90, 35, 50, 60, 45, 0},
         QStringLiteral("预设售价"), QStringLiteral("库存数"), true, true},
    };
    // The same buffer TgkthxgspForm::lines() gives for PickedList; the two must agree, or the line
    // dialog would write where this picker does not look.
    s.picked = retail::PickedSaleLines();
    s.pickedWidths = {0, 110, 45, 0, 0, 45, 55, 45, 60, 0};
    return s;
}

} // namespace

TgkthzjspForm::TgkthzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("gkthzjspForm");
}

void TgkthzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    // Works on a copy. A new line gets the customer's discount, halves going to the even digit:
    // 0.875 becomes 0.88, 0.625 becomes 0.62. A changed line keeps its own.
    basedata::DocumentLine line = start;
    // The discount is offered with two decimals and priced as offered.
    if (add) line.discount = money::roundHalfEven(DefaultDiscount, 2);
    wholesale::OpenReturnLine(TgkthxgspForm::Caller::PickedList, add, goods, stock, line);
}

namespace wholesale {

bool PickReturnGoods(basedata::LineBuffer& returnLines, const QString& warehouse, double discount)
{
    // Set on every call, before the picker runs, or new lines would start at the previous
    // customer's discount.
    gkthzjspForm->DefaultDiscount = discount;
    return gkthzjspForm->pick(returnLines, warehouse);
}

} // namespace wholesale
