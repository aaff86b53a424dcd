#include "inventory/datasets.h"

#include "app/vekoraldmform.h"

#include <string>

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

db::Dataset* ADODS_kcbdmx()
{
    return vekoralDMForm->dataset("ADODS_kcbdmx", "select * from [库存变动明细] order by [日期] desc, rowid");
}

db::Dataset* ADOQ_ckkcmx()
{
    return vekoralDMForm->dataset("ADOQ_ckkcmx",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[收货仓库] as [所在仓库],[数量] as [当前库存],[单位],"
        "[规格型号],[颜色] from [商品库存],[商品信息] where [商品库存].[商品编号]=[商品信息].[商品编号] "
        "and [商品库存].[商品编号]=:spbh order by [商品库存].rowid");
}

db::Dataset* ADODS_spbdtj()
{
    return vekoralDMForm->dataset("ADODS_spbdtj", "select * from [商品变动统计] order by [商品编号]");
}

namespace {

// The stock values are money however their names read; the average cost keeps the places of a cost.
db::Dataset* stockList(const QString& name, const QString& sql)
{
    db::Dataset* ds = vekoralDMForm->dataset(name, sql);
    ds->setColumnKind(QStringLiteral("成本均价"), db::ColumnKind::Cost);
    ds->setColumnKind(QStringLiteral("售价总值"), db::ColumnKind::Money);
    ds->setColumnKind(QStringLiteral("库存总值"), db::ColumnKind::Money);
    return ds;
}

} // namespace

db::Dataset* ADODS_kcbdtj()
{
    // Every goods, with a warehouse row or without.
    return stockList("ADODS_kcbdtj",
        "select [商品编号],[商品名称],[库存数量] as [库存量],[销售总数],[最近进价] as [上次进价],[成本价] as [成本均价],"
        "[预设售价],[库存数量]*[预设售价] as [售价总值],[库存数量]*[成本价] as [库存总值],[单位],[规格型号],[生产厂商],"
        "[备注],[类别编号] from [商品信息] order by [商品编号]");
}

db::Dataset* ADOQ_kcbdtjX()
{
    // 销售总数 is the goods' own total, not the warehouse's.
    return stockList("ADOQ_kcbdtjX",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[商品库存].[数量] as [库存量],[销售总数],"
        "[最近进价] as [上次进价],[成本价] as [成本均价],[预设售价],[商品库存].[数量]*[预设售价] as [售价总值],"
        "[商品库存].[数量]*[成本价] as [库存总值],[单位],[规格型号],[生产厂商],[备注],[类别编号] "
        "from [商品库存],[商品信息] where [商品库存].[商品编号]=[商品信息].[商品编号] and [商品库存].[收货仓库]=:ckmc "
        "order by [商品库存].[商品编号]");
}

LossQueryLists QueryLists(LossKind kind)
{
    const LossKindNames& n = kindNames(kind);
    // ADOQ_bsd… for a loss, ADOQ_byd… for an overflow.
    const QString p = kind == LossKind::Loss ? QStringLiteral("ADOQ_bsd") : QStringLiteral("ADOQ_byd");
    auto sql = [&n](std::string text) {
        return QString::fromStdString(text)
            .replace("{H}", n.header)
            .replace("{L}", n.lines)
            .replace("{N}", n.number)
            .replace("{D}", n.date)
            .replace("{Q}", n.quantity);
    };
    const std::string joined = "from [{L}] m join [{H}] h on h.[{N}]=m.[{N}] where h.[{D}]>=:time1 and h.[{D}]<=:time2";
    LossQueryLists l;
    l.documents = vekoralDMForm->dataset(p,
        sql("select [{N}],[{D}],[仓库名称],[经办人],[操作员],[备注] from [{H}] "
            "where [{D}]>=:time1 and [{D}]<=:time2 order by [{N}] desc"));
    l.documentLines = vekoralDMForm->dataset(p + "mxQ",
        sql("select [编号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],[颜色],[备注] "
            "from [{L}] where [{N}]=:djh order by [商品编号]"));
    l.summary = vekoralDMForm->dataset(p + "hz",
        sql("select [商品编号],[商品名称],round(sum([数量]),6) as [{Q}],[单位],[规格型号],[颜色] from [{L}] "
            "where [{D}]>=:time1 and [{D}]<=:time2 "
            "group by [商品编号],[商品名称],[单位],[规格型号],[颜色] order by [商品编号]"));
    l.goodsLines = vekoralDMForm->dataset(p + "hzmx",
        sql(std::string("select m.[{N}] as [{N}],h.[{D}] as [{D}],m.[商品编号] as [商品编号],m.[数量] as [{Q}],"
                       "h.[仓库名称] as [仓库名称],h.[经办人] as [经办人],h.[操作员] as [操作员],m.[备注] as [备注] ")
                + joined + " and m.[商品编号]=:spbh order by m.[{N}] desc, m.[编号]"));
    l.allLines = vekoralDMForm->dataset(p + "mx",
        sql(std::string("select h.[{D}] as [{D}],m.[{N}] as [{N}],m.[商品编号] as [商品编号],m.[商品名称] as [商品名称],"
                       "m.[数量] as [{Q}],h.[仓库名称] as [仓库名称],h.[经办人] as [经办人],h.[操作员] as [操作员],"
                       "m.[备注] as [备注] ")
                + joined + " order by m.[{N}] desc, m.[编号]"));
    return l;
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
