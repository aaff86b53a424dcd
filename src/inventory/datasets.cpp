/*
 * Hands out the inventory windows' datasets by name from the data module, each with its SQL, and
 * pairs the temporary tables with column roles as line buffers. Callers set the named parameters
 * and open the dataset themselves; OpenSplitBundleLines is the exception that does both. A dataset
 * is shared by everyone who asks for its name, so opening it with new parameters changes what its
 * other users see. The column order of a select matters too, since grids lay out their widths by
 * it.
 */
#include "inventory/datasets.h"

#include "app/vekoraldmform.h"

#include <string>

namespace inventory {

using basedata::LineField;

db::Dataset* ADODS_tmpbsd()
{
    // Ordered by rowid, so the lines keep the order in which they were added.
    return vekoralDMForm->dataset("ADODS_tmpbsd", "select * from [临时报损单] order by rowid");
}

db::Dataset* ADODS_tmpxzbsd()
{
    return vekoralDMForm->dataset("ADODS_tmpxzbsd", "select * from [临时新增报损单] order by rowid");
}

// The inner join needs a match on both sides: a stock row whose goods record is gone drops out,
// and so does a goods without a row in the warehouse.
db::Dataset* ADOQ_spqdwjck()
{
    // Every goods with a row in the warehouse, whatever its quantity.
    return vekoralDMForm->dataset("ADOQ_spqdwjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],"
        "[商品库存].[数量] as [库存数] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

// The category takes the place of the colour that ADOQ_spqdwjck has, so the two lists cannot share
// one set of column widths.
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

// Filtered by goods and not by warehouse: a goods held in two warehouses gives two rows, one
// without a stock row gives an empty list.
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

db::Dataset* ADOQ_dbdmxxx()
{
    return vekoralDMForm->dataset("ADOQ_dbdmxxx", "select * from [调拨单明细] where [调拨单号]=:dh order by [编号]");
}

// Each call sets the column kind again, to the same value, so no caller can get the dataset
// without it.
db::Dataset* ADODS_tmpcfd()
{
    db::Dataset* ds = vekoralDMForm->dataset("ADODS_tmpcfd", "select * from [临时拆分单] order by rowid");
    ds->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // a cost price keeps three places
    return ds;
}

db::Dataset* ADODS_tmpkbd()
{
    db::Dataset* ds = vekoralDMForm->dataset("ADODS_tmpkbd", "select * from [临时捆绑单] order by rowid");
    ds->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);
    return ds;
}

db::Dataset* ADOQ_spqdcbjck()
{
    // Every goods with a row in the warehouse, whatever its quantity, offered at its cost price.
    return vekoralDMForm->dataset("ADOQ_spqdcbjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号] as [规格],[颜色],[成本价],"
        "[商品库存].[数量] as [库存数] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

// 成本价 stands before 规格 here but after 颜色 in ADOQ_spqdcbjck; the picker's width lists in
// cfkbzjspform.cpp follow these two orders.
db::Dataset* ADOQ_splbcbjck()
{
    return vekoralDMForm->dataset("ADOQ_splbcbjck",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[成本价],[规格型号] as [规格],"
        "[商品库存].[数量] as [库存数],[类别编号] from [商品库存],[商品信息] "
        "where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck order by [商品库存].[商品编号]");
}

// The stock column is named 库存数量 here, not 库存数 as in the pickers' lists, so code reading it by
// name cannot swap the two queries.
db::Dataset* ADOQ_cksp()
{
    return vekoralDMForm->dataset("ADOQ_cksp",
        "select [商品信息].[商品编号] as [商品编号],[商品名称],[规格型号],[单位],[颜色],[商品库存].[数量] as [库存数量] "
        "from [商品信息],[商品库存] where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:shck "
        "order by [商品信息].[商品编号]");
}

// Both ends of the range are included, so equal time1 and time2 still find the documents of
// exactly that date.
db::Dataset* ADOQ_cfd()
{
    return vekoralDMForm->dataset("ADOQ_cfd",
        "select * from [拆分单] where [拆分日期]>=:time1 and [拆分日期]<=:time2 order by [拆分单号] desc");
}

db::Dataset* ADOQ_kbd()
{
    return vekoralDMForm->dataset("ADOQ_kbd",
        "select * from [捆绑单] where [捆绑日期]>=:time1 and [捆绑日期]<=:time2 order by [捆绑单号] desc");
}

// A goods entered twice in a document shows as neighbouring rows, with 编号 settling their order.
db::Dataset* ADOQ_cfdmxQ()
{
    return vekoralDMForm->dataset("ADOQ_cfdmxQ",
        "select [编号],[拆分单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],[颜色] "
        "from [拆分单明细] where [拆分单号]=:cfdh order by [商品编号],[编号]");
}

db::Dataset* ADOQ_kbdmxQ()
{
    return vekoralDMForm->dataset("ADOQ_kbdmxQ",
        "select [编号],[捆绑单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],[颜色] "
        "from [捆绑单明细] where [捆绑单号]=:kbdh order by [商品编号],[编号]");
}

// The saved document's print takes its lines from here too, so it reloads the very dataset that
// other callers of the same kind hold.
db::Dataset* OpenSplitBundleLines(basedata::DocumentKind kind, const QString& number)
{
    // A key no document has: the list opens with its columns and no row.
    static const QString NoDocument = QStringLiteral("XXXYYYZZZ");
    const bool split = kind == basedata::DocumentKind::Split;
    db::Dataset* lines = split ? ADOQ_cfdmxQ() : ADOQ_kbdmxQ();
    // Closed first, so that the open below runs the query with the new number instead of keeping
    // the rows of the last one.
    lines->close();
    // The two queries name their parameter differently, so it has to be chosen together with the
    // dataset.
    lines->setParam(split ? QStringLiteral("cfdh") : QStringLiteral("kbdh"), number.isEmpty() ? NoDocument : number);
    lines->open();
    return lines;
}

// The comparison is strict: with a minimum of 5, a stock of 4 is listed and a stock of 5 is not. A
// null minimum makes the comparison unknown, which leaves the row out.
db::Dataset* ADODS_kcbj()
{
    // An inner join driven by the goods (a cross join keeps that order): one
    // probe of the stock index per goods rather than one goods lookup per
    // stock row, a fifth less work on a shop with two warehouses.
    return vekoralDMForm->dataset("ADODS_kcbj",
        "select s.[商品编号] as [商品编号],g.[商品名称] as [商品名称],g.[单位] as [单位],g.[规格型号] as [规格型号],"
        "g.[颜色] as [颜色],s.[数量] as [当前库存],g.[最低库存] as [最低库存],s.[收货仓库] as [仓库名称] "
        "from [商品信息] g cross join [商品库存] s on s.[商品编号]=g.[商品编号] where s.[数量]<g.[最低库存] "
        "order by s.[收货仓库],s.[商品编号]");
}

// The warehouse parameter is ckmc here, not shck as in the pickers' queries.
db::Dataset* ADOQ_pdsysp()
{
    return vekoralDMForm->dataset("ADOQ_pdsysp",
        "select [商品库存].[商品编号] as [商品编号],[商品名称],[单位],[规格型号],[商品库存].[数量] as [库存数] "
        "from [商品库存],[商品信息] where [商品库存].[商品编号]=[商品信息].[商品编号] and [收货仓库]=:ckmc "
        "order by [商品库存].[商品编号]");
}

db::Dataset* ADODS_tmppdsp()
{
    return vekoralDMForm->dataset("ADODS_tmppdsp", "select * from [临时盘点商品] order by [商品编号]");
}

db::Dataset* ADODS_pdd()
{
    return vekoralDMForm->dataset("ADODS_pdd", "select * from [盘点单] order by [盘点单号] desc");
}

db::Dataset* ADOQ_pdspxx()
{
    return vekoralDMForm->dataset("ADOQ_pdspxx",
        "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[库存数量],[盘点数量] from [盘点商品] "
        "where [盘点单号]=:pddh order by [商品编号]");
}

db::Dataset* ADODS_wpsp()
{
    return vekoralDMForm->dataset("ADODS_wpsp", "select * from [未盘商品] order by [商品编号]");
}

// The condition on 盘点 drops lines where it is zero and, as a null comparison is not true, those
// where it is null.
db::Dataset* ADOQ_lspdcx()
{
    return vekoralDMForm->dataset("ADOQ_lspdcx",
        "select * from [盘点商品] where [盘点时间]>=:time1 and [盘点时间]<=:time2 and [盘点]<>0 "
        "order by [盘点单号],[商品编号]");
}

namespace {

// The stock values are money however their names read; the average cost keeps the places of a cost.
db::Dataset* stockList(const QString& name, const QString& sql)
{
    // The kinds are attached by column name, so both queries have to keep these three aliases.
    db::Dataset* ds = vekoralDMForm->dataset(name, sql);
    ds->setColumnKind(QStringLiteral("成本均价"), db::ColumnKind::Cost);
    ds->setColumnKind(QStringLiteral("售价总值"), db::ColumnKind::Money);
    ds->setColumnKind(QStringLiteral("库存总值"), db::ColumnKind::Money);
    return ds;
}

} // namespace

// Reads the goods table alone, with the stock figure kept there. A null price or cost makes the
// value computed from it null, not zero.
db::Dataset* ADODS_kcbdtj()
{
    // Every goods, with a warehouse row or without.
    return stockList("ADODS_kcbdtj",
        "select [商品编号],[商品名称],[库存数量] as [库存量],[销售总数],[最近进价] as [上次进价],[成本价] as [成本均价],"
        "[预设售价],[库存数量]*[预设售价] as [售价总值],[库存数量]*[成本价] as [库存总值],[单位],[规格型号],[生产厂商],"
        "[备注],[类别编号] from [商品信息] order by [商品编号]");
}

// Has the same columns in the same order as ADODS_kcbdtj, but multiplies by the warehouse's
// quantity: for a goods with 10 in all, 4 of them here, at a cost of 2.5, 库存总值 is 10 here and 25
// there.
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

// Writes each query once for both kinds and fills in the kind's table and column names. Those are
// identifiers, which SQL cannot take as parameters, so they go into the text, while dates, numbers
// and goods stay bound.
LossQueryLists QueryLists(LossKind kind)
{
    const LossKindNames& n = kindNames(kind);
    // ADOQ_bsd… for a loss, ADOQ_byd… for an overflow.
    const QString p = kind == LossKind::Loss ? QStringLiteral("ADOQ_bsd") : QStringLiteral("ADOQ_byd");
    // {Q} is only the heading the quantity gets in a result; the tables' own column is 数量 for both
    // kinds.
    auto sql = [&n](std::string text) {
        return QString::fromStdString(text)
            .replace("{H}", n.header)
            .replace("{L}", n.lines)
            .replace("{N}", n.number)
            .replace("{D}", n.date)
            .replace("{Q}", n.quantity);
    };
    // Ends inside the where clause, so a query can add a further condition or go straight to its
    // order by. The dates tested are the header's, and a line without a header drops out.
    const std::string joined = "from [{L}] m join [{H}] h on h.[{N}]=m.[{N}] where h.[{D}]>=:time1 and h.[{D}]<=:time2";
    LossQueryLists l;
    // The kind's prefix keeps the two sets apart: for a loss the five names are ADOQ_bsd,
    // ADOQ_bsdmxQ, ADOQ_bsdhz, ADOQ_bsdhzmx and ADOQ_bsdmx.
    l.documents = vekoralDMForm->dataset(p,
        sql("select [{N}],[{D}],[仓库名称],[经办人],[操作员],[备注] from [{H}] "
            "where [{D}]>=:time1 and [{D}]<=:time2 order by [{N}] desc"));
    l.documentLines = vekoralDMForm->dataset(p + "mxQ",
        sql("select [编号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],[颜色],[备注] "
            "from [{L}] where [{N}]=:djh order by [商品编号]"));
    // Tests the date stored on the lines, without a join, so it agrees with the two joined lists
    // only while a line carries its header's date. Rounding to six places removes binary residue:
    // 0.1 + 0.2 sums to 0.30000000000000004 and shows as 0.3. Grouping covers name, unit, model
    // and colour, so a goods saved under two names gives two rows.
    l.summary = vekoralDMForm->dataset(p + "hz",
        sql("select [商品编号],[商品名称],round(sum([数量]),6) as [{Q}],[单位],[规格型号],[颜色] from [{L}] "
            "where [{D}]>=:time1 and [{D}]<=:time2 "
            "group by [商品编号],[商品名称],[单位],[规格型号],[颜色] order by [商品编号]"));
    // The summary row's detail: the same range narrowed to one goods, which has to be bound as
    // spbh besides the two dates.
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

// Each pair ties a table column to the role the line code knows it by. A loss has no price or
// amount column, so no such role appears.
basedata::LineBuffer LossLines()
{
    return {QStringLiteral("临时报损单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"规格型号", LineField::Model}, {"颜色", LineField::Colour}, {"数量", LineField::Quantity},
             {"备注", LineField::Remark}, {"商品编号", LineField::GoodsNumber}},
            ADODS_tmpbsd()};
}

// Has no 规格型号 or 颜色, unlike LossLines, so a picked line does not carry them in this table.
basedata::LineBuffer PickedLossLines()
{
    return {QStringLiteral("临时新增报损单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"数量", LineField::Quantity}, {"备注", LineField::Remark}, {"商品编号", LineField::GoodsNumber}},
            ADODS_tmpxzbsd()};
}

namespace {

// Both buffers hold the picked list's nine columns in its order, the name under their own column.
QList<basedata::LineBuffer::Column> splitBundleColumns(const char* nameColumn)
{
    // The name column differs because it doubles as the grid's heading; its role stays Name, so
    // code working by role treats both tables alike.
    return {{"序号", LineField::Number},   {QString::fromUtf8(nameColumn), LineField::Name},
            {"单位", LineField::Unit},     {"规格型号", LineField::Model},
            {"颜色", LineField::Colour},   {"单价", LineField::Price},
            {"数量", LineField::Quantity}, {"总金额", LineField::Amount},
            {"商品编号", LineField::GoodsNumber}};
}

} // namespace

basedata::LineBuffer SplitLines()
{
    // PrintEnteredSplitBundleDocument spells this column name again to bind the printed name, and
    // the same goes for the bundle's, so a rename has to be made in both places.
    return {QStringLiteral("临时拆分单"), splitBundleColumns("拆分成的商品名称"), ADODS_tmpcfd()};
}

basedata::LineBuffer BundleLines()
{
    return {QStringLiteral("临时捆绑单"), splitBundleColumns("被捆绑的商品名称"), ADODS_tmpkbd()};
}

db::Dataset* ADODS_jhck()
{
    return vekoralDMForm->dataset("ADODS_jhck", "select * from [进货参考] order by [商品编号],[编号]");
}

db::Dataset* ADODS_thck()
{
    return vekoralDMForm->dataset("ADODS_thck", "select * from [退货参考] order by [商品编号],[编号]");
}

db::Dataset* ReferenceList(ReferenceKind kind)
{
    // Any kind other than Buy gets the return list.
    return kind == ReferenceKind::Buy ? ADODS_jhck() : ADODS_thck();
}

db::Dataset* ADODS_jthsp()
{
    return vekoralDMForm->dataset("ADODS_jthsp", "select * from [进退货商品] order by rowid");
}

db::Dataset* ADODS_tmpxzjhd()
{
    return vekoralDMForm->dataset("ADODS_tmpxzjhd", "select * from [临时新增借货单] order by rowid");
}

db::Dataset* ADOQ_dbd()
{
    return vekoralDMForm->dataset("ADOQ_dbd",
        "select * from [调拨单] where [调拨日期]>=:time1 and [调拨日期]<=:time2 order by [调拨单号] desc");
}

db::Dataset* ADOQ_dbdmxQ()
{
    return vekoralDMForm->dataset("ADOQ_dbdmxQ",
        "select [编号],[调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色] "
        "from [调拨单明细] where [调拨单号]=:djh order by [商品编号],[编号]");
}

// Tests the lines' own date, whereas ADOQ_dbdhzmx and ADOQ_dbdmx test the transfer's; a sum
// matches its detail only while the two dates are equal.
db::Dataset* ADOQ_dbdhz()
{
    return vekoralDMForm->dataset("ADOQ_dbdhz",
        "select [商品编号],[商品名称],round(sum([数量]),6) as [调拨数量],[单位],[规格型号],[颜色] from [调拨单明细] "
        "where [调拨日期]>=:time1 and [调拨日期]<=:time2 "
        "group by [商品编号],[商品名称],[单位],[规格型号],[颜色] order by [商品编号]");
}

// The quantity keeps the name 数量 here but is called 调拨数量 in ADOQ_dbdhz and ADOQ_dbdmx. The remark
// is the transfer's, as every line of one document repeats it.
db::Dataset* ADOQ_dbdhzmx()
{
    return vekoralDMForm->dataset("ADOQ_dbdhzmx",
        "select m.[调拨单号] as [调拨单号],m.[商品编号] as [商品编号],m.[数量] as [数量],h.[调出仓库] as [调出仓库],"
        "h.[调入仓库] as [调入仓库],h.[调拨日期] as [调拨日期],h.[经办人] as [经办人],h.[操作员] as [操作员],"
        "h.[备注] as [备注] from [调拨单明细] m join [调拨单] h on h.[调拨单号]=m.[调拨单号] "
        "where h.[调拨日期]>=:time1 and h.[调拨日期]<=:time2 and m.[商品编号]=:spbh order by m.[调拨单号] desc, m.[编号]");
}

db::Dataset* ADOQ_dbdmx()
{
    return vekoralDMForm->dataset("ADOQ_dbdmx",
        "select h.[调拨日期] as [调拨日期],m.[调拨单号] as [调拨单号],m.[商品编号] as [商品编号],"
        "m.[商品名称] as [商品名称],m.[数量] as [调拨数量],h.[调出仓库] as [调出仓库],h.[调入仓库] as [调入仓库],"
        "h.[经办人] as [经办人],h.[操作员] as [操作员],h.[备注] as [备注] "
        "from [调拨单明细] m join [调拨单] h on h.[调拨单号]=m.[调拨单号] "
        "where h.[调拨日期]>=:time1 and h.[调拨日期]<=:time2 order by m.[调拨单号] desc, m.[编号]");
}

// The dataset is a member of the data module, not one requested by name and SQL as for the other
// buffers.
basedata::LineBuffer TransferLines()
{
    return {QStringLiteral("临时借货单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"规格型号", LineField::Model}, {"颜色", LineField::Colour}, {"数量", LineField::Quantity},
             {"商品编号", LineField::GoodsNumber}},
            vekoralDMForm->ADODS_tmpjhd};
}

basedata::LineBuffer PickedTransferLines()
{
    return {QStringLiteral("临时新增借货单"),
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"数量", LineField::Quantity}, {"商品编号", LineField::GoodsNumber}},
            ADODS_tmpxzjhd()};
}

} // namespace inventory
