#include "app/vekoraldmform.h"

TvekoralDMForm* vekoralDMForm = nullptr;

TvekoralDMForm::TvekoralDMForm(QObject* parent)
    : QObject(parent), connection(std::make_unique<db::Connection>()), mainADOC(connection.get())
{
    setObjectName("vekoralDMForm");
    ADOQ_change = dataset("ADOQ_change", {});
    ADODS_list = dataset("ADODS_list", {});
    ADOQ_findgzqx = dataset("ADOQ_findgzqx",
        "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc");
    ADODS_txxm = dataset("ADODS_txxm", "select * from [提醒项目]");
    ADODS_jfsz = dataset("ADODS_jfsz", "select * from [积分设置]");
    ADODS_czkdj = dataset("ADODS_czkdj", "select * from [储值卡等级]");
    ADOQ_hykhxx = dataset("ADOQ_hykhxx", "select * from [会员信息] where [会员卡号]=:hykh");
    ADODS_xzhy = dataset("ADODS_xzhy",
        "select [会员卡号],[会员姓名],[会员信息].[会员卡级别] as [会员等级],[累计消费],[卡内金额],[产品折扣] "
        "from [会员信息],[储值卡等级] where [会员信息].[会员卡级别]=[储值卡等级].[会员卡级别] "
        "and [当前状态]='可用' order by [会员卡号]");
    ADODS_ghs = dataset("ADODS_ghs", "select * from [供货商]");
    ADODS_xzghs = dataset("ADODS_xzghs", "select [编号],[供货商名称],[联系人],[联系电话],[联系地址] from [供货商]");
    ADODS_splx = dataset("ADODS_splx", "select * from [商品类型]");
    ADODS_spxx = dataset("ADODS_spxx", "select * from [商品信息] order by [商品编号]");
    ADOQ_spbhxx = dataset("ADOQ_spbhxx", "select * from [商品信息] where [商品编号]=:spbh");
    ADOQ_spkcxx = dataset("ADOQ_spkcxx", "select * from [商品库存] where [商品编号]=:spbh and [收货仓库]=:shck");
    ADODS_zjjh = dataset("ADODS_zjjh",
        "select [商品编号],[商品名称],[库存数量] as [数量],[最近进价] as [单价],[单位],[规格型号] as [规格],"
        "[进货日期],[库存数量] from [商品信息] where [进货日期] is not null order by [商品编号]");
    // The line buffers show their lines in the order they were entered.
    ADODS_tmpdj = dataset("ADODS_tmpdj", "select * from [临时单据] order by rowid");
    ADODS_tmpxsd = dataset("ADODS_tmpxsd", "select * from [临时销售单] order by rowid");
    ADODS_tmpjhd = dataset("ADODS_tmpjhd", "select * from [临时借货单] order by rowid");
    ADOQ_djhzdjh = dataset("ADOQ_djhzdjh", "select * from [单据汇总] where [单据号]=:djh");
    ADOQ_djmxdjh = dataset("ADOQ_djmxdjh", "select * from [单据明细] where [单据号]=:djh order by [商品编号]");
    ADOQ_djmxdjh1 = dataset("ADOQ_djmxdjh1", "select * from [单据明细] where [单据号]=:djh");
    ADOQ_djmxdjh2 = dataset("ADOQ_djmxdjh2",
        "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],(-[数量]) as [数量],"
        "(-[总金额]) as [总金额] from [单据明细] where [单据号]=:djh");
}

TvekoralDMForm::~TvekoralDMForm()
{
    closeAll();
    if (vekoralDMForm == this) vekoralDMForm = nullptr;
}

db::Dataset* TvekoralDMForm::dataset(const QString& name, const QString& sql)
{
    if (db::Dataset* ds = mDatasets.value(name)) return ds;
    auto* ds = new db::Dataset(mainADOC, name, sql, this);
    mDatasets.insert(name, ds);
    return ds;
}

void TvekoralDMForm::closeAll()
{
    for (db::Dataset* ds : std::as_const(mDatasets)) ds->close();
    mainADOC->close();
}
