/*
 * Moves a warehouse count between the buffer table, the stored document and the stock, all on the
 * shared connection. The buffer is edited goods by goods; SaveStocktaking copies it into the
 * document's lines, and ContinueStocktaking copies those lines back for more counting.
 * ApplyStocktaking works from the stored lines, not from the buffer, so edits must be saved before
 * they can reach the stock. Where a document's state decides, its header is read inside the same
 * transaction as the writes.
 */
#include "inventory/stocktaking.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

#include <utility>
#include <vector>

namespace inventory {

using app::conn;

namespace {

const QString DateForm = QStringLiteral("yyyy-MM-dd");

QString deletedText(const QString& number)
{
    return QStringLiteral("盘点单据[") + number + QStringLiteral("]已被删除！");
}

const QString AppliedText = QStringLiteral("该盘点单据已生效，不能继续盘点！");

// The document as it stands inside the caller's transaction, or the refusal to go on with it.
StocktakingHeader pendingOrRefuse(const QString& number)
{
    // Must run inside the caller's transaction: outside one, the state could change between this
    // check and the caller's writes.
    const std::optional<StocktakingHeader> h = ReadStocktaking(number);
    if (!h) throw StocktakingRefusal(deletedText(number));
    if (h->applied()) throw StocktakingRefusal(AppliedText);
    return *h;
}

} // namespace

// For display before a save. SaveStocktaking takes no number from here but draws its own for a new
// document, so the two can differ.
QString NextStocktakingNumber(const QDate& date)
{
    return basedata::ComingDocumentNumber(basedata::DocumentKind::Stocktaking, date);
}

QList<CountLine> CountedGoods()
{
    QList<CountLine> out;
    db::Statement st(conn(),
                     "select [商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色] from [临时盘点商品] "
                     "order by [商品编号]",
                     {});
    while (st.step())
        out.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toDouble(),
                    st.value(4).toDouble(), st.value(5).toString(), st.value(6).toString()});
    return out;
}

// AddCountedGoods does not look for an existing buffer row itself; a row found here means
// ChangeCount is the one to use.
std::optional<CountLine> FindCountedGoods(const QString& goodsNumber)
{
    db::Statement st(conn(),
                     "select [商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色] from [临时盘点商品] "
                     "where [商品编号]=:spbh",
                     {{"spbh", goodsNumber}});
    if (!st.step()) return std::nullopt;
    return CountLine{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toDouble(),
                     st.value(4).toDouble(), st.value(5).toString(), st.value(6).toString()};
}

void ClearCount()
{
    conn().exec("delete from [临时盘点商品]");
}

// The row is built by a select on [商品信息], so a goods that is gone yields no row, the affected
// count is 0 and the result is false. The name and both quantities are the caller's.
bool AddCountedGoods(const QString& goodsNumber, const QString& name, double book, double count)
{
    return conn().exec("insert into [临时盘点商品] ([商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色]) "
                       "select :spbh,:spmc,[单位],:kcsl,:pdsl,[规格型号],[颜色] from [商品信息] where [商品编号]=:spbh "
                       "limit 1",
                       {{"spbh", goodsNumber}, {"spmc", name}, {"kcsl", book}, {"pdsl", count}})
           > 0;
}

void ChangeCount(const QString& goodsNumber, double count)
{
    conn().exec("update [临时盘点商品] set [盘点数量]=:pdsl where [商品编号]=:spbh", {{"pdsl", count}, {"spbh", goodsNumber}});
}

void RemoveCountedGoods(const QString& goodsNumber)
{
    conn().exec("delete from [临时盘点商品] where [商品编号]=:spbh", {{"spbh", goodsNumber}});
}

std::optional<StocktakingHeader> ReadStocktaking(const QString& number)
{
    db::Statement st(conn(),
                     "select [盘点单号],[盘点时间],[盘点仓库],[盘点状态],[操作员],[备注] from [盘点单] where [盘点单号]=:pddh",
                     {{"pddh", number}});
    if (!st.step()) return std::nullopt;
    return StocktakingHeader{st.value(0).toString(), db::displayText(st.value(1)), st.value(2).toString(),
                             st.value(3).toString(), st.value(4).toString(),         st.value(5).toString()};
}

