/*
 * Defines the queries behind the member screens. An accessor passes a name and its SQL to
 * vekoralDMForm and returns the dataset without opening it, so the data module must exist before
 * the first call. Queries with parameters need these set before they are opened; ReopenWith does
 * that in the right order, and the two functions at the end use it for a span of days. Code
 * elsewhere reads fields by column name or alias, so renaming one here also affects the readers.
 */
#include "members/datasets.h"

#include "app/vekoraldmform.h"

#include <QDateTime>

namespace members {

// The walk-in card 0000 is included. The balance is stored as [卡内金额] but must be read under its
// alias [卡内余额].
db::Dataset* ADODS_hyxx()
{
    return vekoralDMForm->dataset("ADODS_hyxx",
        "select [会员卡号],[加入日期],[会员姓名],[会员卡级别],[联系地址],[其它信息],[会员积分],[累计消费],"
        "[卡内金额] as [卡内余额],[联系电话],[出生日期],[单位职业],[电子邮件] from [会员信息] order by [会员卡号]");
}

// ---- card settings ----

db::Dataset* ADODS_yhfs()
{
    return vekoralDMForm->dataset("ADODS_yhfs",
                                  "select [编号],[会员卡编号],[会员卡名称],[优惠种类] from [储值卡] order by [编号]");
}

db::Dataset* ADODS_sytssp()
{
    return vekoralDMForm->dataset("ADODS_sytssp",
                                  "select [商品编号],[商品名称],[单位],[规格型号],[颜色] from [商品信息] order by [商品编号]");
}

db::Dataset* ADODS_jfsp() { return vekoralDMForm->dataset("ADODS_jfsp", "select * from [积分商品] order by [编号]"); }

// The same query as ADODS_sytssp under its own name; a column added to one does not appear in the
// other.
db::Dataset* ADODS_sydhsp()
{
    return vekoralDMForm->dataset("ADODS_sydhsp",
                                  "select [商品编号],[商品名称],[单位],[规格型号],[颜色] from [商品信息] order by [商品编号]");
}

db::Dataset* ADODS_dhsp() { return vekoralDMForm->dataset("ADODS_dhsp", "select * from [兑换商品] order by [编号]"); }

// Both time bounds are included. [编号] settles the order of gifts with the same date, the newest
// first.
db::Dataset* ADOQ_dhspjl()
{
    return vekoralDMForm->dataset("ADOQ_dhspjl",
        "select [编号],[赠送日期],[商品编号],[商品名称],[单位],[赠送数量],[会员卡号],[会员姓名] from [兑换商品记录] "
        "where [赠送日期]>=:time1 and [赠送日期]<=:time2 order by [赠送日期] DESC,[编号] DESC");
}

// LevelNames reads column 0, so the level name has to stay the first column.
db::Dataset* ADODS_djmc()
{
    return vekoralDMForm->dataset("ADODS_djmc", "select [会员卡级别] from [储值卡等级] order by [编号]");
}

// Schemes saved by SaveScheme have kind 1 or 2 and so appear here. A row with no [优惠编号] is left
// out as well, since comparing null with 3 is not true in SQL.
db::Dataset* ADODS_yhmc()
{
    return vekoralDMForm->dataset("ADODS_yhmc",
                                  "select [会员卡名称] from [储值卡] where [优惠编号]<>3 order by [编号]");
}

// All columns are selected because schemeOf reads nine of them by name.
db::Dataset* ADOQ_yhfsbh() { return vekoralDMForm->dataset("ADOQ_yhfsbh", "select * from [储值卡] where [编号]=:bh"); }

// The order matters when a name occurs twice: FindSchemeByName takes the first row.
db::Dataset* ADOQ_yhfsmc()
{
    return vekoralDMForm->dataset("ADOQ_yhfsmc", "select * from [储值卡] where [会员卡名称]=:hykmc order by [编号]");
}

// ---- member entry ----

db::Dataset* ADODS_jsrxx()
{
    // The literal '0000' is the value of WalkInCard; the two must be changed together.
    return vekoralDMForm->dataset("ADODS_jsrxx",
        "select [会员卡号],[会员姓名],[加入日期],[联系电话],[联系地址] from [会员信息] where [会员卡号]<>'0000' "
        "order by [会员卡号]");
}

db::Dataset* ADOQ_hydqtx()
{
    // The reminders of the dialog's opening, kept apart until the member is saved.
    return vekoralDMForm->dataset("ADOQ_hydqtx",
        "select [编号],[事件名称],[到期时间],[备注] from [临时到期提醒] order by [到期时间] DESC,[编号]");
}

db::Dataset* ADODS_sjmc() { return vekoralDMForm->dataset("ADODS_sjmc", "select * from [事件名称] order by [编号]"); }

db::Dataset* ADOQ_czkdjmc()
{
    return vekoralDMForm->dataset("ADOQ_czkdjmc",
                                  "select * from [储值卡等级] where [会员卡级别]=:hykjb order by [编号]");
}

// ---- card operations ----

db::Dataset* ADODS_zrhy()
{
    return vekoralDMForm->dataset("ADODS_zrhy",
        "select [会员卡号],[会员姓名],[联系电话],[联系地址] from [会员信息] where [会员卡号]<>'0000' order by [会员卡号]");
}

// ---- member hub and wholesale member accounts ----

db::Dataset* ADOQ_hyxf()
{
    // One row for each line of a bill, joined to its head by [单据号]; a head without lines does not
    // show. The discounted price is rounded to four places: 9.99 at 0.8525 is 8.516475 and shows
    // as 8.5165.
    return vekoralDMForm->dataset("ADOQ_hyxf",
        "select [开单日期] as [消费日期],[会员编号] as [会员卡号],[客户名称] as [会员名称],[商品编号],[商品名称],[单位],"
        "[单价],[折扣率],round([单价]*[折扣率],4) as [折后价],[数量],[总金额] from [单据明细],[单据汇总] "
        "where [单据明细].[单据号]=[单据汇总].[单据号] and [开单日期]>=:time1 and [开单日期]<=:time2 "
        "and [客户对象]=2 order by [开单日期] DESC");
}

db::Dataset* ADOQ_hycz()
{
    return vekoralDMForm->dataset("ADOQ_hycz",
        "select * from [会员充值] where [交费日期]>=:time1 and [交费日期]<=:time2 order by [交费日期] DESC");
}

// Here [会员姓名] is renamed to [姓名], unlike in ADODS_hyxx, so code reading the name cannot simply
// swap one dataset for the other.
db::Dataset* ADODS_hydjxx()
{
    return vekoralDMForm->dataset("ADODS_hydjxx",
        "select [会员卡号],[加入日期],[会员姓名] as [姓名],[会员卡级别],[会员积分],[卡内金额] as [卡内余额],[累计消费],"
        "[联系地址],[联系电话],[单位职业],[电子邮件],[介绍人] from [会员信息] order by [会员卡号]");
}

db::Dataset* ADODS_listdjhy()
{
    return vekoralDMForm->dataset("ADODS_listdjhy",
        "select [会员卡号],[会员姓名],[介绍人] from [会员信息] where [会员卡号]<>'0000' order by [会员卡号]");
}

// Needs :hykh, the card number. There is no order by, so the rows come in no promised order.
db::Dataset* ADOQ_hygzd()
{
    return vekoralDMForm->dataset("ADOQ_hygzd",
        "select [挂单号],[挂单时间],[数量],[总金额],[操作员] from [会员挂帐单] where [会员卡号]=:hykh");
}

// Takes the card in :hybh and has no date bounds: it covers all purchases of one member, the
// newest first.
db::Dataset* ADOQ_hyxfqk()
{
    return vekoralDMForm->dataset("ADOQ_hyxfqk",
        "select [商品编号],[商品名称],[单位],[单价],[折扣率],[数量],[总金额],[规格型号],[颜色],[开单日期] as [消费日期] "
        "from [单据明细],[单据汇总] where [单据明细].[单据号]=[单据汇总].[单据号] and [会员编号]=:hybh "
        "and [客户对象]=2 order by [开单日期] DESC");
}

// ---- event reminders ----

db::Dataset* ADODS_tmpsjtx()
{
    return vekoralDMForm->dataset("ADODS_tmpsjtx", "select * from [临时事件提醒] order by [编号] DESC");
}

// Unlike ADODS_zrhy, this list keeps the walk-in card.
db::Dataset* ADODS_txhy()
{
    return vekoralDMForm->dataset("ADODS_txhy",
                                  "select [会员卡号],[会员姓名],[联系电话] from [会员信息] order by [会员卡号]");
}

// A reminder is listed only if its card still has a member row, because the join drops the others.
// Both dates are included, and the earliest reminder comes first.
db::Dataset* ADOQ_dqtx()
{
    return vekoralDMForm->dataset("ADOQ_dqtx",
        "select [到期提醒].[会员卡号],[会员信息].[会员姓名],[到期提醒].[事件名称] as [提醒名称],"
        "[到期提醒].[到期时间] as [提醒时间],[会员信息].[联系电话],[会员信息].[联系地址],[到期提醒].[备注] as [提醒备注] "
        "from [到期提醒],[会员信息] where [到期提醒].[会员卡号]=[会员信息].[会员卡号] "
        "and [到期提醒].[到期时间]>=:rq1 and [到期提醒].[到期时间]<=:rq2 order by [到期提醒].[到期时间],[到期提醒].[编号]");
}

// ---- SMS ----

db::Dataset* ADODS_dxhy()
{
    return vekoralDMForm->dataset("ADODS_dxhy",
        "select [会员卡号],[加入日期],[会员姓名],[会员卡级别],[联系地址],[其它信息],[会员积分],[累计消费],"
        "[卡内金额] as [卡内余额],[联系电话],[出生日期],[单位职业],[电子邮件] from [会员信息] order by [会员卡号]");
}

void ReopenWith(db::Dataset* ds, const db::Params& params)
{
    // A filter left from an earlier view would go on hiding rows of the new result, so it is
    // switched off first. The parameters are then replaced while the dataset is closed, and the
    // open runs the query with them.
    ds->setFiltered(false);
    ds->close();
    ds->setParams(params);
    ds->open();
}

// Passes plain dates, and both ends count: the same day given twice shows that one day.
void OpenPurchasesOfDays(const QDate& from, const QDate& to)
{
    ReopenWith(ADOQ_hyxf(), {{"time1", from}, {"time2", to}});
}

// With plain dates the upper bound would be midnight at the start of the last day, and a top-up
// made at 15:00 that day would be missing.
void OpenTopUpsOfDays(const QDate& from, const QDate& to)
{
    // Top-ups carry their time of day: the last day runs to its last second.
    ReopenWith(ADOQ_hycz(), {{"time1", QDateTime(from, QTime(0, 0, 0))}, {"time2", QDateTime(to, QTime(23, 59, 59))}});
}

} // namespace members
