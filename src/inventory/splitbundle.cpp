/*
 * Checks split and bundle documents, stores them and moves the stock they change. Both kinds share
 * one path: splitBundleNames supplies tables, columns and messages, and post takes a sign for the
 * direction of the head goods, the lines going the opposite way. post itself repeats only the
 * quantity and goods checks, so CheckSplitBundleDocument has to run first to catch an empty
 * warehouse or handler. Lines, header and stock moves are written in one transaction.
 */
#include "inventory/splitbundle.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <stdexcept>

namespace inventory {

using basedata::DocumentKind;

// The entries are static, so the returned reference stays valid. A kind other than Bundle gets the
// split names without complaint; PostSplit and PostBundle are the ones that refuse a wrong kind.
const SplitBundleNames& splitBundleNames(DocumentKind kind)
{
    static const SplitBundleNames split{DocumentKind::Split,
                                        QStringLiteral("拆分单"),
                                        QStringLiteral("拆分单明细"),
                                        QStringLiteral("拆分单号"),
                                        QStringLiteral("拆分日期"),
                                        QStringLiteral("拆分仓库不能为空！"),
                                        QStringLiteral("被拆分商品编号不能为空！"),
                                        QStringLiteral("被拆分商品编号不正确，请核查！"),
                                        QStringLiteral("拆分数量不是有效的数字！"),
                                        QStringLiteral("当前拆分单还未保存，是否保存？"),
                                        QStringLiteral("拆分成的商品名称")};
    static const SplitBundleNames bundle{DocumentKind::Bundle,
                                         QStringLiteral("捆绑单"),
                                         QStringLiteral("捆绑单明细"),
                                         QStringLiteral("捆绑单号"),
                                         QStringLiteral("捆绑日期"),
                                         QStringLiteral("捆绑仓库不能为空！"),
                                         QStringLiteral("捆绑成的商品编号不能为空！"),
                                         QStringLiteral("捆绑成的商品编号不正确，请核查！"),
                                         QStringLiteral("捆绑数量不是有效的数字！"),
                                         QStringLiteral("当前捆绑单还未保存，是否保存？"),
                                         QStringLiteral("被捆绑的商品名称")};
    return kind == DocumentKind::Bundle ? bundle : split;
}

Money GoodsCostPrice(const QString& number)
{
    const QVariant cost = app::conn().scalar("select [成本价] from [商品信息] where [商品编号]=:spbh", {{"spbh", number}});
    // An invalid result and a null cost both become a default Money, so the caller cannot tell a
    // goods without a cost from one that was not found.
    return cost.isValid() && !cost.isNull() ? Money::fromDouble(cost.toDouble()) : Money();
}

Money SplitBundleHeadTotal(Money cost, double quantity)
{
    // Rounded to four decimals: a cost of 1.2345 times 0.333 is 0.4110885 and gives 0.4111. post
    // stores this same result as the header's [总金额].
    return Money::fromDouble(money::roundHalfEven(cost.toDouble() * quantity, 4));
}

namespace {

bool goodsExists(const QString& number)
{
    return app::conn().exists("select 1 from [商品信息] where [商品编号]=:spbh limit 1", {{"spbh", number}});
}

// The goods checks, the only ones the database can overturn between the check and the posting.
std::optional<SplitBundleProblem> checkGoods(const SplitBundleDocument& d)
{
    const SplitBundleNames& n = splitBundleNames(d.kind);
    // Looked up trimmed, as post stores it; otherwise a number typed with a trailing space would
    // be refused.
    if (!goodsExists(d.goodsNumber.trimmed())) return SplitBundleProblem{n.goodsWrong, SplitBundleProblem::Box::Goods};
    const QString lineProblem = basedata::CheckLinesGoods(d.lines);
    // A bad line belongs to no box of the head, hence Box::None with the last field set.
    if (!lineProblem.isEmpty()) return SplitBundleProblem{lineProblem, SplitBundleProblem::Box::None, true};
    return std::nullopt;
}

// headSign: +1 when the head goods comes into the warehouse (a bundle), −1 when it goes out (a split).
QString post(const SplitBundleDocument& d, double headSign)
{
    db::Connection& c = app::conn();
    const SplitBundleNames& n = splitBundleNames(d.kind);
    // Guards the dereference below, and refuses a missing quantity before the transaction begins
    // and a number is drawn.
    if (!d.quantity) throw std::invalid_argument(n.quantityWrong.toStdString());
    const double quantity = *d.quantity;
    const QString warehouse = d.warehouse.trimmed();
    const QString goods = d.goodsNumber.trimmed();
    const QString date = d.date.toString(QStringLiteral("yyyy-MM-dd"));
    return db::inTransaction(c, [&] {
        // Runs before the first write. The exception leaves the transaction without a commit and
        // carries the same text the check would have shown.
        if (const std::optional<SplitBundleProblem> p = checkGoods(d)) throw db::DbError(p->text);
        // Drawn inside the transaction that also writes the header, so drawing and registering the
        // number succeed or fail together.
        const QString number = basedata::DrawDocumentNumber(d.kind, d.date);
        // Table and column names cannot be bound as parameters, so they come from splitBundleNames
        // through arg, while the document's values are bound. The date column stands before the
        // number here; the header statement has them the other way round.
        const QString insertLine =
            QStringLiteral("insert into [%1] ([%2],[%3],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[数量],"
                           "[总金额]) values(:rq,:dh,:spbh,:spmc,:ggxh,:ys,:dw,:dj,:sl,:zje)")
                .arg(n.lines, n.date, n.number);
        for (const basedata::DocumentLine& l : d.lines)
            c.exec(insertLine, {{"rq", date}, {"dh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name},
                                {"ggxh", l.model}, {"ys", l.colour}, {"dw", l.unit},
                                {"dj", QVariant::fromValue(l.price)}, {"sl", l.quantity},
                                {"zje", QVariant::fromValue(l.amount)}});
        // The header row registers the number.
        c.exec(QStringLiteral("insert into [%1] ([%2],[%3],[仓库名称],[商品编号],[商品名称],[成本价],[数量],[总金额],"
                              "[经办人],[操作员],[备注]) values(:dh,:rq,:ckmc,:spbh,:spmc,:cbj,:sl,:zje,:jbr,:czy,:bz)")
                   .arg(n.header, n.number, n.date),
               {{"dh", number}, {"rq", date}, {"ckmc", warehouse}, {"spbh", goods}, {"spmc", d.goodsName},
                {"cbj", QVariant::fromValue(d.cost)}, {"sl", quantity},
                {"zje", QVariant::fromValue(SplitBundleHeadTotal(d.cost, quantity))}, {"jbr", d.handler.trimmed()},
                {"czy", d.operatorName}, {"bz", d.remark.trimmed()}});
        // Read afresh for every move: a goods twice, or the head among the lines, moves from what the move before left.
        const auto move = [&](const QString& spbh, double q, Money price) {
            // A null stock converts to 0, so a first move of +5 stores 5.
            const QVariant stock = c.scalar("select [库存数量] from [商品信息] where [商品编号]=:spbh", {{"spbh", spbh}});
            // Six decimals drop the residue of binary fractions: 0.1 + 0.2 is stored as 0.3.
            c.exec("update [商品信息] set [库存数量]=:kcsl where [商品编号]=:spbh",
                   {{"kcsl", money::roundHalfEven(stock.toDouble() + q, 6)}, {"spbh", spbh}});
            // The goods' overall stock and the warehouse's stock take the same signed quantity; a
            // change to one without the other would make them drift apart.
            basedata::PostWarehouseStock(spbh, warehouse, q, price);
        };
        // For a split headSign is −1: with a head quantity of 2 and a line of 10, the line moves
        // by −(−1)·10 = +10 and the head by −2. A bundle gives −10 and +2. Line quantities are
        // totals for the document and are not multiplied by the head quantity.
        for (const basedata::DocumentLine& l : d.lines) move(l.goodsNumber, -headSign * l.quantity, l.price);
        // When the head is also among the lines, this starts from the updated stock: in a split, 5
        // in stock with a line of 3 becomes 8, and a head quantity of 1 then leaves 7.
        move(goods, headSign * quantity, d.cost);
        return number;
    });
}

} // namespace

// Returns the first problem found, or nullopt when there is none. fromExit waives only the rule
// that the document must have lines; every other check still applies.
std::optional<SplitBundleProblem> CheckSplitBundleDocument(const SplitBundleDocument& d, bool fromExit)
{
    using Box = SplitBundleProblem::Box;
    const SplitBundleNames& n = splitBundleNames(d.kind);
    if (!fromExit && d.lines.isEmpty()) return SplitBundleProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (d.goodsNumber.trimmed().isEmpty()) return SplitBundleProblem{n.goodsEmpty, Box::Goods};
    if (d.warehouse.trimmed().isEmpty()) return SplitBundleProblem{n.warehouseEmpty, Box::Warehouse};
    if (d.handler.trimmed().isEmpty()) return SplitBundleProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    if (!d.quantity) return SplitBundleProblem{n.quantityWrong, Box::Quantity};
    // Comes last because it queries the database, which an incomplete document never reaches.
    return checkGoods(d);
}

QString PostSplit(const SplitBundleDocument& d)
{
    // The names follow d.kind but the sign is fixed here, so a bundle let through would be stored
    // as a bundle while its stock moved the wrong way.
    if (d.kind != DocumentKind::Split) throw std::logic_error("PostSplit: not a split");
    return post(d, -1);
}

QString PostBundle(const SplitBundleDocument& d)
{
    if (d.kind != DocumentKind::Bundle) throw std::logic_error("PostBundle: not a bundle");
    // The bundled goods comes into the warehouse and the lines go out of it.
    return post(d, +1);
}

} // namespace inventory
