#pragma once
// The data module's datasets and line buffers of the loss and overflow
// window, each dataset made with its SQL on first use.

#include "basedata/linebuffer.h"
#include "inventory/lossoverflow.h"
#include "platform/db/dataset.h"

namespace inventory {

db::Dataset* ADODS_tmpbsd();     // the document's lines, [临时报损单]
db::Dataset* ADODS_tmpxzbsd();   // the picker's picked lines, [临时新增报损单]
db::Dataset* ADOQ_spqdwjck();    // 商品清单 of the goods with a row in one warehouse (shck)
db::Dataset* ADOQ_splbwjck();    // 商品列表 of the same, with the category
db::Dataset* ADOQ_bsdmxxx();     // every line of one loss (dh), in table order
db::Dataset* ADOQ_bydmxxx();     // every line of one overflow (dh), in table order
db::Dataset* ADODS_kcbdmx();     // [库存变动明细], newest date first, equal dates in build order
db::Dataset* ADOQ_ckkcmx();      // one goods' (spbh) stock in every warehouse that holds a row of it
db::Dataset* ADODS_spbdtj();     // [商品变动统计] by goods number
// The stock list of the current-stock query over every goods, stock summed
// over the warehouses, and over the goods with a row in one warehouse
// (ckmc); the same fourteen columns, by goods number, values unrounded.
db::Dataset* ADODS_kcbdtj();
db::Dataset* ADOQ_kcbdtjX();

// The query tab's lists of a kind, over the dates time1 to time2: the
// documents, the lines of one (djh), the sum per goods of the lines dated
// in the range, the lines of one goods (spbh) and all lines, those two by
// their document's date; numbers highest first.
struct LossQueryLists {
    db::Dataset* documents;
    db::Dataset* documentLines;
    db::Dataset* summary;
    db::Dataset* goodsLines;
    db::Dataset* allLines;
};
LossQueryLists QueryLists(LossKind kind);

// [临时报损单]: the lines of the document being entered.
basedata::LineBuffer LossLines();
// [临时新增报损单]: the picker's picked lines.
basedata::LineBuffer PickedLossLines();

} // namespace inventory
