/*
 * Sets up the goods picker over one warehouse's goods at cost price and runs it for a split or a
 * bundle. PickSplitBundleGoods checks the warehouse, then hands the kind's line buffer to pick;
 * for a single line, editLine opens the shared line dialog on the picked list. The picked lines
 * thus stay apart from the document's buffer while they are being edited.
 */
#include "inventory/cfkbzjspform.h"

#include "inventory/cfkbxgspform.h"
#include "inventory/datasets.h"
#include "platform/ui/messages.h"
#include "purchasing/datasets.h"

TcfkbzjspForm* cfkbzjspForm = nullptr;

namespace {

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    s.caption = QStringLiteral("增加商品（拆分商品）");
    s.hint = QStringLiteral("请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    // Only the warehouse's goods can be split or bundled: no catalogue-wide form.
    s.refreshLink = false;
    // The widths follow the column order of each query's select. In the second list 成本价 comes
    // before 规格, hence 50 then 60, and its last column, 类别编号, gets 0; reordering a select means
    // reordering its widths.
    s.lists = {
        {QStringLiteral("商品清单"), nullptr, inventory::ADOQ_spqdcbjck(), {60, 90, 35, 60, 35, 50, 45},
         QStringLiteral("成本价"), QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), nullptr, inventory::ADOQ_splbcbjck(), {60, 90, 35, 50, 60, 45, 0},
         QStringLiteral("成本价"), QStringLiteral("库存数"), true, true},
    };
    s.picked = purchasing::PickedLines();
    // One width for each of the picked list's nine columns, from 序号 (0) and the name (140) to 商品编号
    // (0).
    s.pickedWidths = {0, 140, 50, 0, 0, 50, 50, 70, 0};
    return s;
}

} // namespace

TcfkbzjspForm::TcfkbzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("cfkbzjspForm");
}

void TcfkbzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    // Set before open, because the dialog may have last served a document's own lines and would
    // otherwise take those as its buffer.
    cfkbxgspForm->CallerMode = TcfkbxgspForm::Caller::PickedList;
    cfkbxgspForm->open(add, goods, stock, start);
}

namespace inventory {

bool PickSplitBundleGoods(basedata::DocumentKind kind, const QString& warehouse)
{
    const bool split = kind == basedata::DocumentKind::Split;
    // A warehouse of blanks alone counts as empty.
    if (warehouse.trimmed().isEmpty()) {
        ui::showError(split ? QStringLiteral("拆分仓库不能为空！") : QStringLiteral("捆绑仓库不能为空！"));
        return false;
    }
    cfkbzjspForm->DocKind = split ? TcfkbzjspForm::Kind::Split : TcfkbzjspForm::Kind::Bundle;
    // One form serves both kinds and keeps its last caption, so each call sets it again.
    cfkbzjspForm->setCaption(split ? QStringLiteral("增加商品（拆分商品）") : QStringLiteral("增加商品（捆绑商品）"));
    basedata::LineBuffer target = split ? SplitLines() : BundleLines();
    return cfkbzjspForm->pick(target, warehouse);
}

} // namespace inventory
