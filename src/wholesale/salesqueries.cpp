/*
 * Writes the SQL of two matching sets of six lists, one for sales and one for customer returns,
 * and gives each text to the data module under its dataset name. The two range filters are kept
 * once and inserted into the summaries and line lists, so these agree on which documents count.
 * Returns are stored with negative quantities and amounts, and the sign is turned in the select,
 * while sales are read as stored. The texts keep their named parameters open (time1, time2, djh,
 * khmc, spbh), and a list gives rows only once its own are set.
 */
#include "wholesale/salesqueries.h"

#include "app/vekoraldmform.h"
#include "platform/db/moneysum.h"

namespace wholesale {

namespace {

// The range's customer returns (the till's too); both days included.
const char* const InRange = "h.[业务类型]='销售退货' and h.[开单日期]>=:time1 and h.[开单日期]<=:time2";

// The filter names its columns through the alias h, so a query that inserts it must call [单据汇总] h.
QString range() { return QString::fromUtf8(InRange); }

// The per-goods summary of the returns, its money summed exactly and turned back to positive.
QString returnSummarySql(bool oneCustomer)
{
    // The money sum comes in ten-thousandths: a stored total of -12.50 sums to -125000, and
    // -(-125000)/10000.0 gives 12.5. The .0 keeps the division from being a whole-number one,
    // which would drop the decimals. The texts go in through one arg() call, so a percent sign
    // inside an inserted text is not taken for a place marker. The inner join to [商品信息] leaves out
    // lines whose goods are no longer there.
    return QStringLiteral(
               "select d.[商品编号] as [商品编号],g.[商品名称] as [商品名称],g.[单位] as [单位],"
               "-sum(d.[数量]) as [退货数量],-%1/10000.0 as [退货总金额],g.[库存数量] as [库存数量],"
               "g.[规格型号] as [规格型号],g.[颜色] as [颜色],g.[生产厂商] as [生产厂商],g.[备注] as [备注] "
               "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
               "join [商品信息] g on g.[商品编号]=d.[商品编号] where %2%3 "
               "group by d.[商品编号] order by d.[商品编号]")
        .arg(db::moneySumSql(QStringLiteral("d.[总金额]")), range(),
             oneCustomer ? QStringLiteral(" and h.[客户名称]=:khmc") : QString());
}

// The range's sales, the till's and the wholesale ones.
const char* const SalesInRange = "h.[业务类型]='商品销售' and h.[开单日期]>=:time1 and h.[开单日期]<=:time2";

QString salesRange() { return QString::fromUtf8(SalesInRange); }

QString salesSummarySql(bool oneCustomer)
{
    // The same shape as the returns' summary, but with the stored sign kept. The printed summary
    // in TxsdhzreportForm binds 销售数量, 销售总金额 and 库存数量 by these names, so a rename here has to be
    // made there too.
    return QStringLiteral(
               "select d.[商品编号] as [商品编号],g.[商品名称] as [商品名称],g.[单位] as [单位],"
               "sum(d.[数量]) as [销售数量],%1/10000.0 as [销售总金额],g.[库存数量] as [库存数量],"
               "g.[规格型号] as [规格型号],g.[颜色] as [颜色],g.[生产厂商] as [生产厂商],g.[备注] as [备注] "
               "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
               "join [商品信息] g on g.[商品编号]=d.[商品编号] where %2%3 "
               "group by d.[商品编号] order by d.[商品编号]")
        .arg(db::moneySumSql(QStringLiteral("d.[总金额]")), salesRange(),
             oneCustomer ? QStringLiteral(" and h.[客户名称]=:khmc") : QString());
}

} // namespace

SalesQueryLists SalesDocumentQueryLists()
{
    auto* dm = vekoralDMForm;
    SalesQueryLists l;
    // This list reads [销售单据] and has no alias h, so it writes out its own date range instead of
    // inserting salesRange(). The parameter names must stay the same as in the other lists.
    l.documents = dm->dataset("ADOQ_yshxsd",
        QStringLiteral("select [单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],"
                       "[现金],[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注] "
                       "from [销售单据] where [开单日期]>=:time1 and [开单日期]<=:time2 order by [单号] desc"));
    // Here 单价 is the stored price with 折扣率 beside it; the two lists further down multiply them
    // into one price.
    l.documentLines = dm->dataset("ADOQ_xsdjmx",
        QStringLiteral("select [单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额] "
                       "from [单据明细] where [单据号]=:djh order by [商品编号]"));
    l.summaryAll = dm->dataset("ADOQ_xsdhz", salesSummarySql(false));
    l.summaryOne = dm->dataset("ADOQ_xsdhzX", salesSummarySql(true));
    // A price of 19.90 at a discount rate of 0.85 shows as 16.915. The newest document number
    // comes first, and rowid keeps the lines of one document in table order.
    l.goodsLines = dm->dataset("ADOQ_xsdhzmx",
        QStringLiteral("select h.[客户名称] as [客户名称],h.[单据号] as [单据号],h.[开单日期] as [开单日期],"
                       "d.[单位] as [单位],round(d.[单价]*d.[折扣率],4) as [单价],d.[数量] as [数量],"
                       "d.[总金额] as [总金额],d.[规格型号] as [规格型号],d.[颜色] as [颜色] "
                       "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] "
                       "where d.[商品编号]=:spbh and %1 order by h.[单据号] desc,d.rowid").arg(salesRange()));
    // The profit is the line's total less quantity times cost price: 3 pieces sold for 45.00 at a
    // cost of 12.00 give 45 - 36 = 9. The cost is read from the goods row, so changing it there
    // also changes the profit shown for old sales.
    l.allLines = dm->dataset("ADOQ_xsdmx",
        QStringLiteral("select h.[开单日期] as [销售日期],h.[单据号] as [单据号],h.[原始单号] as [原始单号],"
                       "d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],round(d.[单价]*d.[折扣率],4) as [单价],"
                       "d.[数量] as [数量],d.[总金额] as [总金额],d.[总金额]-d.[数量]*g.[成本价] as [利润],"
                       "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
                       "h.[经办人] as [经办人],h.[客户名称] as [客户名称] "
                       "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                       "join [商品信息] g on g.[商品编号]=d.[商品编号] "
                       "where %1 order by h.[单据号] desc,d.rowid").arg(salesRange()));
    return l;
}

SalesQueryLists CustomerReturnQueryLists()
{
    auto* dm = vekoralDMForm;
    SalesQueryLists l;
    // The columns need no alias here, but the inserted filter does, hence the h. Each turned
    // amount is given its old name again, because an expression would otherwise lose the name that
    // grids and layouts bind.
    l.documents = dm->dataset("ADOQ_xsthd",
        QStringLiteral("select [单据号],[开单日期],[客户名称],[仓库名称],-[应付金额] as [应付金额],"
                       "-[实付金额] as [实付金额],-[欠款金额] as [欠款金额],-[优惠金额] as [优惠金额],"
                       "[业务类型] as [单据类型],[经办人],[操作员],[备注] from [单据汇总] h where %1 "
                       "order by [单据号] desc").arg(range()));
    // Only quantity and amount carry the return's sign: a stored quantity of -2 shows as 2, while
    // price and discount rate stay as they are.
    l.documentLines = dm->dataset("ADOQ_xsthdjmx",
        QStringLiteral("select [商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],-[数量] as [数量],"
                       "-[总金额] as [总金额] from [单据明细] where [单据号]=:djh order by rowid"));
    l.summaryAll = dm->dataset("ADOQ_xsthdhz", returnSummarySql(false));
    l.summaryOne = dm->dataset("ADOQ_xsthdhzX", returnSummarySql(true));
    l.goodsLines = dm->dataset("ADOQ_xsthdhzmx",
        QStringLiteral("select h.[客户名称] as [客户名称],h.[开单日期] as [开单日期],h.[单据号] as [单据号],"
                       "d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],d.[单价] as [单价],-d.[数量] as [数量],"
                       "-d.[总金额] as [总金额],d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],"
                       "h.[经办人] as [经办人],h.[仓库名称] as [仓库] "
                       "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] "
                       "where d.[商品编号]=:spbh and %1 order by h.[单据号] desc,d.rowid").arg(range()));
    // There is no join to [商品信息], so a returned line stays in this list after its goods are
    // deleted, although the summary no longer counts it. The totals of the two can differ for that
    // reason.
    l.allLines = dm->dataset("ADOQ_xsthdmx",
        QStringLiteral("select h.[开单日期] as [退货日期],h.[单据号] as [单据号],d.[商品编号] as [商品编号],"
                       "d.[商品名称] as [商品名称],d.[单价] as [单价],-d.[数量] as [数量],-d.[总金额] as [总金额],"
                       "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
                       "h.[经办人] as [经办人],h.[客户名称] as [客户名称] "
                       "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                       "where %1 order by h.[单据号] desc,d.rowid").arg(range()));
    return l;
}

} // namespace wholesale
