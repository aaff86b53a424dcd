#include "basedata/datasets.h"

#include "app/vekoraldmform.h"

namespace basedata {

// ---- goods, categories, pick lists, sale prices and barcodes ----
db::Dataset* ADODS_splxmaxid()
{
    return vekoralDMForm->dataset("ADODS_splxmaxid", "select max([编号]) from [商品类型]");
}

// The pick lists take added and deleted values through their datasets.
db::Dataset* ADODS_ggxh()
{
    return vekoralDMForm->dataset("ADODS_ggxh", "select * from [规格型号] order by [编号]", db::Editable{"规格型号"});
}
db::Dataset* ADODS_dw() { return vekoralDMForm->dataset("ADODS_dw", "select * from [单位] order by [编号]", db::Editable{"单位"}); }
db::Dataset* ADODS_ys() { return vekoralDMForm->dataset("ADODS_ys", "select * from [颜色] order by [编号]", db::Editable{"颜色"}); }
db::Dataset* ADODS_fkfs()
{
    return vekoralDMForm->dataset("ADODS_fkfs", "select * from [付款方式] order by [编号]", db::Editable{"付款方式"});
}

db::Dataset* ADOQ_spsj()
{
    return vekoralDMForm->dataset("ADOQ_spsj", "select [编号],[售价列表],[售价] from [商品售价] where [商品编号]=:spbh order by [编号]");
}

// The barcode lines are added and deleted through it.
db::Dataset* ADODS_tmpsptm()
{
    return vekoralDMForm->dataset("ADODS_tmpsptm", "select * from [临时商品条码] order by rowid", db::Editable{"临时商品条码"});
}

db::Dataset* ADOQ_sptmbhxx()
{
    return vekoralDMForm->dataset("ADOQ_sptmbhxx", "select * from [商品条码] where [商品编号]=:spbh order by rowid");
}

db::Dataset* ADOQ_jhspjl()
{
    return vekoralDMForm->dataset("ADOQ_jhspjl",
        "select [开单日期] as [供货日期],[单据明细].[单据号],[单价] as [采购单价],[数量],[总金额] "
        "from [单据明细],[单据汇总] where [单据明细].[单据号]=[单据汇总].[单据号] and [业务类型]='采购进货' "
        "and [商品编号]=:spbh order by [单据明细].[单据号] DESC");
}
// ---- end of goods datasets ----
// Warehouses and employees
db::Dataset* ADODS_ck() { return vekoralDMForm->dataset("ADODS_ck", "select * from [仓库] order by [编号]"); }
db::Dataset* ADODS_ygxx() { return vekoralDMForm->dataset("ADODS_ygxx", "select * from [员工信息] order by [编号]"); }

} // namespace basedata
