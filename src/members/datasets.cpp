#include "members/datasets.h"

#include "app/vekoraldmform.h"

namespace members {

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

db::Dataset* ADODS_sydhsp()
{
    return vekoralDMForm->dataset("ADODS_sydhsp",
                                  "select [商品编号],[商品名称],[单位],[规格型号],[颜色] from [商品信息] order by [商品编号]");
}

db::Dataset* ADODS_dhsp() { return vekoralDMForm->dataset("ADODS_dhsp", "select * from [兑换商品] order by [编号]"); }

db::Dataset* ADOQ_dhspjl()
{
    return vekoralDMForm->dataset("ADOQ_dhspjl",
        "select [编号],[赠送日期],[商品编号],[商品名称],[单位],[赠送数量],[会员卡号],[会员姓名] from [兑换商品记录] "
        "where [赠送日期]>=:time1 and [赠送日期]<=:time2 order by [赠送日期] DESC,[编号] DESC");
}

db::Dataset* ADODS_djmc()
{
    return vekoralDMForm->dataset("ADODS_djmc", "select [会员卡级别] from [储值卡等级] order by [编号]");
}

db::Dataset* ADODS_yhmc()
{
    return vekoralDMForm->dataset("ADODS_yhmc",
                                  "select [会员卡名称] from [储值卡] where [优惠编号]<>3 order by [编号]");
}

db::Dataset* ADOQ_yhfsbh() { return vekoralDMForm->dataset("ADOQ_yhfsbh", "select * from [储值卡] where [编号]=:bh"); }

db::Dataset* ADOQ_yhfsmc()
{
    return vekoralDMForm->dataset("ADOQ_yhfsmc", "select * from [储值卡] where [会员卡名称]=:hykmc order by [编号]");
}

// ---- member entry ----

db::Dataset* ADODS_jsrxx()
{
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

} // namespace members
