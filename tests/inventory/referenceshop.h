#pragma once
// The inventory shop with sales put straight into the document tables, for
// the reference lists and their pickers.

#include "inventoryshop.h"

#include <QDate>

struct ReferenceShop : InventoryShop {
    using InventoryShop::InventoryShop;

    // A document of the kind ("商品销售", "销售退货", "采购进货") dated `day`
    // in the warehouse, one line per goods and quantity, stored as given.
    void document(const QString& kind, const QDate& day, const QList<QPair<QString, double>>& lines,
                  const QString& warehouse = QStringLiteral("主仓库"))
    {
        const QString number = QStringLiteral("D%1").arg(++mDocuments, 5, 10, QChar('0'));
        exec("insert into [单据汇总] ([单据号],[开单日期],[仓库名称],[业务类型]) values(:n,:d,:w,:k)",
             {{"n", number}, {"d", day}, {"w", warehouse}, {"k", kind}});
        for (const auto& [goods, q] : lines)
            exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[数量]) values(:n,:g,'',:q)",
                 {{"n", number}, {"g", goods}, {"q", q}});
    }
    qint32 category(const QString& name, qint32 parent = 0)
    {
        exec("insert into [商品类型] ([商品类型],[父结点]) values(:n,:p)", {{"n", name}, {"p", parent}});
        return qint32(conn().lastInsertRowId());
    }

private:
    int mDocuments = 0;
};
