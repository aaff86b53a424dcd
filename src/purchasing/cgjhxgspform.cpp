#include "purchasing/cgjhxgspform.h"

#include "basedata/datasets.h"
#include "basedata/spxxszsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/datasets.h"

#include <QDialog>
#include <QScopeGuard>

TcgjhxgspForm* cgjhxgspForm = nullptr;

TcgjhxgspForm::TcgjhxgspForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("商品信息"),
                     {QStringLiteral("参考进价："), QStringLiteral("数量："), {}, {}, QStringLiteral("进货该商品记录")},
                     parent)
{
    setObjectName("cgjhxgspForm");
    DBGrid1->setDataset(basedata::ADOQ_jhspjl());
}

void TcgjhxgspForm::takeLine()
{
    if (CallerMode == Caller::None) return;
    basedata::LineBuffer lines =
        CallerMode == Caller::PickedList ? purchasing::PickedLines() : purchasing::ReceiptLines();
    basedata::DocumentLine line;
    line.goodsNumber = goods().number;
    line.name = goods().name;
    line.unit = goods().unit;
    line.model = goods().model;
    line.colour = goods().colour;
    line.price = entry().price;
    line.quantity = entry().quantity;
    line.amount = entry().amount;
    if (AddMode) lines.append(line);
    else lines.change(lines.dataset()->recNo(), line);
}

namespace purchasing {

bool OpenPurchaseLine(TcgjhxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                      const basedata::DocumentLine& start)
{
    TcgjhxgspForm* f = cgjhxgspForm;
    if (add) {
        db::Dataset* history = basedata::ADOQ_jhspjl();
        history->close();
        history->setParam("spbh", goods.number);
        history->open();
        f->DBGrid1->setColumnWidths({80, 80, 70, 70, 70});
    }
    ui::LineDialog::Entry entry;
    entry.price = start.price;
    entry.quantity = add ? 1 : start.quantity;
    f->prepare({goods.number, goods.name, goods.model, goods.unit, goods.maker, goods.colour, stock, goods.remark},
               entry, add);
    f->CallerMode = mode;
    f->AddMode = add;
    return f->showModal() == QDialog::Accepted;
}

void AddNewGoodsForPurchase(basedata::GoodsEditorCaller caller)
{
    // The editor hands the goods it saved to the purchase line dialog.
    const QMetaObject::Connection c =
        QObject::connect(spxxszsForm, &TspxxszsForm::newGoodsForPurchase, [](const basedata::NewGoodsHandOff& g) {
            TakeNewGoods(g);
        });
    const auto done = qScopeGuard([&] { QObject::disconnect(c); });
    basedata::OpenGoodsEditorForAdd(false, caller);
}

void TakeNewGoods(const basedata::NewGoodsHandOff& g)
{
    basedata::GoodsFacts goods;
    goods.number = g.number;
    goods.name = g.name;
    goods.model = g.model;
    goods.unit = g.unit;
    goods.maker = g.maker;
    goods.colour = g.colour;
    goods.remark = g.remark;
    basedata::DocumentLine start;
    start.price = g.purchasePrice;
    const auto mode = g.lineCaller == basedata::PurchaseLineCaller::PickedList ? TcgjhxgspForm::Caller::PickedList
                                                                               : TcgjhxgspForm::Caller::ReceiptLines;
    OpenPurchaseLine(mode, true, goods, g.currentStock, start);
}

} // namespace purchasing
