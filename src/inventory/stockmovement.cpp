#include "inventory/stockmovement.h"

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/db/transaction.h"

#include <array>

namespace inventory {
namespace {

struct Prefix {
    MovementDocument kind;
    const char* prefix;
};
constexpr std::array<Prefix, 9> Prefixes{{{MovementDocument::Receipt, "CJ"},
                                          {MovementDocument::PurchaseReturn, "CT"},
                                          {MovementDocument::Sale, "XS"},
                                          {MovementDocument::CustomerReturn, "XT"},
                                          {MovementDocument::Transfer, "DB"},
                                          {MovementDocument::Loss, "BS"},
                                          {MovementDocument::Overflow, "BY"},
                                          {MovementDocument::Split, "CF"},
                                          {MovementDocument::Bundle, "KB"}}};

#define MOVEMENT_INSERT                                                                                                \
    "insert into [库存变动明细] ([日期],[单据号],[说明],[供货商/客户],[入库数],[出库数],[单价],[总金额],[仓库],[经办人],[操作员]) "

// A trade line of the kind, dated by its header; returns are stored
// negative and listed positive.
#define TRADE(description, in, out, price, amount, kind)                                                               \
    MOVEMENT_INSERT "select h.[开单日期],m.[单据号],'" description "',h.[客户名称]," in "," out "," price "," amount   \
                    ",h.[仓库名称],h.[经办人],h.[操作员] from [单据明细] m join [单据汇总] h on h.[单据号]=m.[单据号] " \
                    "where m.[商品编号]=:spbh and h.[业务类型]='" kind "' and h.[开单日期]>=:time1 "                \
                    "and h.[开单日期]<=:time2 order by m.rowid"

// A line of a document without money of its own header, dated by the line.
#define LINE(description, in, out, price, amount, warehouse, lines, header, number, date)                             \
    MOVEMENT_INSERT "select m.[" date "],m.[" number "]," description ",''," in "," out "," price "," amount          \
                    ",h.[" warehouse "],h.[经办人],h.[操作员] from [" lines "] m join [" header "] h "                 \
                    "on h.[" number "]=m.[" number "] where m.[商品编号]=:spbh and m.[" date "]>=:time1 "           \
                    "and m.[" date "]<=:time2 order by m.[编号]"

// A split or bundle header: the goods split, or the goods made.
#define HEAD(description, in, out, table, number, date)                                                                \
    MOVEMENT_INSERT "select [" date "],[" number "],'" description "',''," in "," out ",[成本价],[总金额],[仓库名称]," \
                    "[经办人],[操作员] from [" table "] where [商品编号]=:spbh and [" date "]>=:time1 "              \
                    "and [" date "]<=:time2 order by rowid"

// The sources in build order, each writing its rows with the values its kind gives.
constexpr std::array<const char*, AllMovementSources> Sources{{
    TRADE("进货入库", "m.[数量]", "0", "m.[单价]", "m.[总金额]", "采购进货"),
    TRADE("退货出库", "0", "-m.[数量]", "m.[单价]", "-m.[总金额]", "采购退货"),
    TRADE("销售出库", "0", "m.[数量]", "round(m.[单价]*m.[折扣率],4)", "m.[总金额]", "商品销售"),
    TRADE("销售退货", "-m.[数量]", "0", "round(m.[单价]*m.[折扣率],4)", "-m.[总金额]", "销售退货"),
    LINE("'从('||h.[调出仓库]||')调拨到('||h.[调入仓库]||')'", "m.[数量]", "m.[数量]", "0", "0", "调出仓库",
         "调拨单明细", "调拨单", "调拨单号", "调拨日期"),
    LINE("'报损：盘点报损商品'", "0", "m.[数量]", "m.[单价]", "m.[总金额]", "仓库名称", "报损单明细", "报损单",
         "报损单号", "报损日期"),
    LINE("'报溢：盘点报溢商品'", "m.[数量]", "0", "m.[单价]", "m.[总金额]", "仓库名称", "报溢单明细", "报溢单",
         "报溢单号", "报溢日期"),
    HEAD("拆分减少", "0", "[数量]", "拆分单", "拆分单号", "拆分日期"),
    HEAD("捆绑增加", "[数量]", "0", "捆绑单", "捆绑单号", "捆绑日期"),
    LINE("'拆分增加'", "m.[数量]", "0", "m.[单价]", "m.[总金额]", "仓库名称", "拆分单明细", "拆分单", "拆分单号",
         "拆分日期"),
    LINE("'捆绑减少'", "0", "m.[数量]", "m.[单价]", "m.[总金额]", "仓库名称", "捆绑单明细", "捆绑单", "捆绑单号",
         "捆绑日期"),
}};

#undef HEAD
#undef LINE
#undef TRADE
#undef MOVEMENT_INSERT

} // namespace

std::optional<MovementDocument> MovementDocumentOf(const QString& number)
{
    const QString prefix = number.left(2);
    for (const Prefix& p : Prefixes)
        if (prefix == QLatin1String(p.prefix)) return p.kind;
    return std::nullopt;
}

QString MovementPrefix(MovementDocument kind)
{
    for (const Prefix& p : Prefixes)
        if (p.kind == kind) return QString::fromLatin1(p.prefix);
    return {};
}

QString StockMovementSource(int index)
{
    return QString::fromUtf8(Sources.at(size_t(index)));
}

void RebuildStockMovementRows(const QString& goods, const QString& d1, const QString& d2, int sources)
{
    db::Connection& c = app::conn();
    const db::Params params{{"spbh", goods}, {"time1", d1}, {"time2", d2}};
    db::inTransaction(c, [&] {
        c.exec(QStringLiteral("delete from [库存变动明细]"));
        for (int i = 0; i < sources && i < AllMovementSources; ++i)
            c.exec(StockMovementSource(i), params);
    });
}

void RebuildStockMovementList(const QString& goods, const QString& d1, const QString& d2, const QString& warehouse)
{
    db::Dataset* list = ADODS_kcbdmx();
    list->close();
    list->setFiltered(false);
    RebuildStockMovementRows(goods, d1, d2);
    list->open();
    if (!warehouse.isEmpty()) {
        list->setFilter(db::Filter(db::Filter::Join::And).equals(QStringLiteral("仓库"), warehouse));
        list->setFiltered(true);
    }
}

void FilterStockMovements(std::optional<MovementDocument> kind)
{
    db::Dataset* list = ADODS_kcbdmx();
    list->setFiltered(false);
    if (!kind) return;
    // Numbers are the two letters and then digits only: holding the letters is beginning with them.
    list->setFilter(db::Filter().contains(QStringLiteral("单据号"), MovementPrefix(*kind)));
    list->setFiltered(true);
}

} // namespace inventory
