#include "inventory/references.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

#include <QStringList>

namespace inventory {

using app::conn;

namespace {

// The net sales per goods of the range; the caller adds its own condition on m.
QString netSalesSql(const QString& goodsCondition)
{
    return QStringLiteral("select m.[商品编号] as [商品编号],round(sum(m.[数量]),6) as [销售数量] "
                          "from [单据明细] m join [单据汇总] h on h.[单据号]=m.[单据号] "
                          "where h.[开单日期]>=:time1 and h.[开单日期]<=:time2 "
                          "and h.[业务类型] in ('商品销售','销售退货')%1 group by m.[商品编号]")
        .arg(goodsCondition);
}

// Empties the work list and fills it, in 商品编号 order, with the goods of
// the category (every one for 0) whose net sales s and stock k meet
// `condition`; returns the rows listed. One statement does the filling, so
// that a year of sales costs little more than its grouped sum.
int fillWorkList(const QDate& from, const QDate& to, qint32 categoryId, const QString& condition, db::Params params)
{
    db::Connection& c = conn();
    params.insert("time1", from);
    params.insert("time2", to);
    QStringList where;
    if (categoryId != 0) {
        where << QStringLiteral("g.[类别编号]=:lb");
        params.insert("lb", categoryId);
    }
    if (!condition.isEmpty()) where << condition;
    const QString sql =
        QStringLiteral("insert into [进退货商品] ([商品编号],[商品名称],[所属类别],[单位],[规格型号],[颜色],[销售数量],[库存数量]) "
                       "select g.[商品编号],g.[商品名称],coalesce(t.[商品类型],''),g.[单位],g.[规格型号],g.[颜色],"
                       "coalesce(s.[销售数量],0),coalesce(g.[库存数量],0) from [商品信息] g "
                       "left join [商品类型] t on t.[编号]=g.[类别编号] "
                       "left join (%1) s on s.[商品编号]=g.[商品编号]%2 order by g.[商品编号]")
            .arg(netSalesSql(QString()), where.isEmpty() ? QString() : " where " + where.join(" and "));
    return db::inTransaction(c, [&] {
        c.exec("delete from [进退货商品]");
        return c.exec(sql, params);
    });
}

// The kind's rule on the net sales and the stock, both comparisons strict.
QString ruleCondition(ReferenceKind kind)
{
    const QString s = QStringLiteral("coalesce(s.[销售数量],0)"), k = QStringLiteral("coalesce(g.[库存数量],0)");
    return kind == ReferenceKind::Buy ? QStringLiteral("(%1>:x or %2<:y)").arg(s, k)
                                      : QStringLiteral("(%1<:x and %2>:y)").arg(s, k);
}

} // namespace

const ReferenceNames& referenceNames(ReferenceKind kind)
{
    static const ReferenceNames buy{QStringLiteral("进货参考"), QStringLiteral("进货参考"), QStringLiteral("参考进货数量")};
    static const ReferenceNames ret{QStringLiteral("退货参考"), QStringLiteral("退货参考"), QStringLiteral("参考退货数量")};
    return kind == ReferenceKind::Buy ? buy : ret;
}

double PeriodNetSales(const QString& goods, const QDate& from, const QDate& to)
{
    db::Statement st(conn(), netSalesSql(QStringLiteral(" and m.[商品编号]=:spbh")),
                     {{"time1", from}, {"time2", to}, {"spbh", goods}});
    return st.step() ? st.value(1).toDouble() : 0;
}

int ListSuggestedGoods(ReferenceKind kind, const ReferenceQuery& q)
{
    return fillWorkList(q.from, q.to, q.categoryId, ruleCondition(kind), {{"x", q.x}, {"y", q.y}});
}

int ListAllGoods(const QDate& from, const QDate& to)
{
    return fillWorkList(from, to, 0, QString(), {});
}

void EmptyWorkList()
{
    conn().exec("delete from [进退货商品]");
}

bool ReferenceHolds(ReferenceKind kind, const QString& goods)
{
    return conn().exists(QStringLiteral("select 1 from [%1] where [商品编号]=:spbh limit 1").arg(referenceNames(kind).table),
                         {{"spbh", goods}});
}

void AddReferenceRow(ReferenceKind kind, const ReferenceRow& r)
{
    const ReferenceNames& n = referenceNames(kind);
    conn().exec(QStringLiteral("insert into [%1] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[供货商],[%2],[当前库存数量]) "
                               "values(:spbh,:spmc,:dw,:ggxh,:ys,:ghs,:sl,:kcsl)")
                    .arg(n.table, n.quantity),
                {{"spbh", r.goods}, {"spmc", r.name}, {"dw", r.unit}, {"ggxh", r.model}, {"ys", r.colour},
                 {"ghs", r.supplier}, {"sl", r.quantity}, {"kcsl", r.stock}});
}

void AddToReferenceQuantity(ReferenceKind kind, const QString& goods, double quantity)
{
    const ReferenceNames& n = referenceNames(kind);
    db::Connection& c = conn();
    db::inTransaction(c, [&] {
        // The first row of the goods, as the list shows them; there is one unless older data doubled it.
        qint64 id = 0;
        double sum = 0;
        {
            db::Statement row(c, QStringLiteral("select [编号],[%1] from [%2] where [商品编号]=:spbh order by [编号] limit 1")
                                     .arg(n.quantity, n.table),
                              {{"spbh", goods}});
            if (!row.step()) return;
            id = row.value(0).toLongLong();
            sum = money::roundHalfEven(row.value(1).toDouble() + quantity, 6);
        }
        SetReferenceQuantity(kind, id, sum);
    });
}

void SetReferenceQuantity(ReferenceKind kind, qint64 id, double quantity)
{
    const ReferenceNames& n = referenceNames(kind);
    conn().exec(QStringLiteral("update [%1] set [%2]=:sl where [编号]=:id").arg(n.table, n.quantity),
                {{"sl", quantity}, {"id", id}});
}

void DeleteReferenceRow(ReferenceKind kind, qint64 id)
{
    conn().exec(QStringLiteral("delete from [%1] where [编号]=:id").arg(referenceNames(kind).table), {{"id", id}});
}

} // namespace inventory
