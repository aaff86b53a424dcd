#include "inventory/stockmovement.h"

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/db/transaction.h"

#include <QStringList>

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

const QString Insert = QStringLiteral(
    "insert into [库存变动明细] ([日期],[单据号],[说明],[供货商/客户],[入库数],[出库数],[单价],[总金额],[仓库],[经办人],[操作员]) ");

// What a source writes into [入库数], [出库数], [单价] and [总金额], as SQL expressions.
struct Figures {
    const char* in;
    const char* out;
    const char* price;
    const char* amount;
};

QString figures(const Figures& f)
{
    return QStringList{QString::fromUtf8(f.in), QString::fromUtf8(f.out), QString::fromUtf8(f.price),
                       QString::fromUtf8(f.amount)}
        .join(',');
}

// Trade lines of one business kind, dated by their header, with its party;
// returns are stored negative and listed positive.
QString trade(const char* kind, const char* description, const Figures& f)
{
    return Insert
        + QStringLiteral("select h.[开单日期],m.[单据号],'%1',h.[客户名称],%2,h.[仓库名称],h.[经办人],h.[操作员] "
                         "from [单据明细] m join [单据汇总] h on h.[单据号]=m.[单据号] "
                         "where m.[商品编号]=:spbh and h.[业务类型]='%3' and h.[开单日期]>=:time1 "
                         "and h.[开单日期]<=:time2 order by m.rowid")
              .arg(QString::fromUtf8(description), figures(f), QString::fromUtf8(kind));
}

// Lines of a document without a party ([报损单明细] of [报损单] for "报损"),
// dated by the line, under their header's warehouse and people; a line
// without its header is left out, as trade lines are.
QString line(const char* document, const char* description, const char* warehouse, const Figures& f)
{
    return Insert
        + QStringLiteral("select m.[%1日期],m.[%1单号],%2,'',%3,h.[%4],h.[经办人],h.[操作员] from [%1单明细] m "
                         "join [%1单] h on h.[%1单号]=m.[%1单号] where m.[商品编号]=:spbh and m.[%1日期]>=:time1 "
                         "and m.[%1日期]<=:time2 order by m.[编号]")
              .arg(QString::fromUtf8(document), QString::fromUtf8(description), figures(f), QString::fromUtf8(warehouse));
}

// The headers of splits or bundles: the goods split, or the goods made, at its cost.
QString head(const char* document, const char* description, const Figures& f)
{
    return Insert
        + QStringLiteral("select [%1日期],[%1单号],'%2','',%3,[仓库名称],[经办人],[操作员] from [%1单] "
                         "where [商品编号]=:spbh and [%1日期]>=:time1 and [%1日期]<=:time2 order by rowid")
              .arg(QString::fromUtf8(document), QString::fromUtf8(description), figures(f));
}

// The sources in build order.
const QStringList& sourceStatements()
{
    static const QStringList s = {
        trade("采购进货", "进货入库", {"m.[数量]", "0", "m.[单价]", "m.[总金额]"}),
        trade("采购退货", "退货出库", {"0", "-m.[数量]", "m.[单价]", "-m.[总金额]"}),
        trade("商品销售", "销售出库", {"0", "m.[数量]", "round(m.[单价]*m.[折扣率],4)", "m.[总金额]"}),
        trade("销售退货", "销售退货", {"-m.[数量]", "0", "round(m.[单价]*m.[折扣率],4)", "-m.[总金额]"}),
        // Once, under the warehouse it left, its quantity both in and out.
        line("调拨", "'从('||h.[调出仓库]||')调拨到('||h.[调入仓库]||')'", "调出仓库", {"m.[数量]", "m.[数量]", "0", "0"}),
        line("报损", "'报损：盘点报损商品'", "仓库名称", {"0", "m.[数量]", "m.[单价]", "m.[总金额]"}),
        line("报溢", "'报溢：盘点报溢商品'", "仓库名称", {"m.[数量]", "0", "m.[单价]", "m.[总金额]"}),
        head("拆分", "拆分减少", {"0", "[数量]", "[成本价]", "[总金额]"}),
        head("捆绑", "捆绑增加", {"[数量]", "0", "[成本价]", "[总金额]"}),
        line("拆分", "'拆分增加'", "仓库名称", {"m.[数量]", "0", "m.[单价]", "m.[总金额]"}),
        line("捆绑", "'捆绑减少'", "仓库名称", {"0", "m.[数量]", "m.[单价]", "m.[总金额]"}),
    };
    return s;
}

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
    return sourceStatements().at(index);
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
