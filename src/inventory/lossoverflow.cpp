/*
 * Checks, posts and reads back loss and overflow documents. The two kinds share all the code:
 * kindNames supplies the table and column names for the SQL, and a sign turns the quantity into a
 * fall or a rise of stock. A save passes CheckLossDocument first, since the posting does not
 * repeat those checks. The posting then draws the number, writes the header, and for each line
 * writes the row and moves total and warehouse stock within one transaction.
 */
#include "inventory/lossoverflow.h"

#include "app/vekoraldmform.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/filter.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

namespace inventory {

// The names are placed into SQL text as table and column names, so they must match the database
// exactly. The returned reference is to a static object and stays valid while the program runs.
const LossKindNames& kindNames(LossKind kind)
{
    static const LossKindNames loss{QStringLiteral("商品报损"), QStringLiteral("报损日期："),
                                    QStringLiteral("报损时间："), QStringLiteral("商品报损单"),
                                    QStringLiteral("报损单"),   QStringLiteral("报损单明细"),
                                    QStringLiteral("报损单号"), QStringLiteral("报损日期"),
                                    QStringLiteral("报损数量")};
    static const LossKindNames overflow{QStringLiteral("商品报溢"), QStringLiteral("报溢日期："),
                                        QStringLiteral("报溢时间："), QStringLiteral("商品报溢单"),
                                        QStringLiteral("报溢单"),   QStringLiteral("报溢单明细"),
                                        QStringLiteral("报溢单号"), QStringLiteral("报溢日期"),
                                        QStringLiteral("报溢数量")};
    return kind == LossKind::Loss ? loss : overflow;
}

basedata::DocumentKind numberKind(LossKind kind)
{
    return kind == LossKind::Loss ? basedata::DocumentKind::Loss : basedata::DocumentKind::Overflow;
}

LossKind kindOfNumber(const QString& number)
{
    return number.startsWith(QStringLiteral("BY")) ? LossKind::Overflow : LossKind::Loss;
}

// Only the first failure is reported, in the order lines, warehouse, handler. A document without
// lines names no box, as no single input is at fault.
std::optional<LossProblem> CheckLossDocument(const LossDocument& d)
{
    if (d.lines.isEmpty()) return LossProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (d.warehouse.trimmed().isEmpty())
        return LossProblem{QStringLiteral("仓库名称不能为空！"), LossProblem::Box::Warehouse};
    if (d.handler.trimmed().isEmpty()) return LossProblem{QStringLiteral("经办人不能为空！"), LossProblem::Box::Handler};
    return std::nullopt;
}

Money LossLineAmount(double quantity, Money cost)
{
    // For example 2.5 × 0.05 = 0.125 becomes 0.12, while 2.7 × 0.05 = 0.135 becomes 0.14.
    return money::lineAmount(quantity, cost);
}

QString PostLossOverflowDocument(const LossDocument& d)
{
    db::Connection& c = app::conn();
    const LossKindNames& n = kindNames(d.kind);
    // Quantities are stored positive in the lines for both kinds; the sign applies to the stock
    // movements alone.
    const double sign = d.kind == LossKind::Loss ? -1 : 1;
    const QString warehouse = d.warehouse.trimmed();
    return db::inTransaction(c, [&] {
        // Drawn inside the transaction, together with the header row that registers it, so a
        // failed posting leaves no header behind.
        const QString number = basedata::DrawDocumentNumber(numberKind(d.kind), d.date);
        // The header row is the number's registration: it goes first.
        c.exec(QStringLiteral("insert into [%1] ([%2],[%3],[仓库名称],[经办人],[操作员],[备注]) "
                              "values(:dh,:rq,:ckmc,:jbr,:czy,:bz)")
                   .arg(n.header, n.number, n.date),
               {{"dh", number}, {"rq", d.date}, {"ckmc", warehouse}, {"jbr", d.handler.trimmed()},
                {"czy", d.operatorName}, {"bz", d.remark.trimmed()}});
        // The date comes before the number here, the reverse of the header insert, so the
        // arguments are swapped to match :rq and :dh.
        const QString insertLine =
            QStringLiteral("insert into [%1] ([%2],[%3],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],"
                           "[颜色],[备注]) values(:rq,:dh,:spbh,:spmc,:dj,:sl,:zje,:dw,:ggxh,:ys,:bz)")
                .arg(n.lines, n.date, n.number);
        for (const basedata::DocumentLine& l : d.lines) {
            // Read afresh for every line: the same goods twice moves from what the line before left.
            Money cost;
            // Goods without a catalogue row keep these starting values: the line is still written,
            // and the stock update below matches no row.
            double stock = 0;
            {
                // The inner block ends the read statement before the same connection writes to the
                // table it was reading.
                db::Statement st(c, "select [成本价],[库存数量] from [商品信息] where [商品编号]=:spbh",
                                 {{"spbh", l.goodsNumber}});
                if (st.step()) {
                    cost = Money::fromDouble(st.value(0).toDouble());
                    stock = st.value(1).toDouble();
                }
            }
            c.exec(insertLine, {{"rq", d.date}, {"dh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name},
                                {"dj", QVariant::fromValue(cost)}, {"sl", l.quantity},
                                {"zje", QVariant::fromValue(LossLineAmount(l.quantity, cost))}, {"dw", l.unit},
                                {"ggxh", l.model}, {"ys", l.colour}, {"bz", l.remark}});
            // With 10 in stock, a loss of 3 gives q = -3 and leaves 7; an overflow of 3 leaves 13.
            // A second loss line of 3 for the same goods reads 7 and leaves 4.
            const double q = sign * l.quantity;
            // Rounding to six decimals removes binary residue: 0.3 - 0.1 would otherwise be stored
            // as 0.19999999999999998.
            c.exec("update [商品信息] set [库存数量]=:kcsl where [商品编号]=:spbh",
                   {{"kcsl", money::roundHalfEven(stock + q, 6)}, {"spbh", l.goodsNumber}});
            // The warehouse moves by the same signed quantity as the total, so the two change in
            // step.
            basedata::PostWarehouseStock(l.goodsNumber, warehouse, q, cost);
        }
        return number;
    });
}

std::optional<LossHeader> ReadLossHeader(LossKind kind, const QString& number)
{
    const LossKindNames& n = kindNames(kind);
    // Only the table and column names are inserted into the text; the number is bound as a value.
    // %1 serves both as the first selected column and as the search key.
    db::Statement st(app::conn(),
                     QStringLiteral("select [%1],[%2],[仓库名称],[经办人],[操作员],[备注] from [%3] where [%1]=:dh")
                         .arg(n.number, n.date, n.header),
                     {{"dh", number}});
    if (!st.step()) return std::nullopt;
    return LossHeader{st.value(0).toString(), db::displayText(st.value(1)), st.value(2).toString(),
                      st.value(3).toString(),  st.value(4).toString(),         st.value(5).toString()};
}

} // namespace inventory