// Looks at its arguments alone, the caller supplying the number of buffer rows. SaveStocktaking
// does not repeat these checks, so they have to be made before it.
QString CheckStocktakingSave(const StocktakingSave& s, int countedGoods)
{
    if (s.warehouse.trimmed().isEmpty()) return QStringLiteral("请选择盘点仓库！");
    if (countedGoods <= 0) return QStringLiteral("请录入盘点商品！");
    return {};
}

// The lines come from the buffer by one insert, which leaves the buffer filled. [数量差值] is count
// minus book to six places: 7 counted against a book quantity of 10 stores -3. [盘点] starts at 0
// and becomes 1 in ApplyStocktaking.
QString SaveStocktaking(const StocktakingSave& s)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        QString number, date, warehouse;
        if (s.isNew) {
            number = basedata::DrawDocumentNumber(basedata::DocumentKind::Stocktaking, s.date);
            date = s.date.toString(DateForm);
            warehouse = s.warehouse.trimmed();
            // The header row is the number's registration: it goes first.
            c.exec("insert into [盘点单] ([盘点单号],[盘点时间],[盘点仓库],[盘点状态],[操作员],[备注]) "
                   "values(:pddh,:pdsj,:ckmc,:zt,:czy,:bz)",
                   {{"pddh", number}, {"pdsj", date}, {"ckmc", warehouse}, {"zt", PendingCount},
                    {"czy", s.operatorName}, {"bz", s.remark.trimmed()}});
        } else {
            // Read again here: a document deleted or applied since it was
            // continued takes no lines.
            const StocktakingHeader h = pendingOrRefuse(s.number);
            // A continued document keeps the date and warehouse it was stored with; those in s are
            // not looked at.
            number = h.number;
            date = h.date;
            warehouse = h.warehouse;
            c.exec("update [盘点单] set [备注]=:bz where [盘点单号]=:pddh", {{"bz", s.remark.trimmed()}, {"pddh", number}});
            // The insert below writes the whole buffer again, so old lines left here would stand
            // beside the new ones.
            c.exec("delete from [盘点商品] where [盘点单号]=:pddh", {{"pddh", number}});
        }
        // 规格型号 and 颜色 as the goods has them now, empty for a goods gone.
        c.exec("insert into [盘点商品] ([盘点单号],[盘点时间],[商品编号],[商品名称],[单位],[规格型号],[颜色],[盘点数量],"
               "[库存数量],[数量差值],[仓库名称],[盘点]) "
               "select :pddh,:pdsj,t.[商品编号],t.[商品名称],t.[单位],ifnull(g.[规格型号],''),ifnull(g.[颜色],''),"
               "t.[盘点数量],t.[库存数量],round(t.[盘点数量]-t.[库存数量],6),:ckmc,0 "
               "from [临时盘点商品] t left join [商品信息] g on g.[商品编号]=t.[商品编号] order by t.[商品编号]",
               {{"pddh", number}, {"pdsj", date}, {"ckmc", warehouse}});
        return number;
    });
}

StocktakingHeader ContinueStocktaking(const QString& number)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        const StocktakingHeader h = pendingOrRefuse(number);
        // The buffer holds one count at a time: rows left over from another would be saved into
        // this document.
        c.exec("delete from [临时盘点商品]");
        c.exec("insert into [临时盘点商品] ([商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色]) "
               "select [商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色] from [盘点商品] "
               "where [盘点单号]=:pddh order by [商品编号]",
               {{"pddh", number}});
        return h;
    });
}

// Reads no state first; a number without a document matches no rows and changes nothing.
void DeleteStocktaking(const QString& number)
{
    db::Connection& c = conn();
    db::inTransaction(c, [&] {
        c.exec("delete from [盘点商品] where [盘点单号]=:pddh", {{"pddh", number}});
        c.exec("delete from [盘点单] where [盘点单号]=:pddh", {{"pddh", number}});
    });
}

