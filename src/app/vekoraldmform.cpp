/*
 * Owns the database connection and the named datasets the rest of the program shares. The
 * constructor defines each dataset with its SQL through dataset and define, which register it by
 * name and return the same object when the name is asked for again. Changes reported by the
 * connection go out as the tablesChanged signal. Because the datasets are shared, a caller that
 * replaces the text or parameters of one affects its other users.
 */
#include "app/vekoraldmform.h"

#include "platform/db/dberror.h"

TvekoralDMForm* vekoralDMForm = nullptr;

// mainADOC points to the connection that `connection` owns, so it is valid for as long as this
// object lives.
TvekoralDMForm::TvekoralDMForm(QObject* parent)
    : QObject(parent), connection(std::make_unique<db::Connection>()), mainADOC(connection.get())
{
    setObjectName("vekoralDMForm");
    mainADOC->setChangeListener([this](const db::Tables& tables) { emit tablesChanged(tables); });
    // These two have no statement of their own; callers put theirs in before use, as the shop
    // information code does.
    ADOQ_change = dataset("ADOQ_change", {});
    ADODS_list = dataset("ADODS_list", {});
    ADOQ_findgzqx = dataset("ADOQ_findgzqx",
        "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc");
    ADODS_txxm = dataset("ADODS_txxm", "select * from [提醒项目]");
    ADODS_jfsz = dataset("ADODS_jfsz", "select * from [积分设置]");
    // The level walk goes by the order the levels were stored in.
    ADODS_czkdj = dataset("ADODS_czkdj", "select * from [储值卡等级] order by [编号]");
    ADOQ_hykhxx = dataset("ADOQ_hykhxx", "select * from [会员信息] where [会员卡号]=:hykh");
    // The join drops a member whose card level has no row in [储值卡等级], and only cards in the state
    // 可用 are listed.
    ADODS_xzhy = dataset("ADODS_xzhy",
        "select [会员卡号],[会员姓名],[会员信息].[会员卡级别] as [会员等级],[累计消费],[卡内金额],[产品折扣] "
        "from [会员信息],[储值卡等级] where [会员信息].[会员卡级别]=[储值卡等级].[会员卡级别] "
        "and [当前状态]='可用' order by [会员卡号]");
    ADODS_ghs = dataset("ADODS_ghs", "select * from [供货商] order by [编号]");
    ADODS_xzghs = dataset("ADODS_xzghs", "select [编号],[供货商名称],[联系人],[联系电话],[联系地址] from [供货商] order by [编号]");
    ADODS_splx = dataset("ADODS_splx", "select * from [商品类型]");
    ADODS_spxx = dataset("ADODS_spxx", "select * from [商品信息] order by [商品编号]", db::Editable{"商品信息"});
    ADOQ_spbhxx = dataset("ADOQ_spbhxx", "select * from [商品信息] where [商品编号]=:spbh");
    ADOQ_spkcxx = dataset("ADOQ_spkcxx", "select * from [商品库存] where [商品编号]=:spbh and [收货仓库]=:shck");
    // [库存数量] is selected twice, once renamed to [数量] and once under its own name. Goods without a
    // purchase date are left out.
    ADODS_zjjh = dataset("ADODS_zjjh",
        "select [商品编号],[商品名称],[库存数量] as [数量],[最近进价] as [单价],[单位],[规格型号] as [规格],"
        "[进货日期],[库存数量] from [商品信息] where [进货日期] is not null order by [商品编号]");
    ADODS_zjjh->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // the last purchase price
    // The line buffers show their lines in the order they were entered and
    // are edited through their datasets.
    ADODS_tmpdj = dataset("ADODS_tmpdj", "select * from [临时单据] order by rowid", db::Editable{"临时单据"});
    ADODS_tmpdj->setColumnKind(QStringLiteral("单价"), db::ColumnKind::Cost);   // purchase lines
    ADODS_tmpxsd = dataset("ADODS_tmpxsd", "select * from [临时销售单] order by rowid", db::Editable{"临时销售单"});
    ADODS_tmpjhd = dataset("ADODS_tmpjhd", "select * from [临时借货单] order by rowid", db::Editable{"临时借货单"});
    ADOQ_djhzdjh = dataset("ADOQ_djhzdjh", "select * from [单据汇总] where [单据号]=:djh");
    ADOQ_djmxdjh = dataset("ADOQ_djmxdjh", "select * from [单据明细] where [单据号]=:djh order by [商品编号]");
    // The same lines as ADOQ_djmxdjh, but in the order they were stored instead of by goods
    // number.
    ADOQ_djmxdjh1 = dataset("ADOQ_djmxdjh1", "select * from [单据明细] where [单据号]=:djh order by rowid");
    // Turns the sign of quantity and amount: a line stored as -3 pieces is shown as 3. The unit
    // price and discount are left as they are.
    ADOQ_djmxdjh2 = dataset("ADOQ_djmxdjh2",
        "select [商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],(-[数量]) as [数量],"
        "(-[总金额]) as [总金额] from [单据明细] where [单据号]=:djh order by rowid");
}

TvekoralDMForm::~TvekoralDMForm()
{
    // The datasets are children of this object and are deleted after its members, the connection
    // among them, so they are closed here while the connection still exists.
    closeAll();
    // The global is cleared only if it points to this object; another instance set there is left
    // alone.
    if (vekoralDMForm == this) vekoralDMForm = nullptr;
}

db::Dataset* TvekoralDMForm::dataset(const QString& name, const QString& sql)
{
    return define(name, sql, db::Editable{});
}

db::Dataset* TvekoralDMForm::dataset(const QString& name, const QString& sql, const db::Editable& editable)
{
    return define(name, sql, editable);
}

db::Dataset* TvekoralDMForm::define(const QString& name, const QString& sql, const db::Editable& editable)
{
    // Asking again with the same definition gives the existing dataset; a different statement or
    // edit table under a known name raises an error, so two users cannot take one name for
    // different things.
    if (db::Dataset* ds = mDatasets.value(name)) {
        // Compared with the definition, not the text a scratch caller put in since.
        const Definition& d = mDefinitions[name];
        if (d.sql != sql || d.table != editable.table)
            throw db::DbError(QStringLiteral("数据集 %1 已有另一个定义").arg(name));
        return ds;
    }
    // Parented to this object, which deletes it; callers must not.
    auto* ds = new db::Dataset(mainADOC, name, sql, editable, this);
    mDatasets.insert(name, ds);
    mDefinitions.insert(name, {sql, editable.table});
    return ds;
}

void TvekoralDMForm::closeAll()
{
    // Datasets close before the connection they read from. They stay registered under their names,
    // and as_const keeps the loop from copying the container.
    for (db::Dataset* ds : std::as_const(mDatasets)) ds->close();
    mainADOC->close();
}
