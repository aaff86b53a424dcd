#pragma once
// The lists of the purchase document queries: the saved receipts, or the
// saved returns with their amounts and quantities turned back to positive,
// over a range of dates (time1, time2, both days included), as documents,
// the lines of one document (djh), a summary per goods (all suppliers, or
// the one supplier khmc), the lines of one goods (spbh) and all lines.

namespace db {
class Dataset;
}

namespace purchasing {

struct PurchaseQueryLists {
    db::Dataset* documents;
    db::Dataset* documentLines;
    db::Dataset* summaryAll;
    db::Dataset* summaryOne;
    db::Dataset* goodsLines;
    db::Dataset* allLines;
};

// ADOQ_yshjhd, ADOQ_djmxdjh, ADOQ_jhdhz, ADOQ_jhdhzX, ADOQ_jhdhzmx, ADOQ_jhdmx.
PurchaseQueryLists ReceiptQueryLists();
// ADOQ_thd, ADOQ_djmxdjh3, ADOQ_thdhz, ADOQ_thdhzX, ADOQ_thdhzmx, ADOQ_thdmx.
PurchaseQueryLists ReturnQueryLists();

} // namespace purchasing
