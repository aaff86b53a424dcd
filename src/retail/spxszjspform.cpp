/*
 * Configures the common goods picker for sale documents and links it to the sale line dialog.
 * PickSaleGoods sets the caller and discount on the one shared form and runs pick(); editLine then
 * passes a chosen goods to the dialog, which writes into the picked list.
 */
#include "retail/spxszjspform.h"

#include "app/vekoraldmform.h"
#include "platform/ui/dbgrid.h"
#include "retail/datasets.h"
#include "retail/spxsxgspform.h"

TspxszjspForm* spxszjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（商品销售）");
    s.warehouseSwitch = true;
    // Goods are sold from the catalogue, never added to it here.
    s.refreshLink = false;
    s.lists = {
        // Names wide enough to tell the goods apart.
        {QStringLiteral("商品清单"), retail::ADODS_spqdsj(), retail::ADOQ_spqdsjck(), {60, 150, 35, 60, 35, 60, 45},
         QStringLiteral("预设售价"), QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), retail::ADODS_splbsj(), retail::ADOQ_splbsjck(), {60, 120, 35, 60, 60, 45, 0},
         QStringLiteral("预设售价"), QStringLiteral("库存数"), true, true},
        // The last purchase price starts the line; 进货日期 wide enough for a whole "yyyy-MM-dd".
        {QStringLiteral("最近进货"), vekoralDMForm->ADODS_zjjh, nullptr, {60, 150, 35, 40, 35, 50, 80, 0},
         QStringLiteral("单价"), QString(), false, false},
    };
    // The same buffer the line dialog writes to in PickedList mode, so its lines land in this
    // picker's list.
    s.picked = retail::PickedSaleLines();
    s.pickedWidths = {0, 110, 45, 0, 0, 45, 55, 45, 60, 0};
    return s;
}

} // namespace

// setup() reads vekoralDMForm, so the data module must exist before this form is built.
TspxszjspForm::TspxszjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("spxszjspForm");
}

void TspxszjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    basedata::DocumentLine line = start;
    // With a DefaultDiscount of 0.9 a new line starts at 0.9; a line being changed keeps the
    // discount it already carries.
    if (add) line.discount = DefaultDiscount;
    retail::OpenSaleLine(TspxsxgspForm::Caller::PickedList, add, goods, stock, line);
}

namespace retail {

bool PickSaleGoods(TspxszjspForm::Caller caller, basedata::LineBuffer& saleLines, const QString& warehouse,
                   double discount)
{
    TspxszjspForm* f = spxszjspForm;
    // Both are set on every call before pick(), or the discount of the previous document would be
    // proposed for this one.
    f->CallerMode = caller;
    f->DefaultDiscount = discount;
    return f->pick(saleLines, warehouse);
}

} // namespace retail
