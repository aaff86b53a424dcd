/*
 * Keeps stock, supplier payables and the cash balance in step with the supplier documents, and
 * builds the statements and filters behind the lists that show them. Posting a payment and
 * deleting a document mirror each other: deletion subtracts again the signed amounts that were
 * stored. The document and goods lists are named datasets whose period comes from the parameters
 * time1 and time2, set by the caller before opening. The account list instead reads a table that
 * RebuildSupplierAccounts has to fill first. Returns are stored with negative quantities and
 * amounts, and both the sums and the deletion rely on that sign.
 */
#include "purchasing/supplieraccounts.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"

#include <vector>

namespace purchasing {

using app::conn;
using db::money;

namespace {
// Serves as the key of the cash row in 帐户信息 and is also written into three type columns of a
// payment's header, so the text has to match the stored account name exactly.
const QString Cash = QStringLiteral("现金");

// A null value converts to 0.0, so an empty column counts as no money.
Money storedMoney(const QVariant& v) { return Money::fromDouble(v.toDouble()); }

// A payable or balance read, moved, and written back; a missing row stays missing.
void lowerSupplierPayable(const QString& supplier, Money by)
{
    // The subtraction runs inside the statement, with null taken as 0. A negative amount raises
    // the payable: 100 less -20 gives 120. Rounding to four places keeps floating-point residue
    // out of the column.
    conn().exec("update [供货商] set [我方应付金额]=round(coalesce([我方应付金额],0)-:je,4) where [供货商名称]=:ghsmc",
                {{"je", money(by)}, {"ghsmc", supplier}});
}
void lowerCashBalance(Money by)
{
    // Same arithmetic on the cash account's row; a negative amount puts money back.
    conn().exec("update [帐户信息] set [累计余额]=round(coalesce([累计余额],0)-:je,4) where [现金及银行]=:zh",
                {{"je", money(by)}, {"zh", Cash}});
}
} // namespace

// The note has to match exactly, without trimming. Every other text falls through to Payment, and
// for that kind DeleteSupplierDocument leaves the stock alone.
SupplierDocumentKind supplierDocumentKind(const QString& note)
{
    if (note == QStringLiteral("进货支付")) return SupplierDocumentKind::Receipt;
    if (note == QStringLiteral("退货返还")) return SupplierDocumentKind::Return;
    return SupplierDocumentKind::Payment;
}

QString DeletionQuestion(SupplierDocumentKind kind)
{
    QString what;
    // There is no default case, so a new kind needs its own sentence here; without one the
    // question would open with an empty explanation.
    switch (kind) {
    case SupplierDocumentKind::Receipt: what = QStringLiteral("说明：删除该单后库存将减少，原进货操作将撤销！"); break;
    case SupplierDocumentKind::Return: what = QStringLiteral("说明：删除该单后库存将增加，原退货操作将撤销！"); break;
    case SupplierDocumentKind::Payment: what = QStringLiteral("说明：删除该单后与该供货商的往来帐务将发生变化！"); break;
    }
    return what + QStringLiteral("\n\n") + QStringLiteral("确定删除吗？");
}

bool DeleteSupplierDocument(const QString& number)
{
    db::Connection& c = conn();
    // The lambda's result becomes the function's result. All values needed from the header are
    // read first, because the header itself is deleted at the end.
    return db::inTransaction(c, [&] {
        QString supplier, note, warehouse;
        Money debt;
        {
            db::Statement st(c, "select [客户名称],[单据说明],[仓库名称],[欠款金额] from [单据汇总] where [单据号]=:djh "
                                "order by rowid limit 1", {{"djh", number}});
            // Leaving here comes before the first write, so a number already deleted changes
            // neither stock nor balances.
            if (!st.step()) return false;
            supplier = st.value(0).toString();
            note = st.value(1).toString();
            warehouse = st.value(2).toString();
            debt = storedMoney(st.value(3));
        }
        // A payment moves no goods, so only its payable and cash have to be taken back.
        if (supplierDocumentKind(note) != SupplierDocumentKind::Payment) {
            struct Line { QString goods; double quantity; Money price; };
            // The lines are collected first and the statement goes out of scope before the loop
            // below writes to the same connection.
            std::vector<Line> lines;
            {
                db::Statement st(c, "select [商品编号],[数量],[单价] from [单据明细] where [单据号]=:djh order by rowid",
                                 {{"djh", number}});
                while (st.step()) lines.push_back({st.value(0).toString(), st.value(1).toDouble(), storedMoney(st.value(2))});
            }
            for (const Line& l : lines) {
                // Stock is read again for each line, so goods that appear twice are reduced twice:
                // from 10, lines of 3 and 2 give 7 and then 5.
                const double stock = c.scalar("select [库存数量] from [商品信息] where [商品编号]=:spbh",
                                              {{"spbh", l.goods}}).toDouble();
                // Subtracting the stored quantity serves both kinds. With 12 in stock, a receipt
                // line of 5 leaves 7, while a return line stored as -5 leaves 17.
                c.exec("update [商品信息] set [库存数量]=:kcsl where [商品编号]=:spbh",
                       {{"kcsl", money::roundHalfEven(stock - l.quantity, 6)}, {"spbh", l.goods}});
                // Negating 0.0 would give a negative zero, so a zero quantity is passed on as
                // plain 0.0.
                basedata::PostWarehouseStock(l.goods, warehouse, l.quantity == 0 ? 0.0 : -l.quantity, l.price);
            }
            c.exec("delete from [单据明细] where [单据号]=:djh", {{"djh", number}});
        }
        // A payment of 300 carries a debt of -300, so subtracting it raises the payable by 300
        // again.
        lowerSupplierPayable(supplier, debt);
        // The amount has to be read before the cash rows are deleted below. PostSupplierPayment
        // books a payment as a negative amount, so subtracting -300 returns 300 to the balance. A
        // payment of 0 has no cash row and moves nothing.
        const Money cash = storedMoney(c.scalar("select [金额] from [现金银行明细] where [单据号]=:djh order by rowid limit 1",
                                                {{"djh", number}}));
        lowerCashBalance(cash);
        c.exec("delete from [现金银行明细] where [单据号]=:djh", {{"djh", number}});
        c.exec("delete from [单据汇总] where [单据号]=:djh", {{"djh", number}});
        return true;
    });
}

// Returns only the first problem found, with the box that should take the focus.
std::optional<PaymentProblem> CheckSupplierPayment(const SupplierPayment& p)
{
    if (p.handler.trimmed().isEmpty()) return PaymentProblem{QStringLiteral("经办人不能为空！"), PaymentProblem::Box::Handler};
    if (p.amount < Money())
        return PaymentProblem{QStringLiteral("付款金额不能为负数，请重新输入！"), PaymentProblem::Box::Amount};
    return std::nullopt;
}

// Does not check its input: the caller runs CheckSupplierPayment first, as TwffkForm::save does.
QString PostSupplierPayment(const SupplierPayment& p)
{
    const QString handler = p.handler.trimmed();
    const QString remark = p.remark.trimmed();
    return db::inTransaction(conn(), [&] {
        // The number is drawn inside the same transaction as the header that uses it.
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::SupplierPayment, p.date);
        // A payment of 300 is stored as payable 0, paid 300 and debt -300; deletion later relies
        // on that negative debt. 客户对象 1 makes the document show in SupplierDocumentsSql and count
        // as paid in RebuildSupplierAccounts. The payment method goes into 单据说明, where the lists
        // read it as the document's type.
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                    "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
                    "[单据类型],[客户对象]) values(:djh,:kdrq,'',:khmc,'',0,:sfje,:qkje,0,:jbr,:czy,'',:bz,0,"
                    ":xj,:djsm,:xj,:xj,1)",
                    {{"djh", number}, {"kdrq", p.date}, {"khmc", p.supplier}, {"sfje", money(p.amount)},
                     {"qkje", money(-p.amount)}, {"jbr", handler}, {"czy", p.operatorName}, {"bz", remark},
                     {"xj", Cash}, {"djsm", p.method.trimmed()}});
        // The payable is written back whatever the amount, as the voucher always did.
        lowerSupplierPayable(p.supplier, p.amount);
        // A payment of 0 keeps its header but gets no cash book line.
        if (p.amount != Money())
            basedata::PostCashBookLine({p.date, number, Cash, QStringLiteral("付款单付款"), -p.amount, handler,
                                        p.supplier, remark});
        return number;
    });
}

