/*
 * Gives each query a name and hands out the dataset that vekoralDMForm keeps for it. Callers open,
 * close and position these datasets themselves, so windows that ask for the same one share its
 * state. vekoralDMForm must be set before any of these calls.
 */
#include "app/datasets.h"

#include "app/vekoraldmform.h"

namespace app {

db::Dataset* ADODS_sjtx()
{
    return vekoralDMForm->dataset("ADODS_sjtx", "select * from [事件提醒] order by [编号]");
}

db::Dataset* ADODS_listhyxx()
{
    return vekoralDMForm->dataset("ADODS_listhyxx",
                                  "select [会员卡号],[会员姓名],[卡内金额],[出生日期] from [会员信息] order by rowid");
}

db::Dataset* ADODS_mrtx()
{
    return vekoralDMForm->dataset("ADODS_mrtx", "select * from [每日提醒] order by rowid");
}

// Set :txsj before opening. The join leaves out reminders whose card number has no row in 会员信息.
db::Dataset* ADOQ_mrdqtx()
{
    return vekoralDMForm->dataset("ADOQ_mrdqtx",
        "select [到期提醒].[会员卡号],[会员信息].[会员姓名],[到期提醒].[事件名称] as [提醒事件],"
        "[到期提醒].[到期时间] as [提醒时间] from [到期提醒],[会员信息] "
        "where [到期提醒].[会员卡号]=[会员信息].[会员卡号] and [到期提醒].[到期时间]=:txsj order by [到期提醒].[编号]");
}

// The super user is left out, so the rights window can neither list nor pick that account.
db::Dataset* ADODS_gzry()
{
    return vekoralDMForm->dataset("ADODS_gzry",
                                  "select [操作人员] from [操作人员] where [操作人员]<>'超级用户' order by rowid");
}

db::Dataset* ADOQ_czqx()
{
    // Rights switched on the grid are held until the batch is written.
    db::Dataset* ds = vekoralDMForm->dataset("ADOQ_czqx",
        "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] "
        "where [操作人员]=:czry order by rowid", db::Editable{"工作人员操作权限"});
    ds->setBatchMode(true);
    return ds;
}

db::Dataset* ADODS_gzqx()
{
    return vekoralDMForm->dataset("ADODS_gzqx", "select * from [操作权限集合表] order by rowid");
}

db::Dataset* ADOQ_findsamery()
{
    return vekoralDMForm->dataset("ADOQ_findsamery", "select * from [操作人员] where [操作人员]=:czry");
}

} // namespace app
