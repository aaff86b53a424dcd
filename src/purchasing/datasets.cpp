/*
 * Defines the SQL behind the goods lists of the purchasing pickers and pairs the two temporary
 * line tables with their datasets. The data module makes and holds the datasets, so it must exist
 * before a call here; each LineBuffer is built anew around the same table and dataset.
 */
#include "purchasing/datasets.h"

#include "app/vekoraldmform.h"

namespace purchasing {

db::Dataset* ADODS_tmpxzdj()
{
    db::Dataset* ds = vekoralDMForm->dataset("ADODS_tmpxzdj", "select * from [临时新增单据] order by rowid");
    ds->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // a purchase price keeps three places
    return ds;
}

db::Dataset* ADODS_spqdjj()
{
    // The stock figure here is the one kept on the goods itself, whereas the warehouse queries
    // below read [商品库存] for a single warehouse.
    return vekoralDMForm->dataset("ADODS_spqdjj",
        "select [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],[最近进价] as [参考进价],"
        "[库存数量] as [库存数] from [商品信息] order by [商品编号]");
}

db::Dataset* ADODS_splbjj()
{
    return vekoralDMForm->dataset("ADODS_splbjj",
        "select [商品编号],[商品名称],[单位],[最近进价] as [参考进价],[规格型号] as [规格],"
        "[库存数量] as [库存数],[类别编号] from [商品信息] order by [商品编号]");
}

db::Dataset* ADOQ_spqdjjck()
{
    // :shck must be set before opening. A goods without a stock row in that warehouse is left out,
    // but a row with quantity 0 is still listed, as nothing filters on the quantity.
    return vekoralDMForm->dataset("ADOQ_spqdjjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],"
        "[最近进价] as [参考进价],[商品库存].[数量] as [库存数] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

db::Dataset* ADOQ_splbjjck()
{
    return vekoralDMForm->dataset("ADOQ_splbjjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[最近进价] as [参考进价],"
        "[规格型号] as [规格],[商品库存].[数量] as [库存数],[类别编号] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

namespace {

using basedata::LineField;

// Both buffers hold the same nine columns in the same order.
QList<basedata::LineBuffer::Column> purchaseColumns()
{
    return {{"序号", LineField::Number},   {"商品名称", LineField::Name},   {"单位", LineField::Unit},
            {"规格型号", LineField::Model}, {"颜色", LineField::Colour},     {"单价", LineField::Price},
            {"数量", LineField::Quantity},  {"总金额", LineField::Amount},   {"商品编号", LineField::GoodsNumber}};
}

} // namespace

basedata::LineBuffer ReceiptLines()
{
    // Uses the data module's own ADODS_tmpdj, so the entry windows and this buffer work on one
    // dataset.
    return {QStringLiteral("临时单据"), purchaseColumns(), vekoralDMForm->ADODS_tmpdj};
}

basedata::LineBuffer PickedLines()
{
    return {QStringLiteral("临时新增单据"), purchaseColumns(), ADODS_tmpxzdj()};
}

} // namespace purchasing
