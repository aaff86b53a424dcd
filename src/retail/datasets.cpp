/*
 * Gives each query of the retail windows its name and SQL and returns the dataset that
 * vekoralDMForm keeps under that name. Callers fill a colon parameter such as :djh or :shck before
 * opening it, and read columns by the aliases set here, so an alias is part of the contract. The
 * two line buffers at the end join a working table, its column list and the dataset showing it.
 */
#include "retail/datasets.h"

#include "app/vekoraldmform.h"

namespace retail {

db::Dataset* ADODS_qthy()
{
    return vekoralDMForm->dataset("ADODS_qthy",
        "select [会员卡号],[会员姓名],[联系电话],[联系地址] from [会员信息] order by [会员卡号]");
}

db::Dataset* ADOQ_hyxflb()
{
    // Of two documents on one day the later number comes first.
    return vekoralDMForm->dataset("ADOQ_hyxflb",
        "select [开单日期] as [消费日期],[单据号],[应付金额] as [消费金额],[备注] from [单据汇总] "
        "where [会员编号]=:hybh and ([业务类型]='商品销售' or [业务类型]='销售退货') "
        "order by [开单日期] desc,[单据号] desc");
}

db::Dataset* ADOQ_cgxsmx()
{
    // The unit price is net of the discount, to four decimals: 12.5 at a rate of 0.85 shows as
    // 10.625.
    return vekoralDMForm->dataset("ADOQ_cgxsmx",
        "select [商品编号],[商品名称],[单位],round([单价]*[折扣率],4) as [单价],[数量],[总金额] "
        "from [单据明细] where [单据号]=:djh order by [商品编号]");
}

db::Dataset* ADOQ_jfhsp()
{
    // [编号] is the key TakeGiftBack needs, and it also puts the later of two gifts of one day
    // first.
    return vekoralDMForm->dataset("ADOQ_jfhsp",
        "select [编号],[商品编号],[商品名称],[单位],[赠送数量] as [数量],[兑换积分],[规格型号],[颜色],[赠送日期],"
        "[出货仓库] from [兑换商品记录] where [会员卡号]=:hykh order by [赠送日期] desc,[编号] desc");
}

db::Dataset* ADODS_dhspqd()
{
    return vekoralDMForm->dataset("ADODS_dhspqd",
        "select [商品编号],[商品名称],[所需积分],[出货仓库] from [兑换商品] order by [商品编号]");
}

db::Dataset* ADODS_tmpdhsp()
{
    return vekoralDMForm->dataset("ADODS_tmpdhsp", "select * from [临时兑换商品] order by rowid");
}

db::Dataset* ADOQ_xssp()
{
    // The join leaves out goods without a stock row in the warehouse, while a row with quantity 0
    // still shows.
    return vekoralDMForm->dataset("ADOQ_xssp",
        "select [商品信息].[商品编号] as [商品编号],[商品名称],[单位],[规格型号],[颜色],[预设售价] as [单价],"
        "[数量] as [库存量] from [商品信息],[商品库存] where [商品信息].[商品编号]=[商品库存].[商品编号] "
        "and [收货仓库]=:shck order by [商品信息].[商品编号]");
}

db::Dataset* ADODS_spqdsj()
{
    // The stock here is the goods' own total in [商品信息], not the figure of one warehouse.
    return vekoralDMForm->dataset("ADODS_spqdsj",
        "select [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],[预设售价],[库存数量] as [库存数] "
        "from [商品信息] order by [商品编号]");
}

db::Dataset* ADODS_splbsj()
{
    return vekoralDMForm->dataset("ADODS_splbsj",
        "select [商品编号],[商品名称],[单位],[预设售价],[规格型号] as [规格],[库存数量] as [库存数],[类别编号] "
        "from [商品信息] order by [商品编号]");
}

db::Dataset* ADOQ_spqdsjck()
{
    // Columns and aliases match ADODS_spqdsj one for one, but 库存数 is now the quantity in the
    // chosen warehouse.
    return vekoralDMForm->dataset("ADOQ_spqdsjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],[预设售价],"
        "[商品库存].[数量] as [库存数] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

db::Dataset* ADOQ_splbsjck()
{
    // The same pairing with ADODS_splbsj: equal columns in equal order, with the stock of one
    // warehouse.
    return vekoralDMForm->dataset("ADOQ_splbsjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[预设售价],[规格型号] as [规格],"
        "[商品库存].[数量] as [库存数],[类别编号] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

db::Dataset* ADODS_tmpxzxsd()
{
    return vekoralDMForm->dataset("ADODS_tmpxzxsd", "select * from [临时新增销售单] order by rowid");
}

db::Dataset* ADOQ_xsspjl()
{
    // Till and wholesale sales alike: both are 商品销售 documents.
    return vekoralDMForm->dataset("ADOQ_xsspjl",
        "select [开单日期] as [消费日期],[单据明细].[单据号] as [单据号],round([单价]*[折扣率],4) as [销售单价],"
        "[数量],[总金额] from [单据明细],[单据汇总] where [单据明细].[单据号]=[单据汇总].[单据号] "
        "and [商品编号]=:spbh and [业务类型]='商品销售' order by [单据明细].[单据号] desc");
}

namespace {

using basedata::LineField;

// Both buffers hold the same ten columns in the same order.
QList<basedata::LineBuffer::Column> saleColumns()
{
    // The roles tell the buffer which column holds which part of a line, so a renamed table column
    // must be renamed here too.
    return {{"序号", LineField::Number},     {"商品名称", LineField::Name},   {"单位", LineField::Unit},
            {"规格型号", LineField::Model},   {"颜色", LineField::Colour},     {"单价", LineField::Price},
            {"折扣率", LineField::Discount},  {"数量", LineField::Quantity},   {"总金额", LineField::Amount},
            {"商品编号", LineField::GoodsNumber}};
}

} // namespace

basedata::LineBuffer SaleLines()
{
    return {QStringLiteral("临时销售单"), saleColumns(), vekoralDMForm->ADODS_tmpxsd};
}

basedata::LineBuffer PickedSaleLines()
{
    return {QStringLiteral("临时新增销售单"), saleColumns(), ADODS_tmpxzxsd()};
}

} // namespace retail
