#include "inventory/references.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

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

// Empties the work list and fills it with the goods `keep` takes, in 商品编号 order.
template <typename Keep>
int fillWorkList(const QDate& from, const QDate& to, qint32 categoryId, Keep&& keep)
{
    db::Connection& c = conn();
    db::Params params{{"time1", from}, {"time2", to}};
    QString where;
    if (categoryId != 0) {
        where = QStringLiteral(" where g.[类别编号]=:lb");
        params.insert("lb", categoryId);
    }
    const QString sql =
        QStringLiteral("select g.[商品编号],g.[商品名称],coalesce(t.[商品类型],''),g.[单位],g.[规格型号],g.[颜色],"
                       "coalesce(s.[销售数量],0),coalesce(g.[库存数量],0) from [商品信息] g "
                       "left join [商品类型] t on t.[编号]=g.[类别编号] "
                       "left join (%1) s on s.[商品编号]=g.[商品编号]%2 order by g.[商品编号]")
            .arg(netSalesSql(QString()), where);
    return db::inTransaction(c, [&] {
        c.exec("delete from [进退货商品]");
        db::RepeatedStatement insert(
            c, "insert into [进退货商品] ([商品编号],[商品名称],[所属类别],[单位],[规格型号],[颜色],[销售数量],[库存数量]) "
               "values(:spbh,:spmc,:sslb,:dw,:ggxh,:ys,:xssl,:kcsl)");
        int listed = 0;
        db::Statement goods(c, sql, params);
        while (goods.step()) {
            const double sales = goods.value(6).toDouble();
            const double stock = goods.value(7).toDouble();
            if (!keep(sales, stock)) continue;
            insert.run({{"spbh", goods.value(0)}, {"spmc", goods.value(1)}, {"sslb", goods.value(2)},
                        {"dw", goods.value(3)}, {"ggxh", goods.value(4)}, {"ys", goods.value(5)},
                        {"xssl", sales}, {"kcsl", stock}});
            ++listed;
        }
        return listed;
    });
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

bool SuggestedForReference(ReferenceKind kind, double sales, double stock, double x, double y)
{
    if (kind == ReferenceKind::Buy) return sales > x || stock < y;
    return sales < x && stock > y;
}

int ListSuggestedGoods(ReferenceKind kind, const ReferenceQuery& q)
{
    return fillWorkList(q.from, q.to, q.categoryId, [&](double sales, double stock) {
        return SuggestedForReference(kind, sales, stock, q.x, q.y);
    });
}

int ListAllGoods(const QDate& from, const QDate& to)
{
    return fillWorkList(from, to, 0, [](double, double) { return true; });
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
