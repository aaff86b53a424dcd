#pragma once
// The data module's datasets and line buffers of the inventory windows (loss
// and overflow, transfer, split and bundle), each dataset made with its SQL
// on first use.

#include "basedata/linebuffer.h"
#include "inventory/lossoverflow.h"
#include "inventory/references.h"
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
// The stock alarm: every warehouse stock row below its goods' minimum (a
// goods without a minimum never alarms), by warehouse, then goods number.
db::Dataset* ADODS_kcbj();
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

db::Dataset* ADOQ_dbdmxxx();     // every line of one transfer (dh), in table order
db::Dataset* ADODS_tmpcfd();     // the split's produced goods, [临时拆分单]
db::Dataset* ADODS_tmpkbd();     // the bundle's consumed goods, [临时捆绑单]
db::Dataset* ADOQ_spqdcbjck();   // 商品清单 of one warehouse's goods (shck) at their cost price
db::Dataset* ADOQ_splbcbjck();   // 商品列表 of the same, with the category
// The head goods search of the split and bundle pages: one warehouse's (shck) goods with their stock there.
db::Dataset* ADOQ_cksp();
// The query tab's saved splits or bundles dated time1 to time2, highest
// number first, and the lines of one (cfdh, kbdh) by goods.
db::Dataset* ADOQ_cfd();
db::Dataset* ADOQ_kbd();
db::Dataset* ADOQ_cfdmxQ();
db::Dataset* ADOQ_kbdmxQ();
// The kind's line list (ADOQ_cfdmxQ or ADOQ_kbdmxQ) opened again on one
// document's lines; an empty number opens it on none.
db::Dataset* OpenSplitBundleLines(basedata::DocumentKind kind, const QString& number);
// Stocktaking: the stock rows of one warehouse (ckmc) by goods number, the
// count buffer [临时盘点商品] by goods number, the documents newest number
// first, the lines of one document (pddh) as its grid shows them, the
// uncounted goods [未盘商品] by goods number, and the lines of applied
// documents dated time1 to time2 by number and goods.
db::Dataset* ADOQ_pdsysp();
db::Dataset* ADODS_tmppdsp();
db::Dataset* ADODS_pdd();
db::Dataset* ADOQ_pdspxx();
db::Dataset* ADODS_wpsp();
db::Dataset* ADOQ_lspdcx();

// [临时报损单]: the lines of the document being entered.
basedata::LineBuffer LossLines();
// [临时新增报损单]: the picker's picked lines.
basedata::LineBuffer PickedLossLines();
// [临时拆分单] and [临时捆绑单]: the lines of the split or bundle being entered.
basedata::LineBuffer SplitLines();
basedata::LineBuffer BundleLines();

// The reference lists, [进货参考] and [退货参考] by goods number, and the
// pickers' work list [进退货商品] in table order.
db::Dataset* ADODS_jhck();
db::Dataset* ADODS_thck();
db::Dataset* ReferenceList(ReferenceKind kind);
db::Dataset* ADODS_jthsp();
db::Dataset* ADODS_tmpxzjhd();   // the transfer picker's picked lines, [临时新增借货单]
// The transfer history over the dates time1 to time2: the transfers, the
// lines of one (djh) by goods, the sum per goods of the lines dated in the
// range, the lines of one goods (spbh) and all lines, those two by their
// transfer's date with its header; numbers highest first.
db::Dataset* ADOQ_dbd();
db::Dataset* ADOQ_dbdmxQ();
db::Dataset* ADOQ_dbdhz();
db::Dataset* ADOQ_dbdhzmx();
db::Dataset* ADOQ_dbdmx();

// [临时借货单]: the lines of the transfer being entered.
basedata::LineBuffer TransferLines();
// [临时新增借货单]: the transfer picker's picked lines.
basedata::LineBuffer PickedTransferLines();

} // namespace inventory
