#include "statistics/datasets.h"

#include "app/vekoraldmform.h"
#include "platform/db/moneysum.h"
#include "statistics/ranking.h"
#include "statistics/salesmanstats.h"

namespace statistics {

db::Dataset* ADODS_yyfxar()
{
    return vekoralDMForm->dataset("ADODS_yyfxar", "select * from [营业分析按日] order by rowid");
}

db::Dataset* ADODS_yyfxay()
{
    return vekoralDMForm->dataset("ADODS_yyfxay", "select * from [营业分析按月] order by rowid");
}

db::Dataset* ADOQ_spxsph()
{
    return vekoralDMForm->dataset("ADOQ_spxsph", "select * from temp.[" + GoodsRankingTable + "] order by rowid");
}

db::Dataset* ADOQ_spxsphX()
{
    return vekoralDMForm->dataset("ADOQ_spxsphX", "select * from temp.[" + WarehouseRankingTable + "] order by rowid");
}

db::Dataset* ADOQ_khxsph()
{
    return vekoralDMForm->dataset("ADOQ_khxsph", "select * from temp.[" + CustomerRankingTable + "] order by rowid");
}

namespace {

// The range's sales and customer returns, the till's and the wholesale ones.
const char* const SalesInRange =
    "h.[开单日期]>=:time1 and h.[开单日期]<=:time2 and h.[业务类型] in ('商品销售','销售退货')";

QString salesRange()
{
    return QString::fromUtf8(SalesInRange);
}

// The range's lines summed per goods as the lines name it, then each sum
// joined to its goods: a goods row is read once a goods, not once a line.
// 利润 is the exact sales sum less the quantity at today's cost, rounded once.
QString salesSummarySql(bool oneHandler)
{
    return QStringLiteral(
               "select t.[商品编号] as [商品编号],t.[商品名称] as [商品名称],t.[单位] as [单位],"
               "t.[销售数量] as [销售数量],t.m/10000.0 as [销售总金额],"
               "(t.m-%4)/10000.0 as [利润],"
               "g.[库存数量] as [库存数量],t.[规格型号] as [规格型号],t.[颜色] as [颜色],"
               "g.[生产厂商] as [生产厂商],g.[备注] as [备注] from "
               "(select d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],d.[单位] as [单位],"
               "d.[规格型号] as [规格型号],d.[颜色] as [颜色],sum(d.[数量]) as [销售数量],%1 as m "
               "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] where %2%3 "
               "group by d.[商品编号],d.[商品名称],d.[单位],d.[规格型号],d.[颜色]) t "
               "join [商品信息] g on g.[商品编号]=t.[商品编号] order by t.[商品编号]")
        .arg(db::moneySumSql(QStringLiteral("d.[总金额]")), salesRange(),
             oneHandler ? QStringLiteral(" and h.[经办人]=:jbr") : QString(),
             db::moneyUnitsSql(QStringLiteral("t.[销售数量]*g.[成本价]")));
}

// A sales line's price after its discount and its profit at today's cost.
QString linePrice()
{
    return db::moneyRoundSql(QStringLiteral("d.[单价]*d.[折扣率]"));
}

QString lineProfit()
{
    return db::moneyRoundSql(QStringLiteral("d.[总金额]-d.[数量]*g.[成本价]"));
}

// The purchase documents of the range; both days included.
const QString PurchasesInRange = QStringLiteral(
    "h.[开单日期]>=:time1 and h.[开单日期]<=:time2 and h.[业务类型] in ('采购进货','采购退货')");

// A period's documents and lines: a year holds a million lines, of which the
// grid shows a screenful; the rest are read as it scrolls or when counted.
db::Dataset* onDemand(db::Dataset* ds)
{
    ds->setReadOnDemand(true);
    return ds;
}

db::Dataset* costs(db::Dataset* ds)
{
    ds->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // a purchase price keeps three places
    return ds;
}

// The summary per goods and supplier: money summed exactly, quantities without float noise.
QString purchaseSummarySql(bool oneSalesman)
{
    return QStringLiteral(
               "select d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],d.[单位] as [单位],"
               "d.[规格型号] as [规格型号],d.[颜色] as [颜色],round(sum(d.[数量]),6) as [数量],"
               "%1/10000.0 as [总金额],h.[客户名称] as [供货商名称] "
               "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] where %2%3 "
               "group by d.[商品编号],d.[商品名称],d.[单位],d.[规格型号],d.[颜色],h.[客户名称] "
               "order by d.[商品编号]")
        .arg(db::moneySumSql(QStringLiteral("d.[总金额]")), PurchasesInRange,
             oneSalesman ? QStringLiteral(" and h.[经办人]=:jbr") : QString());
}

} // namespace

db::Dataset* ADOQ_ywyxsdj()
{
    return onDemand(vekoralDMForm->dataset(
        "ADOQ_ywyxsdj",
        "select h.[单据号] as [单据号],h.[开单日期] as [开单日期],h.[经办人] as [业务员],h.[仓库名称] as [仓库名称],"
        "h.[单据说明] as [单据说明],h.[应付金额] as [应收金额],h.[实付金额] as [实收金额],h.[操作员] as [操作员],"
        "h.[客户名称] as [客户名称],h.[备注] as [备注] from [单据汇总] h where " +
            salesRange() + " order by h.[开单日期] desc,h.[单据号] desc"));
}

db::Dataset* ADOQ_ywyxshz()
{
    return vekoralDMForm->dataset("ADOQ_ywyxshz", salesSummarySql(false));
}

db::Dataset* ADOQ_ywyxshzX()
{
    return vekoralDMForm->dataset("ADOQ_ywyxshzX", salesSummarySql(true));
}

db::Dataset* ADOQ_ywyxshzmx()
{
    return vekoralDMForm->dataset(
        "ADOQ_ywyxshzmx",
        "select h.[单据号] as [单据号],h.[开单日期] as [开单日期],h.[经办人] as [业务员],d.[单位] as [单位],"
        + linePrice() + " as [单价],d.[数量] as [数量],d.[总金额] as [总金额]," + lineProfit() +
            " as [利润],d.[规格型号] as [规格型号],d.[颜色] as [颜色],"
        "h.[客户名称] as [客户名称] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
        "join [商品信息] g on g.[商品编号]=d.[商品编号] where d.[商品编号]=:spbh and " +
            salesRange() + " order by h.[开单日期] desc,h.[单据号] desc,d.rowid");
}

db::Dataset* ADOQ_ywyxsmx()
{
    return onDemand(vekoralDMForm->dataset(
        "ADOQ_ywyxsmx",
        "select h.[单据号] as [单据号],h.[开单日期] as [销售日期],d.[商品编号] as [商品编号],"
        "d.[商品名称] as [商品名称]," + linePrice() + " as [单价],d.[数量] as [数量],"
        "d.[总金额] as [总金额]," + lineProfit() + " as [利润],h.[客户名称] as [客户名称],"
        "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
        "h.[经办人] as [经办人] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
        "join [商品信息] g on g.[商品编号]=d.[商品编号] where " +
            salesRange() + " order by h.[开单日期] desc,h.[单据号] desc,d.rowid"));
}

db::Dataset* ADODS_ywyyj()
{
    return vekoralDMForm->dataset("ADODS_ywyyj", "select * from [" + PerformanceTable + "] order by rowid");
}

db::Dataset* ADOQ_ywyyjmx()
{
    return vekoralDMForm->dataset(
        "ADOQ_ywyyjmx",
        "select [客户名称]," + db::moneySumSql("[应付金额]") + "/10000.0 as [销售合计金额]," +
            db::moneySumSql("[实付金额]") + "/10000.0 as [已回收金额]," + db::moneySumSql("[应付金额]-[实付金额]") +
            "/10000.0 as [未回收金额] from [单据汇总] where [开单日期]>=:time1 and [开单日期]<=:time2 "
            "and [经办人]=:jbr and [客户对象]=2 group by [客户名称] order by [客户名称]");
}

// The documents are found in the index that holds their date and kind, and
// only theirs are read: a year's other headers are twenty times as many.
db::Dataset* ADOQ_ywycgdj()
{
    return onDemand(vekoralDMForm->dataset("ADOQ_ywycgdj",
        "select h.[开单日期] as [开单日期],h.[经办人] as [业务员],h.[业务类型] as [业务类型],h.[单据号] as [单号],"
        "h.[应付金额] as [应付金额],h.[实付金额] as [实付金额],h.[仓库名称] as [仓库],h.[客户名称] as [供货商],"
        "h.[操作员] as [操作员],h.[备注] as [备注] from [单据汇总] h where h.rowid in "
        "(select h.rowid from [单据汇总] h where " + PurchasesInRange + ") order by h.[开单日期] desc,h.rowid"));
}

db::Dataset* ADOQ_ywycgmx()
{
    return onDemand(costs(vekoralDMForm->dataset("ADOQ_ywycgmx",
        "select d.[单据号] as [单号],h.[开单日期] as [日期],h.[客户名称] as [供货商],d.[商品编号] as [商品编号],"
        "d.[商品名称] as [商品名称],h.[仓库名称] as [仓库],d.[单位] as [单位],d.[单价] as [单价],d.[数量] as [数量],"
        "d.[总金额] as [总金额],d.[规格型号] as [规格],d.[颜色] as [颜色],h.[经办人] as [经办人] "
        "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] where " + PurchasesInRange
            + " order by h.[开单日期] desc,h.rowid,d.rowid")));
}

db::Dataset* ADOQ_ywycghz()
{
    return vekoralDMForm->dataset("ADOQ_ywycghz", purchaseSummarySql(false));
}

db::Dataset* ADOQ_ywycghzX()
{
    return vekoralDMForm->dataset("ADOQ_ywycghzX", purchaseSummarySql(true));
}

db::Dataset* ADOQ_djmxdjh()
{
    return costs(vekoralDMForm->ADOQ_djmxdjh);
}

} // namespace statistics
