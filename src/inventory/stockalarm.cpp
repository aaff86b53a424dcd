/*
 * Builds the alarm list's filter for the caller to apply, refills the movement table for one goods
 * and stores its minimum stock. The refill uses the same table and dataset as the full movement
 * list, so each rebuild replaces the other's rows.
 */
#include "inventory/stockalarm.h"

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "inventory/stockmovement.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

namespace inventory {

db::Filter StockAlarmFilter(const QString& warehouse, const QString& name)
{
    db::Filter f(db::Filter::Join::And);
    if (!warehouse.isEmpty()) f.equals(QStringLiteral("仓库名称"), warehouse);
    const QString typed = name.trimmed();
    if (!typed.isEmpty()) f.contains(QStringLiteral("商品名称"), typed);
    return f;
}

void RebuildTradeMovements(const QString& goods, const QString& d1, const QString& d2)
{
    // A warehouse or kind filter may still be set on this shared list, and it must be closed and
    // opened again to read the new rows.
    db::Dataset* list = ADODS_kcbdmx();
    list->setFiltered(false);
    list->close();
    // Without a goods the table is only emptied: no source is read.
    RebuildStockMovementRows(goods, d1, d2, goods.isEmpty() ? 0 : TradeMovementSources);
    list->open();
}

void SetMinimumStock(const QString& goods, double minimum)
{
    db::Connection& c = app::conn();
    db::inTransaction(c, [&] {
        c.exec(QStringLiteral("update [商品信息] set [最低库存]=:zdkc where [商品编号]=:spbh"),
               {{"zdkc", minimum}, {"spbh", goods}});
    });
}

} // namespace inventory
