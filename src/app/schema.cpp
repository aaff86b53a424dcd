/*
 * Describes the shop's SQLite database as data, then builds a new file from that description or
 * brings an older one up to date. makeTables lists the tables and columns; databaseTables and
 * findTable hand that list out, and createSchema turns it into SQL, adds the indexes of Indexes
 * and writes the starting rows. The version number stored in the database decides whether
 * upgradeSchema has work to do. Creating and upgrading share createIndexes and each runs in one
 * transaction, committed as its last step.
 */
#include "app/schema.h"

#include "app/commands.h"
#include "app/passwords.h"
#include "platform/dates.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace app {
namespace {

// Columns as "name:type" with type letters: T text, I integer, F float, M money,
// B yes/no, D date, DT date and time, A autonumber.
TableDef table(const char* name, std::initializer_list<const char*> cols)
{
    // The names on the right are the ones sqlType tests for, so a new letter needs a branch there
    // too. A letter missing here gives an empty type, which sqlType turns into a text column.
    static const QHash<QString, QString> types = {{"T", "text"}, {"I", "integer"}, {"F", "float"},
                                                  {"M", "money"}, {"B", "yesno"},   {"D", "date"},
                                                  {"DT", "datetime"}, {"A", "autonumber"}};
    TableDef t{QString::fromUtf8(name), {}};
    for (const char* c : cols) {
        const QString s = QString::fromUtf8(c);
        const int colon = s.lastIndexOf(':');
        // Splits at the last colon: "单价:M" becomes the column 单价 of type money, while "单位" has no
        // colon and becomes text.
        t.columns.append({colon < 0 ? s : s.left(colon), colon < 0 ? "text" : types.value(s.mid(colon + 1))});
    }
    return t;
}

// Only createSchema turns this list into tables. A table or column added here therefore reaches
// new files only; upgradeSchema would need its own statement to add it to an existing one.
QList<TableDef> makeTables()
{
    QList<TableDef> t;
    // Goods and stock
    t << table("商品信息", {"编号:A", "商品编号", "商品名称", "单位", "规格型号", "颜色", "禁用", "类别编号:I",
                            "最低库存:F", "预设进价:M", "预设售价:M", "最近进价:M", "成本价:M", "提成金额:M",
                            "库存数量:F", "销售总数:F", "销售总额:M", "生产厂商", "备注", "商品条码", "进货日期:D"});
    // One row for each pair of goods and warehouse, kept so by the unique index on 商品编号 and 收货仓库.
    t << table("商品库存", {"商品编号", "收货仓库", "期初库存:F", "数量:F", "单价:M"});
    t << table("商品类型", {"编号:A", "商品类型", "父结点:I"});
    t << table("规格型号", {"编号:A", "规格型号"});
    t << table("单位", {"编号:A", "单位"});
    t << table("颜色", {"编号:A", "颜色"});
    t << table("商品售价", {"编号:A", "商品编号", "售价列表", "售价:M"});
    t << table("商品条码", {"商品编号", "商品条码"});
    t << table("仓库", {"编号:A", "仓库名称", "负责人", "联系电话", "仓库地址", "备注"});
    // Suppliers
    t << table("供货商", {"编号:A", "供货商名称", "联系人", "联系电话", "我方应付金额:M", "联系地址", "备注", "备注信息"});
    t << table("供货商联系记录", {"编号:A", "供货商名称", "联系时间:D", "联系内容", "经办人"});
    t << table("供货商合同", {"编号:A", "签订时间:D", "合同名称", "经办人", "供货商名称", "合同内容"});
    // Documents with money
    t << table("单据汇总", {"单据号", "开单日期:D", "会员编号", "客户名称", "仓库名称", "应付金额:M", "实付金额:M",
                            "欠款金额:M", "优惠金额:M", "经办人", "操作员", "原始单号", "备注", "退货:B", "业务类型",
                            "单据说明", "销售类型", "单据类型", "客户对象:I"});
    // Lines belong to their header in 单据汇总 by 单据号 alone. No table here declares a foreign key, so
    // code that deletes or renumbers a document has to deal with its lines itself.
    t << table("单据明细", {"单据号", "商品编号", "商品名称", "规格型号", "颜色", "单位", "单价:M", "折扣率:F",
                            "数量:F", "总金额:M"});
    t << table("销售单据", {"单号", "开单日期:D", "会员名称", "仓库名称", "应收金额:M", "实收金额:M", "优惠金额:M",
                            "欠款金额:M", "现金:M", "储值卡:M", "微信:M", "支付宝:M", "信用卡:M", "代金券:M",
                            "单据类型", "原始单号", "经办人", "操作员", "备注"});
    t << table("会员结帐", {"销售日期:D", "单据号", "金额:M", "结帐方式"});
    // Five registers of the same shape, one for each kind of number; their unique index on 单据号
    // stops a number from being issued twice.
    for (const char* n : {"进货单号", "退货单号", "销售单号", "销售退货单号", "供货商付款单号"})
        t << table(n, {"开单日期:D", "单据号"});
    // Stock documents without money
    t << table("调拨单", {"调拨单号", "调出仓库", "调入仓库", "调拨日期:D", "经办人", "操作员", "备注"});
    t << table("调拨单明细", {"编号:A", "调拨日期:D", "调拨单号", "商品编号", "商品名称", "数量:F", "单位", "规格型号", "颜色"});
    t << table("拆分单", {"拆分单号", "拆分日期:D", "仓库名称", "商品编号", "商品名称", "成本价:M", "数量:F", "总金额:M",
                          "经办人", "操作员", "备注"});
    t << table("拆分单明细", {"编号:A", "拆分日期:D", "拆分单号", "商品编号", "商品名称", "规格型号", "颜色", "单位",
                              "单价:M", "数量:F", "总金额:M"});
    t << table("捆绑单", {"捆绑单号", "捆绑日期:D", "仓库名称", "商品编号", "商品名称", "成本价:M", "数量:F", "总金额:M",
                          "经办人", "操作员", "备注"});
    t << table("捆绑单明细", {"编号:A", "捆绑日期:D", "捆绑单号", "商品编号", "商品名称", "规格型号", "颜色", "单位",
                              "单价:M", "数量:F", "总金额:M"});
    t << table("报损单", {"报损单号", "报损日期:D", "仓库名称", "经办人", "操作员", "备注"});
    t << table("报溢单", {"报溢单号", "报溢日期:D", "仓库名称", "经办人", "操作员", "备注"});
    t << table("报损单明细", {"编号:A", "报损日期:D", "报损单号", "商品编号", "商品名称", "单价:M", "数量:F", "总金额:M",
                              "单位", "规格型号", "颜色", "备注"});
    t << table("报溢单明细", {"编号:A", "报溢日期:D", "报溢单号", "商品编号", "商品名称", "单价:M", "数量:F", "总金额:M",
                              "单位", "规格型号", "颜色", "备注"});
    t << table("盘点单", {"盘点单号", "盘点时间:D", "盘点仓库", "盘点状态", "操作员", "备注"});
    t << table("盘点商品", {"盘点单号", "盘点时间:D", "商品编号", "商品名称", "单位", "规格型号", "颜色", "盘点数量:F",
                            "库存数量:F", "数量差值:F", "仓库名称", "盘点:B"});
    t << table("进货参考", {"编号:A", "商品编号", "商品名称", "单位", "规格型号", "颜色", "供货商", "参考进货数量:F",
                            "当前库存数量:F"});
    t << table("退货参考", {"编号:A", "商品编号", "商品名称", "单位", "规格型号", "颜色", "供货商", "参考退货数量:F",
                            "当前库存数量:F"});
    // Shop, employees, operators and rights
    t << table("用户信息", {"用户名称", "联系电话", "电子邮箱", "公司网址", "联系地址"});
    t << table("员工信息", {"编号:A", "员工姓名", "所任职务", "联系电话", "联系地址", "备注", "备注信息"});
    t << table("员工日志", {"编号:A", "员工姓名", "日期:D", "内容"});
    t << table("操作人员", {"操作人员", "操作密码"});
    // 操作权限 is a yes/no column and so defaults to 0: a row written without it denies the function.
    // HasRight reads this table, and the unique index allows one row for each operator and
    // function.
    t << table("工作人员操作权限", {"操作人员", "系统功能类别", "系统功能名称", "操作权限:B"});
    t << table("操作权限集合表", {"系统功能类别", "系统功能名称"});
    // Members
    t << table("会员信息", {"会员卡号", "会员姓名", "会员卡级别", "会员密码", "优惠方式", "会员积分:I", "当前状态",
                            "卡内金额:M", "累计消费:M", "消费次数:I", "是否永久:B", "有效日期:D", "自动升级:B", "备注",
                            "出生日期:D", "单位职业", "联系电话", "电子邮件", "联系地址", "其它信息", "加入日期:D",
                            "介绍人", "会员照片", "备注信息"});
    t << table("储值卡等级", {"编号:A", "会员卡编号", "会员卡级别", "产品折扣:F", "积分区间（上）:I", "积分区间（下）:I"});
    t << table("储值卡", {"编号:A", "会员卡编号", "会员卡名称", "优惠种类", "优惠量:F", "累计消费:M", "转换现金:M",
                          "优惠编号:I", "服务金额:M"});
    t << table("会员充值", {"会员卡号", "会员姓名", "会员卡级别", "交费日期:DT", "交费金额:M", "优惠金额:M", "支付方式", "操作员"});
    t << table("会员挂帐单", {"会员卡号", "会员姓名", "挂单日期:D", "挂单时间:DT", "挂单号", "数量:F", "总金额:M", "操作员"});
    t << table("会员挂帐单明细", {"挂单号", "商品编号", "商品名称", "规格型号", "颜色", "单位", "单价:M", "数量:F",
                                  "折扣率:F", "总金额:M"});
    t << table("积分设置", {"启用积分:B", "消费积分:M", "推荐奖励:B", "推荐分数:I", "累计积分:M", "积分规则:I"});
    t << table("积分商品", {"编号:A", "商品编号", "商品名称", "单位", "规格型号", "颜色", "每件积分:F"});
    t << table("兑换商品", {"编号:A", "商品编号", "商品名称", "单位", "规格型号", "颜色", "所需积分:F", "出货仓库"});
    t << table("兑换商品记录", {"编号:A", "会员卡号", "会员姓名", "赠送日期:D", "商品编号", "商品名称", "单位", "规格型号",
                                "颜色", "赠送数量:I", "兑换积分:F", "出货仓库"});
    t << table("提醒项目", {"生日提醒:B", "生日提醒天数:I", "余额提醒:B", "余额提醒金额:M", "每日提醒:B"});
    t << table("事件提醒", {"编号:A", "会员卡号", "会员姓名", "提醒状态", "提醒方式", "提醒格式", "提醒时间", "提醒内容", "联系结果"});
    t << table("到期提醒", {"编号:A", "会员卡号", "事件名称", "到期时间:D", "备注"});
    t << table("事件名称", {"编号:A", "事件名称"});
    // Finance
    t << table("帐户信息", {"编号:A", "现金及银行", "累计余额:M", "备注"});
    t << table("现金银行明细", {"编号:A", "日期:D", "单据号", "科目名称", "单据类型", "金额:M", "经办人", "供货商/客户", "备注"});
    t << table("费用项目", {"编号:A", "类型名称", "附加说明"});
    t << table("收入项目", {"编号:A", "类型名称", "附加说明"});
    t << table("费用收入", {"日期:D", "项目名称", "项目类型", "金额:M", "经办人", "操作员", "帐户名称", "备注"});
    t << table("固定资产", {"编号:A", "发生日期:D", "类型", "金额:M", "经办人", "附加说明"});
    t << table("付款方式", {"编号:A", "付款方式"});
    // Line buffers: writers address these columns by position.
    t << table("临时单据", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "单价:M", "数量:F", "总金额:M", "商品编号"});
    t << table("临时新增单据", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "单价:M", "数量:F", "总金额:M", "商品编号"});
    // 折扣率 stands between 单价 and 数量, so from there on the positions differ from 临时单据: counted from
    // 0, 数量 is column 7 here and 6 there, and 商品编号 is 9 instead of 8.
    t << table("临时销售单", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "单价:M", "折扣率:F", "数量:F", "总金额:M", "商品编号"});
    t << table("临时新增销售单", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "单价:M", "折扣率:F", "数量:F", "总金额:M", "商品编号"});
    // Only the name of the second column differs from 临时单据; the positions are the same. The same
    // holds for 临时捆绑单.
    t << table("临时拆分单", {"序号:I", "拆分成的商品名称", "单位", "规格型号", "颜色", "单价:M", "数量:F", "总金额:M", "商品编号"});
    t << table("临时捆绑单", {"序号:I", "被捆绑的商品名称", "单位", "规格型号", "颜色", "单价:M", "数量:F", "总金额:M", "商品编号"});
    t << table("临时借货单", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "数量:F", "商品编号"});
    t << table("临时新增借货单", {"序号:I", "商品名称", "单位", "数量:F", "商品编号"});
    t << table("临时报损单", {"序号:I", "商品名称", "单位", "规格型号", "颜色", "数量:F", "备注", "商品编号"});
    t << table("临时新增报损单", {"序号:I", "商品名称", "单位", "数量:F", "备注", "商品编号"});
    // This buffer has no 序号, so RenumberLines cannot be used on it.
    t << table("临时盘点商品", {"商品编号", "商品名称", "单位", "库存数量:F", "盘点数量:F", "规格型号", "颜色"});
    t << table("临时商品条码", {"序号:I", "商品条码"});
    t << table("临时兑换商品", {"商品编号", "商品名称", "数量:I", "兑换积分:F", "出货仓库"});
    // 编号 is a plain integer here, not an autonumber as in 事件提醒: a row written without it gets 0,
    // not a number of its own.
    t << table("临时事件提醒", {"编号:I", "会员卡号", "会员姓名", "提醒状态", "提醒方式", "提醒格式", "提醒时间", "提醒内容", "联系结果"});
    t << table("每日提醒", {"会员卡号", "会员姓名", "提醒方式", "提醒内容"});
    // Scratch tables that reports empty and rebuild
    t << table("库存变动明细", {"日期:D", "单据号", "说明", "供货商/客户", "入库数:F", "出库数:F", "单价:M", "总金额:M",
                                "仓库", "经办人", "操作员"});
    t << table("商品变动统计", {"商品编号", "商品名称", "单位", "规格型号", "库存数量:F", "进货数量:F", "退货数量:F",
                                "进货合计:F", "进货金额:M", "销售数量:F", "销售退货:F", "销售合计:F", "销售金额:M"});
    t << table("进退货商品", {"商品编号", "商品名称", "所属类别", "单位", "规格型号", "颜色", "销售数量:F", "库存数量:F"});
    t << table("未盘商品", {"商品编号", "商品名称", "单位", "规格型号", "颜色", "库存数量:F", "仓库名称"});
    t << table("供货商帐务", {"供货商名称", "商品进货额:M", "商品退货额:M", "合计金额:M", "我方应付金额:M", "我方实付金额:M", "未付金额:M"});
    t << table("费用收入汇总", {"项目名称", "总金额:M", "项目类型", "附加说明"});
    t << table("业务员业绩", {"业务员名称", "销售金额:M", "退货金额:M", "合计金额:M", "已回收金额:M", "未回收金额:M", "提成金额:M"});
    t << table("营业分析按日", {"日期", "采购数量:F", "采购金额:M", "销售数量:F", "销售金额:M", "销售成本:M", "销售利润:M", "毛利率(%):F"});
    t << table("营业分析按月", {"统计月份", "采购数量:F", "采购金额:M", "销售数量:F", "销售金额:M", "销售成本:M", "销售利润:M", "毛利率(%):F"});
    t << table("经营情况", {"科目名称", "发生金额:M", "累计金额:M"});
    t << table("资产负债", {"科目名称", "期末金额:M"});
    t << table("应收应付汇总", {"往来单位", "单位类型", "我方应收金额:M", "我方应付金额:M"});
    return t;
}

