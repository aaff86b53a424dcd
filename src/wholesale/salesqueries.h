#pragma once
// The lists of the sales document queries over a range of dates (time1,
// time2, both days included): the saved customer returns with their
// amounts and quantities turned back to positive, as documents, the lines
// of one return (djh), a summary per goods (all customers, or the one
// customer khmc), the lines of one goods (spbh) and all lines. The party's
// column is 客户名称.

namespace db {
class Dataset;
}

namespace wholesale {

struct SalesQueryLists {
    db::Dataset* documents;
    db::Dataset* documentLines;
    db::Dataset* summaryAll;
    db::Dataset* summaryOne;
    db::Dataset* goodsLines;
    db::Dataset* allLines;
};

// The saved sales, the till's and the wholesale ones, for the sales
// document query: ADOQ_yshxsd (the [销售单据] rows, numbered by 单号, the
// customer 会员名称), ADOQ_xsdjmx, ADOQ_xsdhz, ADOQ_xsdhzX, ADOQ_xsdhzmx and
// ADOQ_xsdmx. The lines show the price after discount (to four places);
// all lines add the profit at the goods' present cost price, so that lines
// of goods deleted since drop out, as they do from the summary.
SalesQueryLists SalesDocumentQueryLists();

// ADOQ_xsthd, ADOQ_xsthdjmx, ADOQ_xsthdhz, ADOQ_xsthdhzX, ADOQ_xsthdhzmx, ADOQ_xsthdmx.
SalesQueryLists CustomerReturnQueryLists();

} // namespace wholesale
