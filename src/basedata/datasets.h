#pragma once
// The data module's datasets that the base-data windows use, each made
// with its SQL on first use.

#include "platform/db/dataset.h"

namespace basedata {

// ---- goods, categories, pick lists, sale prices and barcodes ----
db::Dataset* ADODS_splxmaxid();   // number of the category added last
db::Dataset* ADODS_ggxh();        // [规格型号]
db::Dataset* ADODS_dw();          // [单位]
db::Dataset* ADODS_ys();          // [颜色]
db::Dataset* ADODS_fkfs();        // [付款方式]
// The pick lists, by their numbers; the table (and column) of each, and its dataset.
enum class ListKind { None = 0, Model = 1, Unit = 2, Colour = 3, PaymentMethod = 4 };
QString ListTable(ListKind kind);
db::Dataset* ListDataset(ListKind kind);
db::Dataset* ADOQ_spsj();         // sale prices of a goods (spbh)
db::Dataset* ADODS_tmpsptm();     // the barcode list being edited
db::Dataset* ADOQ_sptmbhxx();     // extra barcodes of a goods (spbh)
db::Dataset* ADOQ_jhspjl();       // purchase history of a goods (spbh)
// ---- end of goods datasets ----
// Warehouses and employees: the lists and their printed lists.
db::Dataset* ADODS_ck();
db::Dataset* ADODS_ygxx();
// The supplier hub: a supplier's documents (khmc), its contact records and
// its contracts (ghs, newest first).
db::Dataset* ADOQ_ghqk();
db::Dataset* ADOQ_ghslxjl();
db::Dataset* ADOQ_ghsht();
// The lines of one document (djh), the price after its discount; both hubs show it.
db::Dataset* ADOQ_cgxsmx();
// The salesman hub: the picker, a salesman's documents of both sides (jbr)
// and the diary (ygxm).
db::Dataset* ADODS_xzyg();
db::Dataset* ADOQ_cgxsqk();
db::Dataset* ADOQ_ygrz();

} // namespace basedata