// Lookup keys (goods numbers, document numbers, card numbers, document
// dates) and the columns whose values are unique. A unique document number
// of [单据汇总] leaves out the empty number of member top-ups; the plain
// index beside it serves lookups by number, which a partial index cannot.
struct IndexDef {
    const char* table;
    // Names separated by commas without blanks. createIndexes splits at the comma and puts each
    // part in brackets, so a blank would become part of the column's name.
    const char* columns;
    // Also picks the prefix of the index name, which lets a plain and a unique index on the same
    // columns exist side by side, as on 单据号 of 单据汇总.
    bool unique;
    // The condition of a partial index, put into the SQL as it stands, or nullptr to index every
    // row. It is not part of the index name, so changing it alone does not replace an index that
    // already exists.
    const char* where;
};

// Existing files get a new entry only when SchemaVersion is raised as well, because upgradeSchema
// returns early otherwise. An entry with changed columns gets a new name, and the index under the
// old name stays until upgradeSchema drops it.
const IndexDef Indexes[] = {
    // Goods and stock
    {"商品信息", "商品编号", true, nullptr},
    {"商品信息", "商品条码", false, nullptr},
    {"商品信息", "类别编号", false, nullptr},
    {"商品库存", "商品编号,收货仓库", true, nullptr},
    {"商品售价", "商品编号", false, nullptr},
    {"商品条码", "商品编号", false, nullptr},
    {"商品条码", "商品条码", false, nullptr},
    {"仓库", "仓库名称", true, nullptr},
    // Suppliers
    {"供货商", "供货商名称", true, nullptr},
    {"供货商联系记录", "供货商名称", false, nullptr},
    {"供货商合同", "供货商名称", false, nullptr},
    // Documents with money
    {"单据汇总", "单据号", false, nullptr},
    {"单据汇总", "单据号", true, "[单据号]<>''"},
    {"单据汇总", "开单日期", false, nullptr},
    {"单据汇总", "客户名称", false, nullptr},
    {"单据汇总", "经办人", false, nullptr},
    {"单据汇总", "会员编号", false, nullptr},
    {"单据明细", "单据号", false, nullptr},
    {"单据明细", "商品编号", false, nullptr},
    // The statistics read a period's headers and their lines from these alone.
    {"单据汇总", "开单日期,业务类型,单据号,仓库名称,客户名称,客户对象,应付金额,实付金额,欠款金额,经办人", false, nullptr},
    {"单据明细", "单据号,商品编号,数量,总金额", false, nullptr},
    {"销售单据", "单号", true, nullptr},
    {"销售单据", "开单日期", false, nullptr},
    {"会员结帐", "单据号", false, nullptr},
    {"会员结帐", "销售日期", false, nullptr},
    // Number tables: one row per number issued
    {"进货单号", "单据号", true, nullptr},
    {"进货单号", "开单日期,单据号", false, nullptr},
    {"退货单号", "单据号", true, nullptr},
    {"退货单号", "开单日期,单据号", false, nullptr},
    {"销售单号", "单据号", true, nullptr},
    {"销售单号", "开单日期,单据号", false, nullptr},
    {"销售退货单号", "单据号", true, nullptr},
    {"销售退货单号", "开单日期,单据号", false, nullptr},
    {"供货商付款单号", "单据号", true, nullptr},
    {"供货商付款单号", "开单日期,单据号", false, nullptr},
    // Stock documents: each header is the register of its numbers
    {"调拨单", "调拨单号", true, nullptr},
    {"调拨单", "调拨日期,调拨单号", false, nullptr},
    {"调拨单明细", "调拨单号", false, nullptr},
    {"调拨单明细", "商品编号", false, nullptr},
    {"拆分单", "拆分单号", true, nullptr},
    {"拆分单", "拆分日期,拆分单号", false, nullptr},
    {"拆分单", "商品编号", false, nullptr},
    {"拆分单明细", "拆分单号", false, nullptr},
    {"拆分单明细", "商品编号", false, nullptr},
    {"捆绑单", "捆绑单号", true, nullptr},
    {"捆绑单", "捆绑日期,捆绑单号", false, nullptr},
    {"捆绑单", "商品编号", false, nullptr},
    {"捆绑单明细", "捆绑单号", false, nullptr},
    {"捆绑单明细", "商品编号", false, nullptr},
    {"报损单", "报损单号", true, nullptr},
    {"报损单", "报损日期,报损单号", false, nullptr},
    {"报损单明细", "报损单号", false, nullptr},
    {"报损单明细", "商品编号", false, nullptr},
    {"报溢单", "报溢单号", true, nullptr},
    {"报溢单", "报溢日期,报溢单号", false, nullptr},
    {"报溢单明细", "报溢单号", false, nullptr},
    {"报溢单明细", "商品编号", false, nullptr},
    {"盘点单", "盘点单号", true, nullptr},
    {"盘点单", "盘点时间,盘点单号", false, nullptr},
    {"盘点商品", "盘点单号", false, nullptr},
    {"盘点商品", "商品编号", false, nullptr},
    {"进货参考", "商品编号", false, nullptr},
    {"退货参考", "商品编号", false, nullptr},
    // Employees, operators and rights
    {"员工信息", "员工姓名", true, nullptr},
    {"员工日志", "员工姓名", false, nullptr},
    {"操作人员", "操作人员", true, nullptr},
    {"工作人员操作权限", "操作人员,系统功能名称", true, nullptr},
    {"操作权限集合表", "系统功能名称", true, nullptr},
    // Members
    {"会员信息", "会员卡号", true, nullptr},
    {"储值卡", "会员卡编号", true, nullptr},
    {"储值卡", "会员卡名称", true, nullptr},
    {"会员充值", "会员卡号", false, nullptr},
    {"会员充值", "交费日期", false, nullptr},
    {"会员挂帐单", "挂单号", true, nullptr},
    {"会员挂帐单", "挂单日期", false, nullptr},
    {"会员挂帐单", "会员卡号", false, nullptr},
    {"会员挂帐单明细", "挂单号", false, nullptr},
    {"会员挂帐单明细", "商品编号", false, nullptr},
    {"积分商品", "商品编号", false, nullptr},
    {"兑换商品", "商品编号", false, nullptr},
    {"兑换商品记录", "会员卡号", false, nullptr},
    {"兑换商品记录", "商品编号", false, nullptr},
    {"事件提醒", "会员卡号", false, nullptr},
    {"到期提醒", "会员卡号", false, nullptr},
    {"到期提醒", "到期时间", false, nullptr},
    // Finance
    {"帐户信息", "现金及银行", true, nullptr},
    {"现金银行明细", "日期", false, nullptr},
    {"现金银行明细", "单据号", false, nullptr},
    {"现金银行明细", "科目名称", false, nullptr},
    {"费用项目", "类型名称", true, nullptr},
    {"收入项目", "类型名称", true, nullptr},
    {"费用收入", "日期", false, nullptr},
    {"固定资产", "类型", true, "[类型]='期初资产'"},   // at most one opening row
};

