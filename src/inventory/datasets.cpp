#include "inventory/datasets.h"

#include "app/vekoraldmform.h"

namespace inventory {

using basedata::LineField;

db::Dataset* ADODS_tmpbsd()
{
    return vekoralDMForm->dataset("ADODS_tmpbsd", "select * from [临时报损单] order by rowid");
}

db::Dataset* ADODS_tmpxzbsd()
{
    return vekoralDMForm->dataset("ADODS_tmpxzbsd", "select * from [临时新增报损单] order by rowid");
}

db::Dataset* ADOQ_spqdwjck()
{
    // Every goods with a row in the warehouse, whatever its quantity.
    return vekoralDMForm->dataset("ADOQ_spqdwjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],"
        "[商品库存].[数量] as [库存数] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

db::Dataset* ADOQ_splbwjck()
{
    return vekoralDMForm->dataset("ADOQ_splbwjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],"
        "[商品库存].[数量] as [库存数],[类别编号] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

db::Dataset* ADOQ_bsdmxxx()
{
    return vekoralDMForm->dataset("ADOQ_bsdmxxx", "select * from [报损单明细] where [报损单号]=:dh order by [编号]");
}

db::Dataset* ADOQ_bydmxxx()
{
    return vekoralDMForm->dataset("ADOQ_bydmxxx", "select * from [报溢单明细] where [报溢单号]=:dh order by [编号]");
}

basedata::LineBuffer LossLines()
{
    return {QStringLiteral("临时报损单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"规格型号", LineField::Model}, {"颜色", LineField::Colour}, {"数量", LineField::Quantity},
             {"备注", LineField::Remark}, {"商品编号", LineField::GoodsNumber}},
            ADODS_tmpbsd()};
}

basedata::LineBuffer PickedLossLines()
{
    return {QStringLiteral("临时新增报损单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"数量", LineField::Quantity}, {"备注", LineField::Remark}, {"商品编号", LineField::GoodsNumber}},
            ADODS_tmpxzbsd()};
}

} // namespace inventory
