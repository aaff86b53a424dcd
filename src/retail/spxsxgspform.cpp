/*
 * Fits the common goods line dialog out for sales and picks the line buffer its result goes to.
 * OpenSaleLine must set CallerMode before open(), because lines() and appends() decide by it.
 */
#include "retail/spxsxgspform.h"

#include "retail/datasets.h"

TspxsxgspForm* spxsxgspForm = nullptr;

TspxsxgspForm::TspxsxgspForm(QWidget* parent)
    : basedata::GoodsLineDialog({QStringLiteral("参考售价："), QStringLiteral("数量："), QStringLiteral("打折率："), {},
                                 QStringLiteral("客户消费该商品记录"), retail::ADOQ_xsspjl()},
                                parent)
{
    setObjectName("spxsxgspForm");
}

std::optional<basedata::LineBuffer> TspxsxgspForm::lines() const
{
    // Without a caller there is no buffer to write to; WholesaleLine and TillLine both end in
    // SaleLines().
    if (CallerMode == Caller::None) return std::nullopt;
    return CallerMode == Caller::PickedList ? retail::PickedSaleLines() : retail::SaleLines();
}

namespace retail {

bool OpenSaleLine(TspxsxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                  const basedata::DocumentLine& start)
{
    spxsxgspForm->CallerMode = mode;
    return spxsxgspForm->open(add, goods, stock, start);
}

} // namespace retail
