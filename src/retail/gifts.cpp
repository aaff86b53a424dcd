/*
 * Exchanges a member's points for goods and undoes such an exchange. The basket lives in a table,
 * filled and emptied one goods at a time; redemption reads it back, checks everything, then writes
 * the records, the stock and the points. Stock is held twice, as the goods' total and per
 * warehouse, and both move by the same quantity. The small helpers read a figure or overwrite it
 * whole, so a read and its write belong in one transaction.
 */
#include "retail/gifts.h"

#include "app/vekoraldmform.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

namespace retail {
namespace {

using app::conn;
using basedata::PostWarehouseStock;

// Gives 0 for an empty figure and also for a card without a row.
qint64 memberPoints(const QString& card)
{
    return conn().scalar("select coalesce([会员积分],0) from [会员信息] where [会员卡号]=:hykh", {{"hykh", card}}).toLongLong();
}

void setMemberPoints(const QString& card, qint64 points)
{
    conn().exec("update [会员信息] set [会员积分]=:hyjf where [会员卡号]=:hykh", {{"hyjf", points}, {"hykh", card}});
}

double goodsStock(const QString& goods)
{
    return conn().scalar("select coalesce([库存数量],0) from [商品信息] where [商品编号]=:spbh", {{"spbh", goods}}).toDouble();
}

// Rounding to six decimals stops binary remainders from piling up: 0.3 less 0.1 is stored as 0.2,
// not 0.19999999999999998.
void setGoodsStock(const QString& goods, double stock)
{
    conn().exec("update [商品信息] set [库存数量]=:kcsl where [商品编号]=:spbh",
                {{"kcsl", money::roundHalfEven(stock, 6)}, {"spbh", goods}});
}

} // namespace

void ClearGiftBasket()
{
    db::inTransaction(conn(), [] { conn().exec("delete from [临时兑换商品]"); });
}

bool AddToGiftBasket(const BasketGift& g)
{
    return db::inTransaction(conn(), [&] {
        // Only the goods number is compared, so the same goods from a second warehouse is turned
        // down as well. RemoveFromGiftBasket relies on this single row per goods.
        if (conn().scalar("select 1 from [临时兑换商品] where [商品编号]=:spbh limit 1", {{"spbh", g.goodsNumber}}).isValid())
            return false;
        conn().exec("insert into [临时兑换商品] ([商品编号],[商品名称],[数量],[兑换积分],[出货仓库]) "
                    "values(:spbh,:spmc,:sl,:dhjf,:chck)",
                    {{"spbh", g.goodsNumber}, {"spmc", g.name}, {"sl", g.quantity}, {"dhjf", g.points},
                     {"chck", g.warehouse}});
        return true;
    });
}

void RemoveFromGiftBasket(const QString& goodsNumber)
{
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [临时兑换商品] where [商品编号]=:spbh", {{"spbh", goodsNumber}});
    });
}

QList<BasketGift> GiftBasket()
{
    QList<BasketGift> out;
    // The columns are selected in the order of BasketGift's members, because each row fills the
    // struct by position.
    db::Statement st(conn(), "select [商品编号],[商品名称],[数量],[兑换积分],[出货仓库] from [临时兑换商品] order by rowid", {});
    while (st.step())
        out.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toLongLong(), st.value(3).toDouble(),
                    st.value(4).toString()});
    return out;
}

qint64 RunningPoints(qint64 running, double points)
{
    // Rounding happens at every gift, not once at the end: 100 less 12.5 gives 87.5 and so 88, and
    // another 12.5 off gives 75.5 and so 76.
    return money::nearestInt(double(running) + points);
}

Redemption RedeemGiftBasket(const QString& card, const QString& name, const QDate& day, qint64 selectedPoints)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        Redemption r;
        r.points = memberPoints(card);
        // The balance is read afresh inside the transaction, since selectedPoints was worked out
        // before it. A refusal leaves by a plain return, not an exception, so it must come before
        // the first write.
        if (r.points < selectedPoints) {
            r.refusal = QStringLiteral("会员积分不够，无法兑换！");
            return r;
        }
        const QList<BasketGift> basket = GiftBasket();
        struct Facts {
            QString unit, model, colour;
        };
        // Runs parallel to the basket: facts[i] belongs to basket[i].
        QList<Facts> facts;
        // Every gift is looked up before the first is written: a basket is redeemed whole or not at all.
        for (const BasketGift& g : basket) {
            db::Statement st(c, "select [单位],[规格型号],[颜色] from [商品信息] where [商品编号]=:spbh", {{"spbh", g.goodsNumber}});
            if (!st.step()) {
                r.refusal = QStringLiteral("兑换商品%1在商品信息中不存在，无法兑换！").arg(g.goodsNumber);
                return r;
            }
            facts.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString()});
        }
        for (qsizetype i = 0; i < basket.size(); ++i) {
            const BasketGift& g = basket[i];
            c.exec("insert into [兑换商品记录] ([会员卡号],[会员姓名],[赠送日期],[商品编号],[商品名称],[单位],[规格型号],"
                   "[颜色],[赠送数量],[兑换积分],[出货仓库]) values(:hykh,:hyxm,:zsrq,:spbh,:spmc,:dw,:ggxh,:ys,:zssl,"
                   ":dhjf,:chck)",
                   {{"hykh", card}, {"hyxm", name}, {"zsrq", day}, {"spbh", g.goodsNumber}, {"spmc", g.name},
                    {"dw", facts[i].unit}, {"ggxh", facts[i].model}, {"ys", facts[i].colour}, {"zssl", g.quantity},
                    {"dhjf", g.points}, {"chck", g.warehouse}});
            // The stock is read again for each gift, so the subtraction starts from the figure as
            // it now stands.
            setGoodsStock(g.goodsNumber, goodsStock(g.goodsNumber) - double(g.quantity));
            PostWarehouseStock(g.goodsNumber, g.warehouse, -double(g.quantity), Money());
            r.points = RunningPoints(r.points, -g.points);
        }
        // An empty basket leaves the member's row alone and returns the points as read.
        if (!basket.isEmpty()) setMemberPoints(card, r.points);
        return r;
    });
}

std::optional<qint64> TakeGiftBack(qint64 record)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&]() -> std::optional<qint64> {
        QString card, goods, warehouse;
        qint64 quantity = 0;
        double points = 0;
        {
            // The inner block ends the statement before the writes below touch the tables.
            db::Statement st(c, "select [会员卡号],[商品编号],[赠送数量],[兑换积分],[出货仓库] from [兑换商品记录] "
                                "where [编号]=:bh", {{"bh", record}});
            // A second take-back of the same record ends here, so goods and points are not
            // returned twice.
            if (!st.step()) return std::nullopt;
            card = st.value(0).toString();
            goods = st.value(1).toString();
            quantity = st.value(2).toLongLong();
            points = st.value(3).toDouble();
            warehouse = st.value(4).toString();
        }
        setGoodsStock(goods, goodsStock(goods) + double(quantity));
        PostWarehouseStock(goods, warehouse, double(quantity), Money());
        // The points come back through the same rounding: 88 plus 12.5 is 100.5, which becomes
        // 100.
        const qint64 after = RunningPoints(memberPoints(card), points);
        setMemberPoints(card, after);
        c.exec("delete from [兑换商品记录] where [编号]=:bh", {{"bh", record}});
        return after;
    });
}

} // namespace retail