// Builds the name from the definition: the unique entry for 商品库存 becomes ux_商品库存_商品编号_收货仓库. The
// underscore after the prefix keeps these names apart from the numbered ones that upgradeSchema
// drops.
QString indexName(const IndexDef& ix)
{
    return QStringLiteral("%1_%2_%3")
        .arg(ix.unique ? "ux" : "ix", QString::fromUtf8(ix.table), QString::fromUtf8(ix.columns).replace(',', '_'));
}

// Can be run again on the same database, as an index whose name exists is skipped without
// comparing its definition.
void createIndexes(db::Connection& conn)
{
    for (const IndexDef& ix : Indexes) {
        QStringList cols;
        for (const QString& c : QString::fromUtf8(ix.columns).split(',')) cols << "[" + c + "]";
        // The partial entry of 单据汇总 gives: create unique index if not exists [ux_单据汇总_单据号] on
        // [单据汇总] ([单据号]) where [单据号]<>''.
        const QString sql = QStringLiteral("create %1index if not exists [%2] on [%3] (%4)%5")
                                .arg(ix.unique ? "unique " : "", indexName(ix), QString::fromUtf8(ix.table),
                                     cols.join(','), ix.where ? QStringLiteral(" where ") + ix.where : QString());
        try {
            conn.exec(sql);
        } catch (const db::DbError& e) {
            // A unique index cannot be built over rows that already hold duplicates. That case is
            // thrown again with the table and columns named, so the operator can find the rows;
            // the error code is kept, and other failures pass through unchanged.
            if (!e.isUniqueViolation()) throw;
            throw db::DbError(QStringLiteral("[%1].[%2]中有重复的值，不能建立唯一索引：%3")
                                  .arg(QString::fromUtf8(ix.table), QString::fromUtf8(ix.columns), e.message()),
                              e.code());
        }
    }
}

