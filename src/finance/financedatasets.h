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

} // namespace finance
