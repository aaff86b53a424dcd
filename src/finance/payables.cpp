/*
 * Resets the hub's working tables, refilling the payables from the suppliers, and turns a document
 * choice into a filter on the debt.
 */
#include "finance/payables.h"

#include "platform/db/transaction.h"

namespace finance {

void PrepareHubTables(db::Connection& conn)
{
    db::inTransaction(conn, [&] {
        conn.exec("delete from [费用收入汇总]");
        conn.exec("delete from [应收应付汇总]");
        // The receivable is fixed at 0 for suppliers, and a payable that is null is written as 0.
        conn.exec("insert into [应收应付汇总] ([往来单位],[单位类型],[我方应收金额],[我方应付金额]) "
                  "select [供货商名称],'供货商',0,coalesce([我方应付金额],0) from [供货商] order by rowid");
        conn.exec("delete from [经营情况]");
        conn.exec("delete from [资产负债]");
    });
}

db::Filter documentFilter(DocumentFilter item)
{
    const QString debt = QStringLiteral("欠款金额");
    switch (item) {
    case DocumentFilter::Owing:
        // Joined by Or, because no amount is both below and above zero.
        return db::Filter(db::Filter::Join::Or)
            .compare(debt, db::Filter::Compare::Less, 0)
            .compare(debt, db::Filter::Compare::Greater, 0);
    case DocumentFilter::Settled: return db::Filter().compare(debt, db::Filter::Compare::Equal, 0);
    case DocumentFilter::All: break;
    }
    return {};
}

} // namespace finance
