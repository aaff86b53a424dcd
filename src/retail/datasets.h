#pragma once
// The data module's datasets that the retail windows use, each made with
// its SQL on first use, and the sale's two line buffers.

#include "basedata/linebuffer.h"
#include "platform/db/dataset.h"

namespace retail {

// ---- the till ----
db::Dataset* ADODS_qthy();      // the member search list
db::Dataset* ADOQ_hyxflb();     // a member's sales and returns, newest first (hybh)
db::Dataset* ADOQ_cgxsmx();     // the lines of one document (djh)
db::Dataset* ADOQ_jfhsp();      // the gifts a member took for points, newest first (hykh)

// ---- the gift picker ----
db::Dataset* ADODS_dhspqd();    // the gift goods with their points and warehouse
db::Dataset* ADODS_tmpdhsp();   // the basket, [临时兑换商品], in the order it was filled

// ---- the sale window ----
db::Dataset* ADOQ_xssp();       // the goods held in one warehouse with their sale price (shck)

// ---- the goods picker and the line dialog ----
db::Dataset* ADODS_spqdsj();    // 商品清单: every goods with its sale price
db::Dataset* ADODS_splbsj();    // 商品列表: the same with the category
db::Dataset* ADOQ_spqdsjck();   // 商品清单 of the goods held in one warehouse (shck)
db::Dataset* ADOQ_splbsjck();   // 商品列表 of the goods held in one warehouse (shck)
db::Dataset* ADODS_tmpxzxsd();  // the picked lines, [临时新增销售单]
db::Dataset* ADOQ_xsspjl();     // the sales of a goods, newest first (spbh)

// [临时销售单]: the lines of the sale, return or wholesale document being
// entered (ADODS_tmpxsd).
basedata::LineBuffer SaleLines();
// [临时新增销售单]: the sale picker's picked lines (ADODS_tmpxzxsd).
basedata::LineBuffer PickedSaleLines();

} // namespace retail
