/*
 * Builds the six lists behind the receipt query and the return query: documents, lines of one
 * document, goods summary for all suppliers or for one, lines of one goods, and all lines. Both
 * sets read the same two tables and are told apart by the business kind, bound here; the period,
 * and where needed the supplier, goods or document number, must be set before a list is opened.
 * Returns are stored negative, so their quantities and amounts are turned in the SQL itself and
 * arrive positive in the grid.
 */
#include "purchasing/documentqueries.h"

#include "app/vekoraldmform.h"
#include "platform/db/moneysum.h"

namespace purchasing {

namespace {

// The range's documents of one business kind; both days included.
const char* const InRange = "h.[业务类型]=:kind and h.[开单日期]>=:time1 and h.[开单日期]<=:time2";

// A stored figure as listed: a return's turned back to positive.
QString shown(const QString& column, bool turn)
{
    // For a return "[数量]" becomes "(-[数量])", so a stored -3 is listed as 3. Unit prices are not
    // passed through here, as they keep their sign.
    return turn ? QStringLiteral("(-%1)").arg(column) : column;
}

// The per-goods summary; its money summed exactly, then read as a figure.
QString summarySql(bool turn, bool oneSupplier)
{
    // Goes in front of both sums, so the total is turned once and not line by line.
    const QString sign = turn ? QStringLiteral("-") : QString();
    // The money sum comes in ten-thousandths: 125000 divided by 10000.0 reads as 12.5, and the
    // decimal point in the divisor prevents an integer division. Name, unit and stock come from
    // [商品信息] through an inner join, so a line whose goods is no longer there drops out of the
    // summary, though the line lists still show it from [单据明细].
    return QStringLiteral(
               "select d.[商品编号] as [商品编号],g.[商品名称] as [商品名称],g.[单位] as [单位],"
               "%1sum(d.[数量]) as [数量],%1%2/10000.0 as [总金额],g.[库存数量] as [库存数量],"
               "g.[规格型号] as [规格型号],g.[颜色] as [颜色],g.[生产厂商] as [生产厂商],g.[备注] as [备注] "
               "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
               "join [商品信息] g on g.[商品编号]=d.[商品编号] where %3%4 "
               "group by d.[商品编号] order by d.[商品编号]")
        .arg(sign, db::moneySumSql(QStringLiteral("d.[总金额]")), QString::fromUtf8(InRange),
             oneSupplier ? QStringLiteral(" and h.[客户名称]=:khmc") : QString());
}

db::Dataset* bound(db::Dataset* ds, const char* kind)
{
    // Fixed when the list is built, so the callers have only the remaining parameters to set. The
    // dataset is returned to let the calls nest.
    ds->setParam("kind", QString::fromUtf8(kind));
    return ds;
}

db::Dataset* costs(db::Dataset* ds)
{
    // Applied to the lists that have a 单价 column; the document list and the summaries carry none.
    ds->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // a purchase price keeps three places
    return ds;
}

} // namespace

PurchaseQueryLists ReceiptQueryLists()
{
    auto* dm = vekoralDMForm;
    PurchaseQueryLists l;
    l.documents = bound(dm->dataset("ADOQ_yshjhd",
        QStringLiteral("select [单据号],[开单日期],[客户名称] as [供货商名称],[仓库名称],[应付金额],[实付金额],"
                       "[欠款金额],[优惠金额],[业务类型] as [单据类型],[原始单号],[经办人],[操作员],[备注] "
                       "from [单据汇总] h where %1 order by [单据号] desc").arg(QString::fromUtf8(InRange))), "采购进货");
    // Chosen by document number alone, so no business kind is bound. The data module's existing
    // query serves, since a receipt's figures need no turning.
    l.documentLines = costs(dm->ADOQ_djmxdjh);
    l.summaryAll = bound(dm->dataset("ADOQ_jhdhz", summarySql(false, false)), "采购进货");
    // The same summary with :khmc added, which has to be set along with the period. It has its own
    // name, so both summaries can exist side by side.
    l.summaryOne = bound(dm->dataset("ADOQ_jhdhzX", summarySql(false, true)), "采购进货");
    // The latest document number comes first, and within a document the lines keep their table
    // order.
    l.goodsLines = costs(bound(dm->dataset("ADOQ_jhdhzmx",
        QStringLiteral("select h.[客户名称] as [供货商名称],h.[开单日期] as [开单日期],h.[单据号] as [单据号],"
                       "d.[单价] as [单价],d.[数量] as [数量],d.[总金额] as [总金额],d.[单位] as [单位],"
                       "d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],h.[经办人] as [经办人] "
                       "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] "
                       "where d.[商品编号]=:spbh and %1 order by h.[单据号] desc,d.rowid").arg(QString::fromUtf8(InRange))),
        "采购进货"));
    l.allLines = costs(bound(dm->dataset("ADOQ_jhdmx",
        QStringLiteral("select h.[开单日期] as [开单日期],h.[单据号] as [单据号],d.[商品编号] as [商品编号],"
                       "d.[商品名称] as [商品名称],d.[单价] as [单价],d.[数量] as [数量],d.[总金额] as [总金额],"
                       "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
                       "h.[经办人] as [经办人],h.[客户名称] as [供货商名称] "
                       "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                       "where %1 order by h.[单据号] desc,d.rowid").arg(QString::fromUtf8(InRange))),
        "采购进货"));
    return l;
}

PurchaseQueryLists ReturnQueryLists()
{
    auto* dm = vekoralDMForm;
    const bool turn = true;
    PurchaseQueryLists l;
    // Payable and paid amounts are renamed 应收金额 and 实收金额, because on a return the money comes back
    // from the supplier. Unlike the receipt list, this one has no 原始单号 column.
    l.documents = bound(dm->dataset("ADOQ_thd",
        QStringLiteral("select [单据号],[开单日期],[客户名称] as [供货商名称],[仓库名称],%1 as [应收金额],"
                       "%2 as [实收金额],%3 as [欠款金额],%4 as [优惠金额],[业务类型] as [单据类型],[经办人],"
                       "[操作员],[备注] from [单据汇总] h where %5 order by [单据号] desc")
            .arg(shown("[应付金额]", turn), shown("[实付金额]", turn), shown("[欠款金额]", turn),
                 shown("[优惠金额]", turn), QString::fromUtf8(InRange))), "采购退货");
    // Needs its own SQL instead of the receipt's query because quantity and amount must be turned;
    // like that query it is selected by :djh alone.
    l.documentLines = costs(dm->dataset("ADOQ_djmxdjh3",
        QStringLiteral("select [商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],%1 as [数量],"
                       "%2 as [总金额] from [单据明细] where [单据号]=:djh order by rowid")
            .arg(shown("[数量]", turn), shown("[总金额]", turn))));
    l.summaryAll = bound(dm->dataset("ADOQ_thdhz", summarySql(turn, false)), "采购退货");
    l.summaryOne = bound(dm->dataset("ADOQ_thdhzX", summarySql(turn, true)), "采购退货");
    // Carries goods number and name besides the receipt version's columns, so its widths cannot be
    // shared with that list.
    l.goodsLines = costs(bound(dm->dataset("ADOQ_thdhzmx",
        QStringLiteral("select h.[客户名称] as [供货商名称],h.[开单日期] as [开单日期],h.[单据号] as [单据号],"
                       "d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],d.[单价] as [单价],%1 as [数量],"
                       "%2 as [总金额],d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],"
                       "h.[经办人] as [经办人],h.[仓库名称] as [仓库] "
                       "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] "
                       "where d.[商品编号]=:spbh and %3 order by h.[单据号] desc,d.rowid")
            .arg(shown("d.[数量]", turn), shown("d.[总金额]", turn), QString::fromUtf8(InRange))), "采购退货"));
    // The document date is named 退货日期 here, while the other return lists call it 开单日期; code that
    // looks up the column by name must follow the list it reads.
    l.allLines = costs(bound(dm->dataset("ADOQ_thdmx",
        QStringLiteral("select h.[开单日期] as [退货日期],h.[单据号] as [单据号],d.[商品编号] as [商品编号],"
                       "d.[商品名称] as [商品名称],d.[单价] as [单价],%1 as [数量],%2 as [总金额],"
                       "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
                       "h.[经办人] as [经办人],h.[客户名称] as [供货商名称] "
                       "from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                       "where %3 order by h.[单据号] desc,d.rowid")
            .arg(shown("d.[数量]", turn), shown("d.[总金额]", turn), QString::fromUtf8(InRange))), "采购退货"));
    return l;
}

} // namespace purchasing