QString sqlType(const QString& type)
{
    // In SQLite this column is the rowid itself, and AUTOINCREMENT keeps the number of a deleted
    // row from being given out again.
    if (type == "autonumber") return "INTEGER PRIMARY KEY AUTOINCREMENT";
    // The default serves only inserts that leave the column out; an explicit null is still stored
    // as null. The same goes for the REAL columns, while yes/no columns refuse null.
    if (type == "integer") return "INTEGER DEFAULT 0";
    if (type == "float" || type == "money") return "REAL DEFAULT 0";
    if (type == "yesno") return "INTEGER NOT NULL DEFAULT 0";
    // Dates have no default, so a date that was not written reads as null.
    if (type == "date" || type == "datetime") return "TEXT";
    // NOCASE makes comparisons and unique indexes ignore the case of ASCII letters: goods numbers
    // "ab01" and "AB01" are the same key. Text is also what a type unknown to this function
    // becomes.
    return "TEXT COLLATE NOCASE";
}

// Writes the rows a new shop starts with. It expects empty tables, since a second run would break
// the unique indexes, for example on 仓库名称.
void seed(db::Connection& conn, const QString& superUserPassword)
{
    const QString today = dates::dbDate(QDate::currentDate());
    conn.exec("insert into [仓库] ([仓库名称],[备注]) values ('主仓库','默认仓库')");
    conn.exec("insert into [供货商] ([供货商名称],[我方应付金额]) values ('普通供货商',0)");
    conn.exec("insert into [用户信息] ([用户名称],[联系电话],[电子邮箱],[公司网址],[联系地址]) "
              "values ('母婴用品店','','','','')");
    // The values follow the column order: birthday reminder on, 7 days ahead, balance reminder off
    // with amount 0, daily reminder on.
    conn.exec("insert into [提醒项目] ([生日提醒],[生日提醒天数],[余额提醒],[余额提醒金额],[每日提醒]) values (1,7,0,0,1)");
    conn.exec("insert into [积分设置] ([启用积分],[消费积分],[推荐奖励],[推荐分数],[累计积分],[积分规则]) "
              "values (1,1,0,0,0,1)");
    // Only the hash of the password is stored. The name must stay equal to SuperUser in rights.h,
    // which HasRight compares with before any lookup.
    conn.exec("insert into [操作人员] ([操作人员],[操作密码]) values ('超级用户',:mm)",
              {{"mm", hashPassword(superUserPassword)}});
    // The list of rights comes from the command table, leaving out commands that need none. 系统功能名称
    // is unique, so two commands with the same right would make the creation fail here.
    for (const Command& c : commandTable()) {
        if (c.right.isEmpty()) continue;
        conn.exec("insert into [操作权限集合表] ([系统功能类别],[系统功能名称]) values (:lb,:mc)",
                  {{"lb", c.group}, {"mc", c.right}});
    }
    conn.exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values ('现金',0,'现金帐户')");
    // The level 无卡客户 and the card 不优惠 in the next insert are the ones the member 0000 below refers
    // to by name; rename them together.
    conn.exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
              "values ('00','无卡客户',1,0,0)");
    conn.exec("insert into [储值卡] ([会员卡编号],[会员卡名称],[优惠种类],[优惠量],[累计消费],[转换现金],[优惠编号],[服务金额]) "
              "values ('00','不优惠','存款优惠',1,0,0,1,0)");
    // The member that stands for customers without a card, joined on the day the database is
    // created.
    conn.exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
              "[卡内金额],[累计消费],[消费次数],[是否永久],[自动升级],[备注],[加入日期]) "
              "values ('0000','无卡客户','无卡客户','','不优惠',0,'可用',0,0,0,0,0,'散客',:rq)",
              {{"rq", today}});
    // 编号 is left to the autonumber, so the order here sets it: 个 gets 1 and 双 gets 9.
    for (const char* unit : {"个", "件", "盒", "瓶", "袋", "包", "罐", "套", "双"})
        conn.exec("insert into [单位] ([单位]) values (:v)", {{"v", QString::fromUtf8(unit)}});
    for (const char* way : {"现金", "银行转帐", "支票", "微信", "支付宝"})
        conn.exec("insert into [付款方式] ([付款方式]) values (:v)", {{"v", QString::fromUtf8(way)}});
}

} // namespace

