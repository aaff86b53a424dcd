/*
 * Hands out the hub's datasets, each requested from the data module under a fixed name together
 * with its SQL. No function here binds a value or opens a dataset: the caller sets time1, time2
 * and, where the SQL names it, kmmc, khmc or xmmc before opening. Both ends of a date range count.
 * Where rowid sets the order, rows come as they were inserted unless a date goes first.
 */
#include "finance/financedatasets.h"

#include "app/vekoraldmform.h"

namespace finance {

db::Dataset* ADODS_zhxx()
{
    // The account name comes out as 科目名称, the column ADOQ_xjyhmx compares with kmmc, so a row's
    // value fits that parameter unchanged.
    return vekoralDMForm->dataset("ADODS_zhxx",
        "select [编号],[现金及银行] as [科目名称],[累计余额],[备注] as [附加说明] from [帐户信息] order by [编号]");
}

db::Dataset* ADOQ_xjyhmx()
{
    return vekoralDMForm->dataset("ADOQ_xjyhmx",
        "select * from [现金银行明细] where [日期]>=:time1 and [日期]<=:time2 and [科目名称]=:kmmc "
        "order by [日期] desc, [编号] desc");
}

db::Filter handlerFilter(int item, const QString& handler)
{
    // Besides item 0 this catches -1, the index a Qt combo box gives with nothing selected.
    if (item <= 0) return {};
    return db::Filter().equals(QStringLiteral("经办人"), handler);
}

db::Dataset* ADOQ_gdzc()
{
    return vekoralDMForm->dataset("ADOQ_gdzc",
        "select * from [固定资产] where [发生日期]>=:time1 and [发生日期]<=:time2 order by [发生日期] desc, [编号] desc");
}

db::Dataset* ADODS_ysyfhz()
{
    return vekoralDMForm->dataset("ADODS_ysyfhz", "select * from [应收应付汇总] order by rowid");
}

// Only the party's supplier-side documents: a member or customer who bears a
// supplier's name brings no sales into its payables.
db::Dataset* ADOQ_ysyfmx()
{
    return vekoralDMForm->dataset("ADOQ_ysyfmx",
        "select [开单日期] as [日期],[单据号] as [单号],[单据说明] as [内容摘要],[应付金额],[实付金额],[操作员],"
        "[经办人],[备注],[欠款金额] from [单据汇总] "
        "where [开单日期]>=:time1 and [开单日期]<=:time2 and [客户名称]=:khmc and [客户对象]=1 "
        "order by [开单日期] desc, rowid desc");
}

db::Dataset* ADODS_fyxm()
{
    return vekoralDMForm->dataset("ADODS_fyxm", "select * from [费用项目] order by [编号]");
}

db::Dataset* ADODS_srxm()
{
    return vekoralDMForm->dataset("ADODS_srxm", "select * from [收入项目] order by [编号]");
}

db::Dataset* ADODS_fysrhz()
{
    return vekoralDMForm->dataset("ADODS_fysrhz", "select * from [费用收入汇总] order by rowid");
}

db::Dataset* ADOQ_fysrmx()
{
    return vekoralDMForm->dataset("ADOQ_fysrmx",
        "select [日期],[金额],[经办人],[操作员],[备注] from [费用收入] where [日期]>=:time1 and [日期]<=:time2 "
        "and [项目名称]=:xmmc order by [日期] desc, rowid desc");
}

db::Dataset* ADODS_jyqk()
{
    return vekoralDMForm->dataset("ADODS_jyqk", "select * from [经营情况] order by rowid");
}

db::Dataset* ADODS_zcfz()
{
    return vekoralDMForm->dataset("ADODS_zcfz", "select * from [资产负债] order by rowid");
}

db::Dataset* ADOQ_jyqkmx()
{
    // This and the four datasets below yield the same five columns, 日期, 说明, 金额, 经办人 and 备注, so one
    // grid can show whichever is chosen; keep the aliases alike.
    return vekoralDMForm->dataset("ADOQ_jyqkmx",
        "select [开单日期] as [日期],[业务类型] as [说明],[应付金额] as [金额],[经办人],[备注] from [单据汇总] "
        "where [开单日期]>=:time1 and [开单日期]<=:time2 and ([业务类型]='商品销售' or [业务类型]='销售退货') "
        "order by rowid");
}

db::Dataset* ADOQ_fysrjysrmx()
{
    return vekoralDMForm->dataset("ADOQ_fysrjysrmx",
        "select [日期],[项目名称] as [说明],[金额],[经办人],[备注] from [费用收入] "
        "where [日期]>=:time1 and [日期]<=:time2 and [项目类型]='收入' order by [日期], rowid");
}

db::Dataset* ADOQ_fysrjyfymx()
{
    // The sign is turned for display only: an entry stored as -120 is listed as 120.
    return vekoralDMForm->dataset("ADOQ_fysrjyfymx",
        "select [日期],[项目名称] as [说明],(-[金额]) as [金额],[经办人],[备注] from [费用收入] "
        "where [日期]>=:time1 and [日期]<=:time2 and [项目类型]='费用' order by [日期], rowid");
}

db::Dataset* ADOQ_fysrsrmx()
{
    // Matches the item's name without looking at 项目类型. The caller picks between this and
    // ADOQ_fysrfymx, which differ only in the sign of 金额.
    return vekoralDMForm->dataset("ADOQ_fysrsrmx",
        "select [日期],[项目名称] as [说明],[金额],[经办人],[备注] from [费用收入] "
        "where [日期]>=:time1 and [日期]<=:time2 and [项目名称]=:xmmc order by [日期], rowid");
}

db::Dataset* ADOQ_fysrfymx()
{
    return vekoralDMForm->dataset("ADOQ_fysrfymx",
        "select [日期],[项目名称] as [说明],(-[金额]) as [金额],[经办人],[备注] from [费用收入] "
        "where [日期]>=:time1 and [日期]<=:time2 and [项目名称]=:xmmc order by [日期], rowid");
}

} // namespace finance
