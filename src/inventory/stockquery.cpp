/*
 * Works on two stock lists, one dataset for all warehouses and another bound to a single
 * warehouse, with one filter builder for both. The warehouse is a query parameter and takes a
 * close and reopen to change, while the other conditions are set as a filter. A cost change is
 * written to the goods table without touching either list; RereadStockList is the separate step
 * that reads one again.
 */
#include "inventory/stockquery.h"

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

namespace inventory {

using app::conn;

db::Filter StockListFilter(const StockFilter& f)
{
    db::Filter out(db::Filter::Join::And);
    // -1 stands for no category; any other number, 0 included, becomes a condition.
    if (f.categoryId != -1)
        out.compare(QStringLiteral("类别编号"), db::Filter::Compare::Equal, f.categoryId);
    if (const QString name = f.name.trimmed(); !name.isEmpty()) out.contains(QStringLiteral("商品名称"), name);
    if (const QString model = f.model.trimmed(); !model.isEmpty()) out.contains(QStringLiteral("规格型号"), model);
    // A negative stock such as -3 stays listed; only 0 drops out.
    if (f.nonZeroOnly) out.compare(QStringLiteral("库存量"), db::Filter::Compare::NotEqual, 0);
    return out;
}

db::Dataset* OpenAllWarehouseStock()
{
    db::Dataset* list = ADODS_kcbdtj();
    list->close();
    list->setFiltered(false);
    list->open();
    return list;
}

db::Dataset* ShowStockList(const QString& warehouse, const StockFilter& filter)
{
    // The all-warehouse list is only refiltered here and not opened, so it has to be open already;
    // the single-warehouse one is reopened with its parameter on each call.
    db::Dataset* list = warehouse.isEmpty() ? ADODS_kcbdtj() : ADOQ_kcbdtjX();
    const db::Filter conditions = StockListFilter(filter);
    // Built from nothing, so that no condition of an earlier choice stays.
    list->setFiltered(false);
    list->setFilter(conditions);
    if (!warehouse.isEmpty()) {
        list->close();
        list->setParam(QStringLiteral("ckmc"), warehouse);
        list->open();
    }
    if (!conditions.isEmpty()) list->setFiltered(true);
    return list;
}

void SetCostPrice(const QString& goods, Money cost)
{
    db::inTransaction(conn(), [&] {
        conn().exec(QStringLiteral("update [商品信息] set [成本价]=:cbj where [商品编号]=:spbh"),
                    {{"cbj", cost.toDouble()}, {"spbh", goods}});
    });
}

// Reads again only the list the caller shows. The filter is neither set nor cleared here, and None
// leaves both lists alone.
void RereadStockList(StockListCaller caller, const QString& warehouse)
{
    switch (caller) {
    case StockListCaller::AllWarehouses:
        ADODS_kcbdtj()->close();
        ADODS_kcbdtj()->open();
        return;
    case StockListCaller::Warehouse: {
        db::Dataset* list = ADOQ_kcbdtjX();
        list->close();
        list->setParam(QStringLiteral("ckmc"), warehouse);
        list->open();
        return;
    }
    case StockListCaller::None:
        return;
    }
}

void ClearGoodsMovementStatistics()
{
    // Closed before the delete and opened after it, so that the list shows the emptied table.
    db::Dataset* statistics = ADODS_spbdtj();
    statistics->close();
    statistics->setFiltered(false);
    conn().exec(QStringLiteral("delete from [商品变动统计]"));
    statistics->open();
}

void CloseStockQueryLists()
{
    for (db::Dataset* list : {ADODS_kcbdtj(), ADODS_spbdtj(), vekoralDMForm->ADODS_spxx}) {
        list->setFiltered(false);
        list->close();
    }
}

} // namespace inventory
