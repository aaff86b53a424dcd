#pragma once
// A started shop for the inventory tests, with goods put straight into the
// tables. The shop as prepared holds 主仓库; 分仓库 is added here.

#include "inventory/lossoverflow.h"
#include "shopfixture.h"

struct InventoryShop : ShopFixture {
    explicit InventoryShop(bool windows = true)
        : ShopFixture(windows)
    {
        exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    }
    void goods(const QString& number, double stock, double cost, qint32 category = 0)
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[生产厂商],[备注]) values(:b,:n,'个','大号','白','否',:c,:s,:cb,'某厂','')",
             {{"b", number}, {"n", "商品" + number}, {"c", category}, {"s", stock}, {"cb", cost}});
    }
    double stock(const QString& number)
    {
        return value("select [库存数量] from [商品信息] where [商品编号]=:b", {{"b", number}}).toDouble();
    }
    // The warehouse row as "期初库存|数量|单价"; empty when there is none.
    QString warehouseRow(const QString& number, const QString& warehouse)
    {
        const QStringList r = rows("select [期初库存],[数量],[单价] from [商品库存] where [商品编号]=:b and [收货仓库]=:w",
                                   {{"b", number}, {"w", warehouse}});
        return r.isEmpty() ? QString() : r.join(';');
    }
};

// A document of the kind for 主仓库 on 2024-05-06, handled by 张三.
inline inventory::LossDocument lossDocument(inventory::LossKind kind, QList<basedata::DocumentLine> lines)
{
    inventory::LossDocument d;
    d.kind = kind;
    d.date = QDate(2024, 5, 6);
    d.warehouse = " 主仓库 ";
    d.handler = "张三 ";
    d.remark = " 破损 ";
    d.operatorName = "超级用户";
    d.lines = lines;
    return d;
}

// A line of goods `goods` as the picker writes it: no price, quantity q.
inline basedata::DocumentLine lossLine(const QString& goods, double q, const QString& remark = {})
{
    basedata::DocumentLine l = documentLine(goods, q, "0");
    l.amount = Money();
    l.remark = remark;
    return l;
}
