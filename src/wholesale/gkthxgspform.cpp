/*
 * Supplies the line dialog with the return's labels, the goods' sales history and the buffer to
 * write to. OpenReturnLine() is the way in; CallerMode selects the buffer.
 */
#include "wholesale/gkthxgspform.h"

#include "retail/datasets.h"

TgkthxgspForm* gkthxgspForm = nullptr;

TgkthxgspForm::TgkthxgspForm(QWidget* parent)
    : basedata::GoodsLineDialog({QStringLiteral("退货单价："), QStringLiteral("数量："), QStringLiteral("打折率："), {},
                                 QStringLiteral("客户消费该商品记录"), retail::ADOQ_xsspjl()},
                                parent)
{
    setObjectName("gkthxgspForm");
}

std::optional<basedata::LineBuffer> TgkthxgspForm::lines() const
{
    switch (CallerMode) {
    case Caller::PickedList: return retail::PickedSaleLines();
    case Caller::ReturnLines: return retail::SaleLines();
    case Caller::None: break;
    }
    // Without a caller there is no buffer to write to.
    return std::nullopt;
}

namespace wholesale {

bool OpenReturnLine(TgkthxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                    const basedata::DocumentLine& start)
{
    // Set before open(), because lines() and appends() depend on it and the window is reused
    // between callers.
    gkthxgspForm->CallerMode = mode;
    return gkthxgspForm->open(add, goods, stock, start);
}

} // namespace wholesale
