#pragma once
// A started shop for the purchasing tests, with helpers that put suppliers
// and goods straight into the tables. The shop as prepared holds 主仓库 and
// 普通供货商.

#include "shopfixture.h"

struct PurchaseShop : ShopFixture {
    void goods(const QString& number, double stock = 0, double cost = 0, qint32 category = 0,
               const QString& name = QString())
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[预设进价],[最近进价],[销售总数],[销售总额],[生产厂商],[备注]) "
             "values(:b,:n,'个','大号','白','否',:c,:s,:cb,9.9,3,2,40,'某厂','')",
             {{"b", number}, {"n", name.isEmpty() ? "商品" + number : name}, {"c", category}, {"s", stock}, {"cb", cost}});
    }
    void supplier(const QString& name, double payable = 0)
    {
        exec("insert into [供货商] ([供货商名称],[我方应付金额]) values(:n,:p)", {{"n", name}, {"p", payable}});
    }
    double goodsValue(const QString& number, const QString& column)
    {
        return value(QStringLiteral("select [%1] from [商品信息] where [商品编号]=:b").arg(column), {{"b", number}}).toDouble();
    }
};

// A line of quantity q at price p, its amount to whole cents.
inline basedata::DocumentLine purchaseLine(const QString& goods, double q, const char* price)
{
    return documentLine(goods, q, price);
}