Money SupplierPayable(const QString& supplier)
{
    return storedMoney(conn().scalar("select [我方应付金额] from [供货商] where [供货商名称]=:ghsmc order by rowid limit 1",
                                     {{"ghsmc", supplier}}));
}

// Both end dates are included. The aliases 供货商名称, 单号 and 类型 are the names that the filters below
// and the accounts window use, so renaming one here breaks them.
QString SupplierDocumentsSql(bool byKind)
{
    // Ties keep the order the documents were written in, newest first.
    return QStringLiteral(
               "select [客户名称] as [供货商名称],[开单日期] as [日期],[单据号] as [单号],[单据说明] as [类型],[应付金额],"
               "[实付金额],[欠款金额],[优惠金额],[经办人],[操作员],[备注],[仓库名称] from [单据汇总] "
               "where [客户对象]=1 and [开单日期]>=:time1 and [开单日期]<=:time2 order by ") +
           (byKind ? QStringLiteral("[单据说明] desc,rowid desc") : QStringLiteral("[开单日期] desc,rowid desc"));
}

// Starts with the order by date; the accounts window replaces the statement on this dataset at
// each query.
db::Dataset* SupplierDocuments()
{
    return vekoralDMForm->dataset("ADOQ_ghsdjhz", SupplierDocumentsSql(false));
}

