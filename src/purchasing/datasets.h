#pragma once
// The data module's datasets and the line buffers that the purchasing
// windows use, each dataset made with its SQL on first use.

#include "basedata/linebuffer.h"
#include "platform/db/dataset.h"

namespace purchasing {

db::Dataset* ADODS_tmpxzdj();    // the picked lines, [临时新增单据]
db::Dataset* ADODS_spqdjj();     // 商品清单: every goods with its last price as 参考进价
db::Dataset* ADODS_splbjj();     // 商品列表: the same with the category
db::Dataset* ADOQ_spqdjjck();    // 商品清单 of the goods held in one warehouse (shck)
db::Dataset* ADOQ_splbjjck();    // 商品列表 of the goods held in one warehouse (shck)

// [临时单据]: the lines of the purchase document being entered (ADODS_tmpdj).
basedata::LineBuffer ReceiptLines();
// [临时新增单据]: the receipt picker's picked lines (ADODS_tmpxzdj).
basedata::LineBuffer PickedLines();

} // namespace purchasing
