#pragma once
// The data module's datasets of the statistics windows, each made with its
// SQL on first use. Each reads one computed table in the order it was
// written; the rules fill the tables.

#include "platform/db/dataset.h"

namespace statistics {

db::Dataset* ADODS_yyfxar();   // [营业分析按日], newest day first
db::Dataset* ADODS_yyfxay();   // [营业分析按月], newest month first
db::Dataset* ADOQ_spxsph();    // the goods ranking over all warehouses
db::Dataset* ADOQ_spxsphX();   // the goods ranking of one warehouse
db::Dataset* ADOQ_khxsph();    // the ranking per goods and customer

// The salesman sales statistics over the sales and customer returns of
// :time1 to :time2 (both included); returns are stored negative, so every
// sum nets them. Profit is at each goods' cost price of today.
db::Dataset* ADOQ_ywyxsdj();   // the documents, newest first
db::Dataset* ADOQ_ywyxshz();   // the summary per goods
db::Dataset* ADOQ_ywyxshzX();  // the same of the documents of handler :jbr
db::Dataset* ADOQ_ywyxshzmx(); // the lines of goods :spbh, newest first
db::Dataset* ADOQ_ywyxsmx();   // every line, newest first
db::Dataset* ADODS_ywyyj();    // [业务员业绩] in table order
db::Dataset* ADOQ_ywyyjmx();   // per customer: the customer-side documents of handler :jbr
// The purchase receipts and returns of time1 to time2, newest first: the
// documents, all their lines, and the summary per goods and supplier (net
// of returns, which are stored negated) of all salesmen or of jbr.
db::Dataset* ADOQ_ywycgdj();
db::Dataset* ADOQ_ywycgmx();
db::Dataset* ADOQ_ywycghz();
db::Dataset* ADOQ_ywycghzX();
// The lines of the document djh.
db::Dataset* ADOQ_djmxdjh();

} // namespace statistics