namespace {

// Takes receipts and returns together, so the sum is the net delivery: 10 received and a return
// stored as -2 give 8. The condition expects the header table under the alias h.
const char* const Purchases = "h.[业务类型] in ('采购进货','采购退货')";
const char* const Returns = "h.[业务类型]='采购退货'";

// sign: 1 as stored, −1 a return shown positive.
QString summarySql(const char* which, int sign, const QString& quantity, const QString& amount)
{
    // The prefix turns a stored -5 into 0-(-5), which is 5.
    const QString s = sign < 0 ? QStringLiteral("0-") : QString();
    return QStringLiteral(
               "select d.[商品编号] as [商品编号],d.[商品名称] as [商品名称],d.[单位] as [单位],"
               "round(%1coalesce(sum(d.[数量]),0),6) as [%2],round(%1(%3)/10000.0,4) as [%4],g.[库存数量] as [库存数量],"
               "d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[客户名称] as [供货商],g.[备注] as [备注] "
               "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] join [商品信息] g on g.[商品编号]=d.[商品编号] "
               "where %5 and h.[开单日期]>=:time1 and h.[开单日期]<=:time2 "
               "group by d.[商品编号],d.[商品名称],d.[单位],d.[规格型号],d.[颜色],g.[库存数量],g.[备注],h.[客户名称] "
               "order by d.[商品编号]")
        .arg(s, quantity, db::moneySumSql(QStringLiteral("d.[总金额]")), amount, QString::fromUtf8(which));
}

// Lists single lines without joining the goods master, so goods no longer in it still appear. For
// returns, quantity and total change sign while the unit price stays as stored.
QString linesSql(const char* which, bool returns)
{
    const QString head = returns ? QStringLiteral(
                                       "select h.[单据号] as [单据号],h.[开单日期] as [退货日期],d.[商品编号] as [商品编号],"
                                       "d.[商品名称] as [商品名称],d.[单价] as [退货单价],0-d.[数量] as [退货数量],"
                                       "0-d.[总金额] as [总金额],")
                                 : QStringLiteral(
                                       "select h.[单据号] as [单据号],h.[开单日期] as [开单日期],d.[商品编号] as [商品编号],"
                                       "d.[商品名称] as [商品名称],d.[单价] as [单价],d.[数量] as [数量],d.[总金额] as [总金额],");
    return head + QStringLiteral(
                      "d.[单位] as [单位],d.[规格型号] as [规格型号],d.[颜色] as [颜色],h.[仓库名称] as [仓库],"
                      "h.[经办人] as [经办人],h.[客户名称] as [供货商名称],h.[备注] as [备注] "
                      "from [单据明细] d join [单据汇总] h on h.[单据号]=d.[单据号] "
                      "where %1 and h.[开单日期]>=:time1 and h.[开单日期]<=:time2 order by h.[开单日期] desc,d.rowid desc")
                      .arg(QString::fromUtf8(which));
}

// The price name has to be the column alias that linesSql gave, which differs between purchases
// and returns.
db::Dataset* costed(db::Dataset* ds, const QString& price)
{
    ds->setColumnKind(price, db::ColumnKind::Cost);   // a purchase price keeps three places
    return ds;
}

} // namespace

db::Dataset* SupplySummary()
{
    return vekoralDMForm->dataset("ADOQ_ghsghhz", summarySql(Purchases, 1, QStringLiteral("数量"), QStringLiteral("总金额")));
}

db::Dataset* SupplyLines()
{
    return costed(vekoralDMForm->dataset("ADOQ_ghsghmx", linesSql(Purchases, false)), QStringLiteral("单价"));
}

db::Dataset* ReturnSummary()
{
    return vekoralDMForm->dataset("ADOQ_ghsthhz",
                                  summarySql(Returns, -1, QStringLiteral("退货数量"), QStringLiteral("退货总金额")));
}

db::Dataset* ReturnLines()
{
    return costed(vekoralDMForm->dataset("ADOQ_ghsthmx", linesSql(Returns, true)), QStringLiteral("退货单价"));
}

