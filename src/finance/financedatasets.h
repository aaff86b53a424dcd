#pragma once
// The data module's datasets of the finance hub, each made with its SQL on
// first use, and the filter of the cash-book lines.

#include "platform/db/dataset.h"
#include "platform/db/filter.h"

namespace finance {

// The accounts with their balances.
db::Dataset* ADODS_zhxx();
// The cash-book lines of one account (kmmc) dated time1..time2, newest first.
db::Dataset* ADOQ_xjyhmx();
// The handler filter of the lines: those of that handler; none for "所有员工" (item 0).
db::Filter handlerFilter(int item, const QString& handler);
// The fixed-asset rows dated time1..time2, newest first.
db::Dataset* ADOQ_gdzc();
// The payables as the hub's opening wrote them.
db::Dataset* ADODS_ysyfhz();
// The supplier-side documents of one party (khmc) dated time1..time2, newest first.
db::Dataset* ADOQ_ysyfmx();

// The expense and income item lists.
db::Dataset* ADODS_fyxm();
db::Dataset* ADODS_srxm();
// The income and expense summary in its rebuilt order.
db::Dataset* ADODS_fysrhz();
// The entries of one item (xmmc) dated time1..time2, newest first.
db::Dataset* ADOQ_fysrmx();
// The operating statement and the balance sheet as last built.
db::Dataset* ADODS_jyqk();
db::Dataset* ADODS_zcfz();
// The statement's details, each dated time1..time2: the sales and return
// headers; the income and the expense entries; one item's entries (xmmc),
// as income or shown positive as expense.
db::Dataset* ADOQ_jyqkmx();
db::Dataset* ADOQ_fysrjysrmx();
db::Dataset* ADOQ_fysrjyfymx();
db::Dataset* ADOQ_fysrsrmx();
db::Dataset* ADOQ_fysrfymx();

} // namespace finance
