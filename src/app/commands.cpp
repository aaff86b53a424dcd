/*
 * Builds the list of commands once and looks commands up in it by id. Each entry carries its
 * caption, menu group, required right and a ready-made refusal text. Callers share the one
 * constant table, so references and pointers into it stay valid while the program runs.
 */
#include "app/commands.h"


namespace app {

const QList<Command>& commandTable()
{
    static const QList<Command> table = [] {
        QList<Command> t;
        // The word is what the refusal calls the command and may differ from the right, as N25
        // does: right 库存变动, word 库存变动查询.
        auto add = [&t](const char* id, const char* caption, const char* group, const char* right, const char* word,
                        bool operation) {
            QString refusal;
            if (*right) {
                // With operation set, N10 gives 对不起，您无权进行采购进货操作！; without it, N13 gives
                // 对不起，您无权进行采购单据查询！. A command with no right keeps an empty refusal.
                refusal = QStringLiteral("对不起，您无权进行") + QString::fromUtf8(word)
                          + (operation ? QStringLiteral("操作！") : QStringLiteral("！"));
            }
            t.append({id, QString::fromUtf8(caption), QString::fromUtf8(group), QString::fromUtf8(right), refusal});
        };
        const char* g1 = "进货管理"; const char* g2 = "销售管理"; const char* g3 = "库存管理";
        const char* g4 = "统计报表"; const char* g5 = "日常管理"; const char* g6 = "系统设置";
        const char* g7 = "系统维护"; const char* g8 = "帮助";
        add("N10", "采购进货", g1, "采购进货", "采购进货", true);
        add("N11", "采购退货", g1, "采购退货", "采购退货", true);
        add("N12", "往来帐务", g1, "往来帐务", "往来帐务", true);
        add("N13", "采购单据查询", g1, "采购单据查询", "采购单据查询", false);
        // N14 and N20 share a caption but need different rights, 采购库存查询 and 销售库存查询, so a caption
        // identifies neither the command nor its right.
        add("N14", "当前库存查询", g1, "采购库存查询", "当前库存查询", false);
        add("N15", "零售销售", g2, "零售销售", "零售销售", true);
        add("N16", "批发销售", g2, "批发销售", "批发销售", true);
        add("N17", "销售退货", g2, "销售退货", "销售退货", true);
        add("N18", "批发帐务", g2, "批发帐务", "批发帐务", true);
        add("N19", "销售单据查询", g2, "销售单据查询", "销售单据查询", false);
        add("N20", "当前库存查询", g2, "销售库存查询", "当前库存查询", false);
        add("N21", "库存调拨", g3, "库存调拨", "库存调拨", true);
        add("N22", "拆分捆绑", g3, "拆分捆绑", "拆分捆绑", true);
        add("N23", "报损报溢", g3, "报损报溢", "报损报溢", true);
        add("N24", "库存盘点", g3, "库存盘点", "库存盘点", true);
        add("N25", "库存变动", g3, "库存变动", "库存变动查询", false);
        add("N26", "库存报警", g3, "库存报警", "库存报警", true);
        add("N27", "供货商统计", g4, "供货商统计", "供货商统计", false);
        add("N28", "商品采购统计", g4, "商品采购统计", "商品采购统计", false);
        add("N29", "业务员采购统计", g4, "业务员采购统计", "业务员采购统计", false);
        add("N30", "库存变动表", g4, "库存变动表", "库存变动表", true);
        add("N31", "批发会员帐务", g4, "批发会员帐务", "批发会员帐务", true);
        add("N32", "业务员销售统计", g4, "业务员销售统计", "业务员销售统计", false);
        // The right's wording differs from the caption here; a right check must use the right
        // field, or it would ask for a name the table does not hold.
        add("N33", "销售商品排行", g4, "商品销售排行", "商品销售排行", true);
        add("N34", "销售营业分析", g4, "销售营业分析", "销售营业分析", false);
        add("N35", "供货商管理", g5, "供货商管理", "供货商管理", false);
        add("N36", "业务员管理", g5, "业务员管理", "业务员管理", false);
        add("N37", "事件提醒", g5, "事件提醒", "事件提醒", true);
        add("N38", "会员管理", g5, "会员管理", "会员管理", true);
        add("N52", "财务综合管理", g5, "财务综合管理", "财务综合管理", false);
        add("N39", "商品管理", g6, "商品管理", "商品管理", true);
        add("N42", "仓库设置", g6, "仓库设置", "仓库设置", false);
        add("N40", "供货商设置", g6, "供货商设置", "供货商设置", false);
        add("N41", "会员卡设置", g6, "会员卡设置", "会员卡设置", false);
        add("N43", "员工设置", g6, "员工设置", "员工设置", false);
        add("N44", "操作权限", g7, "操作权限", "操作权限设置", false);
        add("N45", "数据备份", g7, "数据备份", "数据备份", true);
        add("N46", "数据恢复", g7, "数据恢复", "数据恢复", true);
        add("N47", "数据压缩", g7, "数据压缩", "数据压缩", true);
        add("N48", "数据清理", g7, "数据清理", "数据清理", true);
        add("N49", "版权信息", g8, "", "", false);
        add("N51", "系统介绍", g8, "", "", false);
        // The group is empty as well as the right, so code that goes through the groups must
        // expect an entry without one.
        add("N9", "设置输入法", "", "", "", false);
        return t;
    }();
    return table;
}

const Command* findCommand(const QString& id)
{
    // Compares ids exactly, one by one; an unknown id gives null, which the caller must test for.
    for (const Command& c : commandTable())
        if (c.id == id) return &c;
    return nullptr;
}

} // namespace app
