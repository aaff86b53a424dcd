/*
 * Fits the general line dialog to goods: it passes a start line's figures to the dialog on opening
 * and builds a DocumentLine from goods and entry when the line is taken, leaving the target buffer
 * to the subclass.
 */
#include "basedata/goodslinedialog.h"

#include "platform/db/dataset.h"

namespace basedata {

GoodsLineDialog::GoodsLineDialog(const Boxes& boxes, QWidget* parent)
    : ui::LineDialog(QStringLiteral("商品信息"), boxes, parent)
{
}

bool GoodsLineDialog::open(bool add, const GoodsFacts& goods, const QString& stock, const DocumentLine& start)
{
    Entry entry;
    entry.price = start.price;
    entry.quantity = start.quantity;
    entry.discount = start.discount;
    return open({goods.number, goods.name, goods.model, goods.unit, goods.maker, goods.colour, stock, goods.remark},
                entry, add);
}

void GoodsLineDialog::takeLine()
{
    std::optional<LineBuffer> to = lines();
    if (!to) return;
    DocumentLine line;
    line.goodsNumber = goods().number;
    line.name = goods().name;
    line.unit = goods().unit;
    line.model = goods().model;
    line.colour = goods().colour;
    line.price = entry().price;
    line.discount = entry().discount;
    line.quantity = entry().quantity;
    line.amount = entry().amount;
    // A change goes to the buffer's current record, so that record must still be the one the
    // dialog was opened on.
    if (appends()) to->append(line);
    else to->change(to->dataset()->recNo(), line);
}

} // namespace basedata