// The list is built at the first call and then kept unchanged, so references and the pointers from
// findTable stay valid while the program runs.
const QList<TableDef>& databaseTables()
{
    static const QList<TableDef> tables = makeTables();
    return tables;
}

// Compares names exactly, with case, and returns nullptr for a name that is not in the list.
const TableDef* findTable(const QString& name)
{
    for (const TableDef& t : databaseTables())
        if (t.name == name) return &t;
    return nullptr;
}

// Expects a database without these tables, as the create statements have no "if not exists".
// SQLite runs table creation inside transactions too, so a failure before the commit leaves no
// half-built schema behind.
void createSchema(db::Connection& conn, const QString& superUserPassword)
{
    db::Transaction tx(conn);
    for (const TableDef& t : databaseTables()) {
        QStringList cols;
        for (const ColumnDef& c : t.columns) cols << QStringLiteral("[%1] %2").arg(c.name, sqlType(c.type));
        conn.exec(QStringLiteral("create table [%1] (%2)").arg(t.name, cols.join(", ")));
    }
    // The indexes come before the starting rows, so that the unique ones check those rows as well.
    createIndexes(conn);
    seed(conn, superUserPassword);
    conn.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    tx.commit();
}

// Changes only indexes and the version number; rows, tables and columns stay as they are.
// Duplicate values in an older file stop it through the error of createIndexes.
void upgradeSchema(db::Connection& conn)
{
    const int version = conn.userVersion();
    // A file with a higher version than this program knows is also left as it is.
    if (version >= SchemaVersion) return;
    // SQLite reports 0 for a database whose version was never set, which createSchema always does.
    if (version < 1) throw std::logic_error("not a database of this program");
    db::Transaction tx(conn);
    // Format 1 numbered its plain indexes; the unique ones take over their columns.
    QStringList old;
    {
        // The names are collected first and the statement ends with this block, because SQLite
        // refuses to drop an index while a select is still running. The pattern wants a digit
        // right after "ix": ix12 matches, ix_商品信息_商品条码 does not.
        db::Statement st(conn, "select [name] from sqlite_master where [type]='index' and [name] glob 'ix[0-9]*'", {});
        while (st.step()) old << st.value(0).toString();
    }
    for (const QString& name : old) conn.exec(QStringLiteral("drop index [%1]").arg(name));
    // Format 6 widened the documents' covering index by their handler.
    conn.exec(QStringLiteral("drop index if exists [ix_单据汇总_开单日期_业务类型_单据号_仓库名称_客户名称_客户对象_应付金额_实付金额_欠款金额]"));
    // Runs after the drops and adds whatever the file lacks, from whichever older version it
    // comes.
    createIndexes(conn);
    conn.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    tx.commit();
}

