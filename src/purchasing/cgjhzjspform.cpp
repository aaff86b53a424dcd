/*
 * Fits the shared goods picker to purchase receipts. The setup gives it the receipt's texts, goods
 * lists and picked-line buffer, and the two overrides send work onward: a line to price goes to
 * the purchase line dialog, a goods not yet listed goes to the goods editor. PickReceiptGoods runs
 * the one global form, which must have been created before.
 */
#include "purchasing/cgjhzjspform.h"

#include "app/vekoraldmform.h"
#include "basedata/spxxszsform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/datasets.h"

TcgjhzjspForm* cgjhzjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（采购进货）");
    s.hint = QStringLiteral("步骤一：请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    s.newGoodsHint = QStringLiteral("步骤二：如果是新的商品项目，即商品名称不在列表中，请点");
    s.warehouseSwitch = true;
    // Each entry names its catalogue-wide dataset first and its one-warehouse dataset second;
    // recent purchases have no warehouse form and pass null. Widths follow the dataset's column
    // order, so the last 0 of 商品列表 falls on 类别编号.
    s.lists = {
        {QStringLiteral("商品清单"), purchasing::ADODS_spqdjj(), purchasing::ADOQ_spqdjjck(), {60, 90, 35, 60, 35, 50, 45},
         QStringLiteral("参考进价"), QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), purchasing::ADODS_splbjj(), purchasing::ADOQ_splbjjck(), {60, 90, 35, 50, 60, 45, 0},
         QStringLiteral("参考进价"), QStringLiteral("库存数"), true, true},
        // 进货日期 wide enough for a whole "yyyy-MM-dd".
        {QStringLiteral("最近进货"), vekoralDMForm->ADODS_zjjh, nullptr, {60, 90, 35, 40, 35, 50, 80, 0},
         QStringLiteral("单价"), QString(), false, false},
    };
    s.picked = purchasing::PickedLines();
    s.pickedWidths = {0, 140, 50, 0, 0, 50, 50, 70, 0};
    return s;
}

} // namespace

TcgjhzjspForm::TcgjhzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("cgjhzjspForm");
}

void TcgjhzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    purchasing::OpenPurchaseLine(TcgjhxgspForm::Caller::PickedList, add, goods, stock, start);
}

void TcgjhzjspForm::newGoods()
{
    purchasing::AddNewGoodsForPurchase(basedata::GoodsEditorCaller::PurchasePicker);
}

namespace purchasing {

bool PickReceiptGoods(basedata::LineBuffer& receiptLines, const QString& warehouse)
{
    return cgjhzjspForm->pick(receiptLines, warehouse);
}

} // namespace purchasing
