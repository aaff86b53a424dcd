/*
 * Gives each query of the base-data windows a fixed name in the data module, which must exist
 * before the first call. Queries with a :name parameter need its value from the caller before
 * their rows can be read. Tables edited through their dataset are named in db::Editable; the other
 * datasets are made without it. ListTable and ListDataset map one ListKind to its table and to its
 * dataset, so a new kind needs a case in both.
 */
#include "basedata/datasets.h"

#include "app/vekoraldmform.h"

namespace basedata {

// ---- goods, categories, pick lists, sale prices and barcodes ----
db::Dataset* ADODS_splxmaxid()
{
    // On an empty table max yields one row holding null, not zero rows.
    return vekoralDMForm->dataset("ADODS_splxmaxid", "select max([编号]) from [商品类型]");
}

// The pick lists take added and deleted values through their datasets.
db::Dataset* ADODS_ggxh()
{
    // The table named in db::Editable has to be the one in the select.
    return vekoralDMForm->dataset("ADODS_ggxh", "select * from [规格型号] order by [编号]", db::Editable{"规格型号"});
}
db::Dataset* ADODS_dw() { return vekoralDMForm->dataset("ADODS_dw", "select * from [单位] order by [编号]", db::Editable{"单位"}); }
db::Dataset* ADODS_ys() { return vekoralDMForm->dataset("ADODS_ys", "select * from [颜色] order by [编号]", db::Editable{"颜色"}); }
db::Dataset* ADODS_fkfs()
{
    return vekoralDMForm->dataset("ADODS_fkfs", "select * from [付款方式] order by [编号]", db::Editable{"付款方式"});
}

QString ListTable(ListKind kind)
{
    switch (kind) {
    case ListKind::Model: return QStringLiteral("规格型号");
    case ListKind::Unit: return QStringLiteral("单位");
    case ListKind::Colour: return QStringLiteral("颜色");
    case ListKind::PaymentMethod: return QStringLiteral("付款方式");
    case ListKind::None: break;
    }
    // None, or a number outside the enum, ends here with an empty name.
    return {};
}

db::Dataset* ListDataset(ListKind kind)
{
    switch (kind) {
    case ListKind::Model: return ADODS_ggxh();
    case ListKind::Unit: return ADODS_dw();
    case ListKind::Colour: return ADODS_ys();
    case ListKind::PaymentMethod: return ADODS_fkfs();
    case ListKind::None: break;
    }
    // Callers must test for nullptr, which is the answer for None.
    return nullptr;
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
    // Lines and document headers are joined on the document number, which gives one row per
    // purchase line: a goods entered twice in one document appears twice. The latest document
    // number comes first.
    return vekoralDMForm->dataset("ADOQ_jhspjl",
        "select [开单日期] as [供货日期],[单据明细].[单据号],[单价] as [采购单价],[数量],[总金额] "
        "from [单据明细],[单据汇总] where [单据明细].[单据号]=[单据汇总].[单据号] and [业务类型]='采购进货' "
        "and [商品编号]=:spbh order by [单据明细].[单据号] DESC");
}
// ---- end of goods datasets ----
// Warehouses and employees
db::Dataset* ADODS_ck() { return vekoralDMForm->dataset("ADODS_ck", "select * from [仓库] order by [编号]"); }
db::Dataset* ADODS_ygxx() { return vekoralDMForm->dataset("ADODS_ygxx", "select * from [员工信息] order by [编号]"); }

// Supplier hub
db::Dataset* ADOQ_ghqk()
{
    return vekoralDMForm->dataset("ADOQ_ghqk",
        "select [单据号],[仓库名称],[应付金额],[实付金额],[经办人],[单据类型] from [单据汇总] "
        "where [客户名称]=:khmc and [客户对象]=1 order by [单据号]");
}

db::Dataset* ADOQ_ghslxjl()
{
    return vekoralDMForm->dataset("ADOQ_ghslxjl",
        "select [编号],[联系时间],[联系内容],[经办人] from [供货商联系记录] where [供货商名称]=:ghs order by [编号]");
}

// Contracts signed on one day: the later entered first.
db::Dataset* ADOQ_ghsht()
{
    return vekoralDMForm->dataset("ADOQ_ghsht",
        "select [编号],[签订时间],[合同名称],[经办人] from [供货商合同] where [供货商名称]=:ghs "
        "order by [签订时间] DESC,[编号] DESC");
}

db::Dataset* ADOQ_cgxsmx()
{
    // The discounted price is rounded to four places: 1.234 at a rate of 0.88 is 1.08592 and shows
    // as 1.0859. The total is taken from the row as stored, not worked out from the rounded price.
    return vekoralDMForm->dataset("ADOQ_cgxsmx",
        "select [商品编号],[商品名称],[单位],round([单价]*[折扣率],4) as [单价],[数量],[总金额] from [单据明细] "
        "where [单据号]=:djh order by [商品编号]");
}

// Salesman hub
db::Dataset* ADODS_xzyg()
{
    return vekoralDMForm->dataset("ADODS_xzyg",
        "select [编号],[员工姓名],[所任职务],[联系电话],[联系地址] from [员工信息] order by [编号]");
}

db::Dataset* ADOQ_cgxsqk()
{
    // There is no condition on the business type, so purchases and sales stand in one list; hence
    // the joint name for the partner column.
    return vekoralDMForm->dataset("ADOQ_cgxsqk",
        "select [单据号],[客户名称] as [供货商/客户],[仓库名称],[应付金额],[实付金额],[业务类型] as [单据类型] "
        "from [单据汇总] where [经办人]=:jbr order by [单据号]");
}

db::Dataset* ADOQ_ygrz()
{
    return vekoralDMForm->dataset("ADOQ_ygrz", "select [编号],[日期],[内容] from [员工日志] where [员工姓名]=:ygxm order by [编号]");
}

} // namespace basedata
