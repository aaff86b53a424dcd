/*
 * Adapts the shared goods picker to loss and overflow documents. setup() describes its two stock
 * lists and the buffer of picked lines, PickLossGoods() sets the kind and runs the picker,
 * editLine() passes each line to the line dialog, and completeLine() checks a line against the
 * catalogue and completes it.
 */
#include "inventory/bsbyzjspform.h"

#include "inventory/bsbyxgspform.h"
#include "inventory/datasets.h"

TbsbyzjspForm* bsbyzjspForm = nullptr;

namespace {

// "（商品报损）" or "（商品报溢）" after a caption.
QString withKind(const char* caption, inventory::LossKind kind)
{
    return QString::fromUtf8(caption) + QStringLiteral("（") + inventory::kindNames(kind).title + QStringLiteral("）");
}

basedata::GoodsPickerForm::Setup setup()
{
    basedata::GoodsPickerForm::Setup s;
    // Only a starting caption: PickLossGoods() replaces it with the one for the document's kind
    // before each run.
    s.caption = withKind("增加商品", inventory::LossKind::Loss);
    s.hint = QStringLiteral("请输入商品编号或名称查询商品，查询到商品后添加到右边所选商品");
    // Only the warehouse's goods can be written off or booked in: no catalogue-wide form.
    s.refreshLink = false;
    s.lists = {
        {QStringLiteral("商品清单"), nullptr, inventory::ADOQ_spqdwjck(), {60, 100, 50, 60, 50, 50}, QString(),
         QStringLiteral("库存数"), true, false},
        {QStringLiteral("商品列表"), nullptr, inventory::ADOQ_splbwjck(), {60, 90, 40, 50, 50, 0}, QString(),
         QStringLiteral("库存数"), true, true},
    };
    s.picked = inventory::PickedLossLines();
    s.pickedWidths = {0, 100, 50, 50, 160, 0};
    return s;
}

} // namespace

TbsbyzjspForm::TbsbyzjspForm(QWidget* parent)
    : basedata::GoodsPickerForm(setup(), parent)
{
    setObjectName("bsbyzjspForm");
}

void TbsbyzjspForm::editLine(const basedata::GoodsFacts& goods, const QString& stock,
                             const basedata::DocumentLine& start, bool add)
{
    // A new line's caption names the kind, for example 商品信息（商品报溢）; a change uses one caption for
    // both kinds.
    const QString caption = add ? withKind("商品信息", Kind) : QStringLiteral("修改商品信息");
    bsbyxgspForm->open(TbsbyxgspForm::Caller::PickedList, add, caption, goods, stock, start);
}

QString TbsbyzjspForm::completeLine(basedata::DocumentLine& line)
{
    // The goods is looked up again by number, so model and colour come from the catalogue as it is
    // now. A returned text is the refusal; an empty string accepts the line.
    const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
    if (!goods) return QStringLiteral("该商品已被删除，请先删除此行！");
    line.model = goods->model;
    line.colour = goods->colour;
    return {};
}

namespace inventory {

bool PickLossGoods(basedata::LineBuffer& lines, const QString& warehouse, LossKind kind)
{
    // Kind is set before pick(), because editLine() reads it while the picker is running.
    bsbyzjspForm->Kind = kind;
    bsbyzjspForm->setCaption(withKind("增加商品", kind));
    return bsbyzjspForm->pick(lines, warehouse);
}

} // namespace inventory
