#include "retail/salegoods.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"

namespace retail {
namespace {

const char* const Columns = "g.[商品编号],g.[商品名称],g.[单位],g.[规格型号],g.[颜色],g.[预设售价]";

std::optional<SaleGoods> first(const QString& sql, const QString& typed)
{
    db::Statement st(*vekoralDMForm->mainADOC, QString(sql).arg(QString::fromUtf8(Columns)), {{"code", typed}});
    if (!st.step()) return std::nullopt;
    SaleGoods g;
    g.number = st.value(0).toString();
    g.name = st.value(1).toString();
    g.unit = st.value(2).toString();
    g.model = st.value(3).toString();
    g.colour = st.value(4).toString();
    g.price = st.value(5).isNull() ? Money() : Money::fromDouble(st.value(5).toDouble());
    return g;
}

} // namespace

std::optional<SaleGoods> FindSaleGoods(const QString& typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty()) return std::nullopt;
    // A goods number that is also another goods' barcode means the goods of that number.
    if (auto g = first("select %1 from [商品信息] g where g.[商品编号]=:code order by g.[编号] limit 1", code)) return g;
    if (auto g = first("select %1 from [商品信息] g where g.[商品条码]=:code order by g.[编号] limit 1", code)) return g;
    // The join passes over an extra barcode whose goods row is gone: such a
    // line would sell at 0 and move the stock of goods that do not exist.
    return first("select %1 from [商品条码] t join [商品信息] g on g.[商品编号]=t.[商品编号] "
                 "where t.[商品条码]=:code order by t.rowid limit 1",
                 code);
}

basedata::DocumentLine SaleLine(const SaleGoods& goods, double discount, double quantity)
{
    basedata::DocumentLine l;
    l.goodsNumber = goods.number;
    l.name = goods.name;
    l.unit = goods.unit;
    l.model = goods.model;
    l.colour = goods.colour;
    l.price = goods.price;
    l.discount = discount;
    l.quantity = quantity;
    l.amount = lineAmount(quantity, goods.price, discount);
    return l;
}

double WarehouseStock(const QString& goodsNumber, const QString& warehouse)
{
    db::Dataset* q = vekoralDMForm->ADOQ_spkcxx;
    q->close();
    q->setParams({{"spbh", goodsNumber}, {"shck", warehouse}});
    q->open();
    const double stock = q->isEmpty() ? 0 : q->field("数量").asFloat();
    q->close();
    return stock;
}

} // namespace retail