// Makes a complete new database file or leaves none: on a failure the partly written file is
// removed and the original error passed on.
void createDatabaseFile(const QString& path, const QString& databasePassword, const QString& superUserPassword)
{
    // This test has to come before the try block: the handler below deletes the file at this path,
    // which must not be a database that was there before.
    if (QFileInfo::exists(path)) throw db::DbError(QStringLiteral("数据库文件已存在：%1").arg(path));
    QDir().mkpath(QFileInfo(path).absolutePath());
    db::Connection conn;
    try {
        conn.open(path, databasePassword, true);
        createSchema(conn, superUserPassword);
        conn.close();
    } catch (...) {
        // Closed before the removal, since Windows does not delete a file that is still open. A
        // file left behind would also make the next attempt stop at the test above.
        conn.close();
        QFile::remove(path);
        throw;
    }
}

// Numbers the lines from 1 without gaps, in rowid order, by counting for each row the rows up to
// and including it: rowids 3, 7 and 9 get 1, 2 and 3. The table must have a 序号 column; an empty
// one is left as it is.
void RenumberLines(db::Connection& conn, const QString& table)
{
    conn.exec(QStringLiteral("update [%1] set [序号]=(select count(*) from [%1] t2 where t2.rowid<=[%1].rowid)").arg(table));
}

} // namespace app