// Example: a goods has 10 in this warehouse and 5 in another, and the count is 7. Its row here
// becomes 7 and its total 12; the stored book quantity and difference play no part.
ApplyOutcome ApplyStocktaking(const QString& number)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        const std::optional<StocktakingHeader> h = ReadStocktaking(number);
        if (!h) return ApplyOutcome::Missing;
        if (h->applied()) return ApplyOutcome::AlreadyApplied;
        std::vector<std::pair<QString, double>> lines;
        {
            db::Statement st(c, "select [商品编号],[盘点数量] from [盘点商品] where [盘点单号]=:pddh order by [商品编号]",
                             {{"pddh", number}});
            while (st.step()) lines.emplace_back(st.value(0).toString(), st.value(1).toDouble());
        }
        const QString& warehouse = h->warehouse;
        db::RepeatedStatement setRow(c, "update [商品库存] set [数量]=:sl where [商品编号]=:spbh and [收货仓库]=:shck");
        db::RepeatedStatement addRow(c, "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) "
                                        "values(:spbh,:shck,0,:sl,0)");
        db::RepeatedStatement total(c, "select sum([数量]) from [商品库存] where [商品编号]=:spbh");
        db::RepeatedStatement setTotal(c, "update [商品信息] set [库存数量]=:kcsl where [商品编号]=:spbh");
        for (const auto& [goods, count] : lines) {
            // The row becomes the count, whatever moved since the count was taken.
            const db::Params row{{"sl", count}, {"spbh", goods}, {"shck", warehouse}};
            // An update that touches no row means the goods has no stock row in this warehouse, so
            // the same parameters make one.
            if (setRow.run(row) == 0) addRow.run(row);
            // Summed after the row is written, so that the total includes the new count.
            const double sum = total.find({{"spbh", goods}}) ? total.statement().value(0).toDouble() : 0;
            // Rounding drops the noise of adding doubles: 0.1 and 0.2 sum to 0.30000000000000004
            // and are stored as 0.3.
            setTotal.run({{"kcsl", money::roundHalfEven(sum, 6)}, {"spbh", goods}});
        }
        // Set in the same transaction as the stock, so a later call finds the document applied and
        // returns before touching a row.
        c.exec("update [盘点单] set [盘点状态]=:zt where [盘点单号]=:pddh", {{"zt", AppliedCount}, {"pddh", number}});
        c.exec("update [盘点商品] set [盘点]=1 where [盘点单号]=:pddh", {{"pddh", number}});
        return ApplyOutcome::Applied;
    });
}

// With stock rows for A, B and C and document lines for A and C, B alone is listed. The document
// may be pending or applied, and a stock row of quantity 0 is listed too.
int BuildUncountedGoods(const QString& number)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&] {
        const std::optional<StocktakingHeader> h = ReadStocktaking(number);
        // Raised before the table is emptied, so the list built earlier still stands.
        if (!h) throw StocktakingRefusal(deletedText(number));
        c.exec("delete from [未盘商品]");
        // A stock row whose goods row is gone is listed too, with what it has.
        return c.exec("insert into [未盘商品] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[库存数量],[仓库名称]) "
                      "select k.[商品编号],ifnull(g.[商品名称],''),ifnull(g.[单位],''),ifnull(g.[规格型号],''),"
                      "ifnull(g.[颜色],''),k.[数量],k.[收货仓库] from [商品库存] k "
                      "left join [商品信息] g on g.[商品编号]=k.[商品编号] "
                      "where k.[收货仓库]=:ckmc and not exists (select 1 from [盘点商品] p "
                      "where p.[盘点单号]=:pddh and p.[商品编号]=k.[商品编号]) order by k.rowid",
                      {{"ckmc", h->warehouse}, {"pddh", number}});
    });
}

} // namespace inventory