db::Dataset* SupplierAccountRows()
{
    return vekoralDMForm->dataset("ADODS_ghszw",
                                  "select [供货商名称],[商品进货额],[商品退货额],[合计金额],[我方应付金额],[我方实付金额],"
                                  "[未付金额] from [供货商帐务] order by rowid");
}

db::Filter supplierDocumentFilter(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text == AllSuppliers) return {};
    return db::Filter().contains(QStringLiteral("供货商名称"), text);
}

// The supplier text is used as given, so the caller trims it and makes sure it is not empty.
db::Filter goodsFilter(const QString& supplierColumn, const QString& supplier, const QString& goods)
{
    db::Filter f(db::Filter::Join::And);
    f.contains(supplierColumn, supplier);
    if (!goods.trimmed().isEmpty()) f.contains(QStringLiteral("商品名称"), goods.trimmed());
    return f;
}

db::Filter documentSelection(DocumentSelection item)
{
    const QString kind = QStringLiteral("类型");
    const QString receipt = QStringLiteral("进货支付"), ret = QStringLiteral("退货返还");
    switch (item) {
    case DocumentSelection::All: break;
    case DocumentSelection::Receipts: return db::Filter().equals(kind, receipt);
    case DocumentSelection::Returns: return db::Filter().equals(kind, ret);
    // Neither receipt nor return, the same rule by which supplierDocumentKind falls back to
    // Payment.
    case DocumentSelection::Payments: return db::Filter(db::Filter::Join::And).differs(kind, receipt).differs(kind, ret);
    case DocumentSelection::Owing:
    case DocumentSelection::Discounted: {
        const QString column = item == DocumentSelection::Owing ? QStringLiteral("欠款金额") : QStringLiteral("优惠金额");
        // Together the two comparisons mean "not zero". A payment's debt of -300 therefore counts
        // as owing, while 0 matches neither.
        return db::Filter(db::Filter::Join::Or)
            .compare(column, db::Filter::Compare::Less, 0)
            .compare(column, db::Filter::Compare::Greater, 0);
    }
    }
    return {};
}

void ClearSupplierAccounts()
{
    db::inTransaction(conn(), [] { conn().exec("delete from [供货商帐务]"); });
}

void RebuildSupplierAccounts(const QDate& from, const QDate& to, const QString& supplier)
{
    const QString name = supplier.trimmed();
    const bool one = !name.isEmpty() && name != AllSuppliers;
    // Sums a column over the rows that meet the condition and counts the others as 0, so one pass
    // yields all four totals.
    const auto sumWhen = [](const QString& condition, const QString& column) {
        return db::moneySumSql(QStringLiteral("case when %1 then [%2] else 0 end").arg(condition, column));
    };
    // One grouped pass over the range's documents, joined to the suppliers in
    // table order; the sums are whole ten-thousandths, so nothing drifts.
    const QString sql =
        QStringLiteral(
            "insert into [供货商帐务] ([供货商名称],[商品进货额],[商品退货额],[合计金额],[我方应付金额],[我方实付金额],[未付金额]) "
            "select s.[供货商名称],round(coalesce(g.p,0)/10000.0,4),round(coalesce(g.r,0)/10000.0,4),"
            "round(coalesce(g.p-g.r,0)/10000.0,4),round(coalesce(g.y,0)/10000.0,4),round(coalesce(g.x,0)/10000.0,4),"
            "round(coalesce(g.y-g.x,0)/10000.0,4) from [供货商] s left join ("
            "select [客户名称] as mc,%1 as p,0-%2 as r,%3 as y,%4 as x from [单据汇总] "
            "where [开单日期]>=:time1 and [开单日期]<=:time2 "
            "and ([客户对象]=1 or [业务类型]='采购进货' or [业务类型]='采购退货') group by [客户名称]"
            ") g on g.mc=s.[供货商名称] %5 order by s.rowid")
            .arg(sumWhen(QStringLiteral("[业务类型]='采购进货'"), QStringLiteral("应付金额")),
                 sumWhen(QStringLiteral("[业务类型]='采购退货'"), QStringLiteral("应付金额")),
                 sumWhen(QStringLiteral("[客户对象]=1"), QStringLiteral("应付金额")),
                 sumWhen(QStringLiteral("[客户对象]=1"), QStringLiteral("实付金额")),
                 one ? QStringLiteral("where s.[供货商名称]=:ghsmc") : QString());
    db::Params params{{"time1", from}, {"time2", to}};
    // Bound only when the statement contains the matching where clause.
    if (one) params.insert("ghsmc", name);
    db::Connection& c = conn();
    // Emptying and refilling share one transaction, so the table is not left empty between the two
    // steps.
    db::inTransaction(c, [&] {
        c.exec("delete from [供货商帐务]");
        c.exec(sql, params);
    });
}

} // namespace purchasing
