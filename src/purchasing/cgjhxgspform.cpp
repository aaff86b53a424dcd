/*
 * Opens the purchase line dialog for a picked list or a receipt, either to change a line or to add
 * one. Both entry points set CallerMode on the one global dialog before opening it, and lines()
 * turns that mode into the buffer to work on.
 */
#include "purchasing/cgjhxgspform.h"

#include "basedata/datasets.h"
#include "basedata/spxxszsform.h"
#include "purchasing/datasets.h"

#include <QScopeGuard>

TcgjhxgspForm* cgjhxgspForm = nullptr;

TcgjhxgspForm::TcgjhxgspForm(QWidget* parent)
    : basedata::GoodsLineDialog({QStringLiteral("参考进价："), QStringLiteral("数量："), {}, {},
                                 QStringLiteral("进货该商品记录"), basedata::ADOQ_jhspjl()},
                                parent)
{
    setObjectName("cgjhxgspForm");
}

std::optional<basedata::LineBuffer> TcgjhxgspForm::lines() const
{
    switch (CallerMode) {
    case Caller::PickedList: return purchasing::PickedLines();
    case Caller::ReceiptLines: return purchasing::ReceiptLines();
    case Caller::None: break;
    }
    // With no caller set there is no buffer to work on.
    return std::nullopt;
}

namespace purchasing {

bool OpenPurchaseLine(TcgjhxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                      const basedata::DocumentLine& start)
{
    cgjhxgspForm->CallerMode = mode;
    return cgjhxgspForm->open(add, goods, stock, start);
}

void AddNewGoodsForPurchase(basedata::GoodsEditorCaller caller)
{
    // The editor hands the goods it saved to the purchase line dialog.
    const QMetaObject::Connection c =
        QObject::connect(spxxszsForm, &TspxxszsForm::newGoodsForPurchase, [](const basedata::NewGoodsHandOff& g) {
            TakeNewGoods(g);
        });
    // Disconnects on every way out, exceptions included. A connection left behind would make the
    // next new goods open the line dialog twice.
    const auto done = qScopeGuard([&] { QObject::disconnect(c); });
    basedata::OpenGoodsEditorForAdd(false, caller);
}

void TakeNewGoods(const basedata::NewGoodsHandOff& g)
{
    // Any caller other than the picked list counts as the receipt.
    cgjhxgspForm->CallerMode = g.lineCaller == basedata::PurchaseLineCaller::PickedList
                                   ? TcgjhxgspForm::Caller::PickedList
                                   : TcgjhxgspForm::Caller::ReceiptLines;
    ui::LineDialog::Entry start;
    // The purchase price just saved is proposed as the line's price; the rest of the entry keeps
    // its defaults.
    start.price = g.purchasePrice;
    cgjhxgspForm->open({g.number, g.name, g.model, g.unit, g.maker, g.colour, g.currentStock, g.remark}, start, true);
}

} // namespace purchasing
