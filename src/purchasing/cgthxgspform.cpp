/*
 * Sets up the shared goods line dialog for returns, with the goods' purchase history beside price
 * and quantity. OpenReturnLine stores the caller's mode, and lines() turns that mode into the
 * buffer to work on.
 */
#include "purchasing/cgthxgspform.h"

#include "basedata/datasets.h"
#include "purchasing/datasets.h"

TcgthxgspForm* cgthxgspForm = nullptr;

TcgthxgspForm::TcgthxgspForm(QWidget* parent)
    : basedata::GoodsLineDialog({QStringLiteral("单价："), QStringLiteral("数量："), {}, {},
                                 QStringLiteral("进货该商品记录"), basedata::ADOQ_jhspjl()},
                                parent)
{
    setObjectName("cgthxgspForm");
}

std::optional<basedata::LineBuffer> TcgthxgspForm::lines() const
{
    switch (CallerMode) {
    case Caller::PickedList: return purchasing::PickedLines();
    // A return being entered uses the same buffer as a receipt being entered.
    case Caller::ReturnLines: return purchasing::ReceiptLines();
    case Caller::None: break;
    }
    return std::nullopt;
}

namespace purchasing {

bool OpenReturnLine(TcgthxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                    const basedata::DocumentLine& start)
{
    // Must be set before open, because lines() chooses the buffer by it.
    cgthxgspForm->CallerMode = mode;
    return cgthxgspForm->open(add, goods, stock, start);
}

} // namespace purchasing
