#include "retail/spxsxgspform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "retail/datasets.h"

#include <QDialog>

TspxsxgspForm* spxsxgspForm = nullptr;

TspxsxgspForm::TspxsxgspForm(QWidget* parent)
    : ui::LineDialog(QStringLiteral("商品信息"),
                     {QStringLiteral("参考售价："), QStringLiteral("数量："), QStringLiteral("打折率："), {},
                      QStringLiteral("客户消费该商品记录")},
                     parent)
{
    setObjectName("spxsxgspForm");
    DBGrid1->setDataset(retail::ADOQ_xsspjl());
}

void TspxsxgspForm::takeLine()
{
    if (CallerMode == Caller::None) return;
    basedata::LineBuffer lines = CallerMode == Caller::PickedList ? retail::PickedSaleLines() : retail::SaleLines();
    basedata::DocumentLine line;
    line.goodsNumber = goods().number;
    line.name = goods().name;
    line.unit = goods().unit;
    line.model = goods().model;
    line.colour = goods().colour;
    line.price = entry().price;
    line.discount = entry().discount;
    line.quantity = entry().quantity;
    line.amount = entry().amount;
    // Only the picker adds; the documents change the line the opener showed.
    if (CallerMode == Caller::PickedList && AddMode) lines.append(line);
    else lines.change(lines.dataset()->recNo(), line);
}

namespace retail {

bool OpenSaleLine(TspxsxgspForm::Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
                  const basedata::DocumentLine& start)
{
    TspxsxgspForm* f = spxsxgspForm;
    if (add) {
        db::Dataset* history = ADOQ_xsspjl();
        history->close();
        history->setParam("spbh", goods.number);
        history->open();
        f->DBGrid1->setColumnWidths({80, 80, 70, 70, 70});
    }
    ui::LineDialog::Entry entry;
    entry.price = start.price;
    entry.quantity = add ? 1 : start.quantity;
    entry.discount = start.discount;
    f->prepare({goods.number, goods.name, goods.model, goods.unit, goods.maker, goods.colour, stock, goods.remark},
               entry, add);
    f->CallerMode = mode;
    f->AddMode = add;
    return f->showModal() == QDialog::Accepted;
}

} // namespace retail
