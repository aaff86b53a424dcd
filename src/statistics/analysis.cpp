/*
 * Works out the figures of the business sheet and of the daily and monthly analysis tables from
 * the shop's documents over the shared connection. For the sheet, ComputeBusinessFigures fills a
 * BusinessFigures from sums over a period, and BusinessSheetTexts turns it into label texts
 * without touching the database. For the tables, figuresByDay reads the range's document lines
 * once and adds them per day; DailyAnalysis lists those days, MonthlyAnalysis first folds them
 * into months, and the Rebuild functions hand the result to writeTable. Amounts are added as Money
 * or raw integers, while quantities are doubles that pass through quantity() before they are shown
 * or stored.
 */
#include "statistics/analysis.h"

#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "platform/report/format.h"

namespace statistics {

using app::conn;

namespace {

const QString Yuan = QStringLiteral("元");

// Both days count, since the statements compare with >= and <=. The names time1 and time2 must
// stay the ones written in the SQL of this file.
db::Params range(const QDate& from, const QDate& to)
{
    return {{"time1", dates::dbDate(from)}, {"time2", dates::dbDate(to)}};
}

// Takes an integer already in Money's raw unit, as the money sums deliver it. A value in yuan must
// not come through here.
Money raw(const QVariant& v)
{
    return Money::fromRaw(v.toLongLong());
}

// A count of the rows that meet the condition, 0 over no rows.
QString countOf(const QString& condition)
{
    return QStringLiteral("coalesce(sum(case when %1 then 1 else 0 end),0)").arg(condition);
}

// The case has no else, so a row that fails the condition gives null, which a sum passes over.
// This lets sums with different conditions share one pass over the table.
QString moneyOf(const QString& condition, const QString& column)
{
    return db::moneySumSql(QStringLiteral("case when %1 then %2 end").arg(condition, column));
}

// Expects the header table under the alias h. The kind is written straight into the SQL text, so
// it has to be a literal without quotes.
QString kindIs(const char* kind)
{
    return QStringLiteral("h.[业务类型]='%1'").arg(QString::fromUtf8(kind));
}

// The one row of a statement of sums.
std::vector<QVariant> sumsRow(const QString& sql, const db::Params& params)
{
    // The vector is empty when the statement gives no row. Callers index it unchecked, which holds
    // because an aggregate without GROUP BY yields one row even over an empty period.
    db::Statement st(conn(), sql, params);
    std::vector<QVariant> out;
    if (st.step())
        for (int i = 0; i < st.columnCount(); ++i) out.push_back(st.value(i));
    return out;
}

// Count and quantity and amount of the loss or overflow documents of the period.
void stockDocument(const QString& header, const QString& lines, const QString& number, const QString& date,
                   const db::Params& p, qint64& count, double& quantity, Money* amount)
{
    // Documents are counted from the header table but quantities are summed from the lines table,
    // so a document with several lines counts once. Both tables carry the date column under the
    // same name.
    count = conn()
                .scalar(QStringLiteral("select count([%1]) from [%2] where [%3]>=:time1 and [%3]<=:time2")
                            .arg(number, header, date),
                        p)
                .toLongLong();
    // The money column is selected only when an amount is wanted. s[1] therefore exists exactly
    // when amount is not null.
    const std::vector<QVariant> s =
        sumsRow(QStringLiteral("select coalesce(sum([数量]),0)%1 from [%2] where [%3]>=:time1 and [%3]<=:time2")
                    .arg(amount ? "," + db::moneySumSql("[总金额]") : QString(), lines, date),
                p);
    quantity = s[0].toDouble();
    if (amount) *amount = raw(s[1]);
}

QString qtyText(double v)
{
    v = quantity(v);
    return money::plainText(v == 0 ? 0.0 : v);   // never "-0"
}

QString amountText(Money m)
{
    return report::plainText(m) + Yuan;
}

} // namespace

// The document figures follow the period, but the stock figures are those of the moment of the
// call, whatever dates are given.
BusinessFigures ComputeBusinessFigures(const QDate& fromDate, const QDate& toDate)
{
    const db::Params p = range(fromDate, toDate);
    BusinessFigures f;

    // The headers of the period in one pass: parties' sums, payments, kinds, the returns' D and E.
    {
        const QString supplier = QStringLiteral("h.[客户对象]=1"), customer = QStringLiteral("h.[客户对象]=2");
        const QString returns = kindIs("销售退货");
        // The results are read back by position: six money sums in s[0] to s[5], then six counts
        // in s[6] to s[11]. An expression put in between shifts every index after it, so both
        // lists have to change together.
        const std::vector<QVariant> s = sumsRow(
            "select " + moneyOf(supplier, "h.[应付金额]") + "," + moneyOf(supplier, "h.[实付金额]") + "," +
                moneyOf(customer, "h.[应付金额]") + "," + moneyOf(customer, "h.[实付金额]") + "," +
                moneyOf(returns, "h.[欠款金额]") + "," + moneyOf(returns, "h.[实付金额]") + "," +
                countOf("h.[单据号] is not null and h.[实付金额]<>0 and " + supplier) + "," +
                countOf("h.[单据号] is not null and h.[实付金额]<>0 and " + customer) + "," +
                countOf("h.[单据号] is not null and " + kindIs("采购进货")) + "," +
                countOf("h.[单据号] is not null and " + kindIs("采购退货")) + "," +
                countOf("h.[单据号] is not null and " + kindIs("商品销售")) + "," +
                countOf("h.[单据号] is not null and " + returns) +
                " from [单据汇总] h where h.[开单日期]>=:time1 and h.[开单日期]<=:time2",
            p);
        f.payableSuppliers = raw(s[0]);
        f.paidSuppliers = raw(s[1]);
        f.receivableCustomers = raw(s[2]);
        f.receivedCustomers = raw(s[3]);
        f.returnOwed = raw(s[4]);
        f.returnPaid = raw(s[5]);
        f.supplierPayments = s[6].toLongLong();
        f.customerReceipts = s[7].toLongLong();
        f.purchases = s[8].toLongLong();
        f.purchaseReturns = s[9].toLongLong();
        f.sales = s[10].toLongLong();
        f.salesReturns = s[11].toLongLong();
    }
    // Their lines in one pass, the four kinds added apart here (eight CASEs
    // a line would cost the statement more than its reading).
    {
        db::Statement st(conn(),
                         "select h.[业务类型],d.[数量]," + moneyRawSql("d.[总金额]") +
                             " from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                             "where h.[开单日期]>=:time1 and h.[开单日期]<=:time2 "
                             "and h.[业务类型] in ('采购进货','采购退货','商品销售','销售退货')",
                         p);
        // UTF-8 bytes, compared directly with the column's bytes so that no QString is made for
        // each line. The order fixes the meaning of q and a below: 0 purchase, 1 purchase return,
        // 2 sale, 3 sales return.
        static const QByteArray kinds[] = {QByteArray("采购进货"), QByteArray("采购退货"), QByteArray("商品销售"),
                                           QByteArray("销售退货")};
        double q[4] = {0, 0, 0, 0};
        // Raw integer sums, turned into Money once after the loop, so no rounding builds up over
        // many lines.
        qint64 a[4] = {0, 0, 0, 0};
        const RawRow row(st);
        while (st.step()) {
            const QByteArray kind = row.text(0);
            for (int k = 0; k < 4; ++k)
                if (kind == kinds[k]) {
                    q[k] += row.real(1);
                    a[k] += row.integer(2);
                    break;
                }
        }
        f.purchased = q[0];
        f.purchaseAmount = Money::fromRaw(a[0]);
        // Return lines are stored with negative figures, and the sign is turned here so that the
        // sheet shows them positive: lines of -2 and -3 give 5. Without returns the negation
        // yields -0.0, which qtyText shows as 0.
        f.purchaseReturned = -q[1];
        f.purchaseReturnAmount = -Money::fromRaw(a[1]);
        f.sold = q[2];
        f.salesAmount = Money::fromRaw(a[2]);
        f.salesReturned = -q[3];
        f.salesReturnAmount = -Money::fromRaw(a[3]);
    }
    f.transfers = conn()
                      .scalar("select count([调拨单号]) from [调拨单] where [调拨日期]>=:time1 and [调拨日期]<=:time2", p)
                      .toLongLong();
    f.transferred = conn()
                        .scalar("select coalesce(sum([数量]),0) from [调拨单明细] "
                                "where [调拨日期]>=:time1 and [调拨日期]<=:time2",
                                p)
                        .toDouble();
    stockDocument("报损单", "报损单明细", "报损单号", "报损日期", p, f.losses, f.lost, &f.lossAmount);
    stockDocument("报溢单", "报溢单明细", "报溢单号", "报溢日期", p, f.overflows, f.overflowed, &f.overflowAmount);
    {
        // No period applies here. The value is each stock row's quantity times its own unit price,
        // not the cost price used by the analysis tables.
        const std::vector<QVariant> s =
            sumsRow("select coalesce(sum([数量]),0)," + db::moneySumSql("[数量]*[单价]") + " from [商品库存]", {});
        f.stock = s[0].toDouble();
        f.stockValue = raw(s[1]);
    }
    // These bounds carry a time of day because the column does too. With the bare date as upper
    // bound, a top-up at 15:30 of the last day would compare greater than it and be left out.
    f.topUps = db::sumMoney(conn(), "[会员充值]", "[交费金额]", "[交费日期]>=:t1 and [交费日期]<=:t2",
                            {{"t1", dates::dbDate(fromDate) + " 00:00:00"}, {"t2", dates::dbDate(toDate) + " 23:59:59"}});
    {
        // The three sums come back in the order of the list, which the assignments below rely on.
        const std::vector<Money> s = db::sumMoney(
            conn(), "[会员结帐]",
            {"case when [结帐方式]='现金' then [金额] end", "case when [结帐方式]='信用卡' then [金额] end",
             "case when [结帐方式]='储值卡' then [金额] end"},
            "[销售日期]>=:time1 and [销售日期]<=:time2", p);
        f.cash = s[0];
        f.creditCard = s[1];
        f.storedValue = s[2];
    }
    return f;
}

// The keys are label names and the values finished texts. The net figures are made here by
// subtracting the returns, which works because ComputeBusinessFigures has already made them
// positive.
QHash<QString, QString> BusinessSheetTexts(const BusinessFigures& f)
{
    const auto n = [](qint64 v) { return QString::number(v); };
    // The returns' paid part is added to cash and their owed part to stored value, with the sign
    // they are stored with. Cash of 500 and a paid part of -30 would show 470.
    const Money cash = f.cash + f.returnPaid, card = f.creditCard, stored = f.storedValue + f.returnOwed;
    // Rounded to a whole number, unlike the other quantities, and used for two labels.
    const QString transferred = QString::number(money::nearestInt(f.transferred));
    return {
        {"Label53", n(f.purchases)},
        {"Label54", n(f.purchaseReturns)},
        {"Label55", qtyText(f.purchased)},
        {"Label56", amountText(f.purchaseAmount)},
        {"Label57", qtyText(f.purchaseReturned)},
        {"Label58", amountText(f.purchaseReturnAmount)},
        {"Label59", qtyText(f.purchased - f.purchaseReturned)},
        {"Label60", amountText(f.purchaseAmount - f.purchaseReturnAmount)},
        {"Label61", n(f.sales)},
        {"Label62", n(f.salesReturns)},
        {"Label63", qtyText(f.sold)},
        {"Label64", amountText(f.salesAmount)},
        {"Label65", qtyText(f.salesReturned)},
        {"Label66", amountText(f.salesReturnAmount)},
        {"Label67", qtyText(f.sold - f.salesReturned)},
        {"Label68", amountText(f.salesAmount - f.salesReturnAmount)},
        {"Label69", n(f.transfers)},
        {"Label70", transferred},
        {"Label71", transferred},
        {"Label72", n(f.losses)},
        {"Label73", n(f.overflows)},
        {"Label74", qtyText(f.lost)},
        {"Label75", amountText(f.lossAmount)},
        {"Label76", qtyText(f.overflowed)},
        {"Label77", amountText(f.overflowAmount)},
        {"Label78", qtyText(f.stock)},
        {"Label79", amountText(f.stockValue)},
        {"Label80", n(f.supplierPayments)},
        {"Label81", n(f.customerReceipts)},
        {"Label86", f.topUps.yuanText()},
        {"Label82", report::plainText(f.payableSuppliers)},
        {"Label83", report::plainText(f.paidSuppliers)},
        {"Label84", report::plainText(f.receivableCustomers)},
        {"Label85", report::plainText(f.receivedCustomers)},
        {"Label87", stored.yuanText()},
        {"Label88", card.yuanText()},
        {"Label98", cash.yuanText()},
        {"Label99", (cash + card + stored).yuanText()},
    };
}

QString periodText(const QString& from, const QString& to)
{
    return QStringLiteral("统计时间：") + from + QStringLiteral("至") + to;
}

QString clockText(const QDateTime& now)
{
    return QStringLiteral("当前时间：") + dates::dbDateTime(now);
}

QString weekdayText(const QDate& day)
{
    static const char* const names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // The remainder moves Sunday from 7 to 0, the first name, and leaves Monday to Saturday at 1
    // to 6.
    return QString::fromUtf8(names[day.dayOfWeek() % 7]);   // Qt counts Monday 1 … Sunday 7
}

namespace {

// The order must match the values analysisRow returns after its label.
const QStringList AnalysisColumns = {"采购数量", "采购金额", "销售数量", "销售金额", "销售成本", "销售利润", "毛利率(%)"};

// Each goods' cost price of today in ten-thousandths, by its number as
// stored; numbers compare without case, so a miss is tried in lower case.
struct Costs {
    QHash<QByteArray, qint64> exact;
    // Mutable so that the const find can fill it. Ranges whose numbers all match exactly never pay
    // for building it.
    mutable QHash<QString, qint64> folded;   // made at the first miss
    // For a line with "ab01" and goods stored as "AB01", exact misses and folded finds "ab01".
    // Null means that no goods row has the number. The pointer leads into the hash and holds only
    // while the Costs object lives unchanged.
    const qint64* find(const QByteArray& number) const
    {
        auto it = exact.constFind(number);
        if (it != exact.cend()) return &*it;
        if (folded.isEmpty())
            for (auto e = exact.cbegin(); e != exact.cend(); ++e) folded.insert(QString::fromUtf8(e.key()).toLower(), *e);
        auto f = folded.constFind(QString::fromUtf8(number).toLower());
        return f == folded.cend() ? nullptr : &*f;
    }
};

Costs costs()
{
    Costs c;
    db::Statement st(conn(), "select [商品编号]," + moneyRawSql("[成本价]") + " from [商品信息]", {});
    const RawRow row(st);
    while (st.step()) {
        const QByteArray number = row.text(0);
        // This constructor copies the bytes, so the key stays valid after the statement steps to
        // the next row.
        c.exact.insert(QByteArray(number.constData(), number.size()), row.integer(1));
    }
    return c;
}

// Every day's figures of the range, its lines stepped once and added per
// day here: a join of each line to its goods, or a GROUP BY, costs the
// statement several times the lines' own reading. Sales lines of goods
// without a goods row count in no figure; a line's cost is its quantity at
// today's cost price, to the ten-thousandth.
QHash<QString, PeriodFigures> figuresByDay(const QDate& from, const QDate& to)
{
    const Costs cost = costs();
    db::Statement st(conn(),
                     "select h.[开单日期],h.[业务类型] in ('采购进货','采购退货'),d.[商品编号],d.[数量]," +
                         moneyRawSql("d.[总金额]") +
                         " from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                         "where h.[开单日期]>=:time1 and h.[开单日期]<=:time2 "
                         "and h.[业务类型] in ('采购进货','采购退货','商品销售','销售退货')",
                     range(from, to));
    const RawRow row(st);
    QHash<QString, PeriodFigures> out;
    QByteArray day;
    PeriodFigures* f = nullptr;
    while (st.step()) {
        const QByteArray d = row.text(0);
        // The test of f covers the first line, when day is still empty and could equal an empty
        // date. Should a day come up again later, out[] finds its entry and goes on adding, so the
        // order of lines affects speed only.
        if (!f || d != day) {   // the lines come day by day
            day = QByteArray(d.constData(), d.size());
            // Inserting may move the hash's entries, but f is set anew at the only place that
            // inserts, so it never points at an old position.
            f = &out[QString::fromUtf8(day)];
        }
        const double q = row.real(3);
        const qint64 amount = row.integer(4);
        // Column 1 is the SQL test for the two purchase kinds, 1 or 0. Purchase returns are
        // negative lines, so adding them gives net purchases, and sales returns net the sales in
        // the same way.
        if (row.integer(1)) {
            f->purchased += q;
            f->purchaseAmount += Money::fromRaw(amount);
        } else if (const qint64* c = cost.find(row.text(2))) {
            // A sales line without a goods row is skipped whole, so the sales here can differ from
            // those of ComputeBusinessFigures, which does not look at the goods.
            f->sold += q;
            f->salesAmount += Money::fromRaw(amount);
            // Two pieces sold for 100 at a cost of 30 add 100 - 60 = 40. One of them returned,
            // quantity -1 and amount -50, adds -50 + 30 = -20, leaving a profit of 20.
            f->profit += Money::fromRaw(amount) - quantityAtCost(q, Money::fromRaw(*c));
        }
    }
    return out;
}

// Cost is not kept in PeriodFigures but derived as sales less profit: sales of 100 with a profit
// of 40 give 60.
QVariantList analysisRow(const QString& label, const PeriodFigures& f)
{
    return {label,
            quantity(f.purchased),
            db::money(f.purchaseAmount),
            quantity(f.sold),
            db::money(f.salesAmount),
            db::money(f.salesAmount - f.profit),
            db::money(f.profit),
            grossMargin(f.profit, f.salesAmount)};
}

} // namespace

// Rows follow the order of daysBack, and days without figures get no row. When daysBack gives no
// days, the table has its columns but no rows, and the database is not read.
FigureTable DailyAnalysis(const QDate& from, const QDate& to)
{
    FigureTable t{"[营业分析按日]", QStringList{"日期"} + AnalysisColumns, {}};
    const QList<QDate> days = daysBack(from, to);
    if (days.isEmpty()) return t;
    const QHash<QString, PeriodFigures> byDay = figuresByDay(from, to);
    for (const QDate& d : days) {
        // value() returns default figures for a day without lines and, unlike operator[], adds
        // nothing to the hash.
        const PeriodFigures f = byDay.value(dates::dbDate(d));
        if (f.any()) t.rows.push_back(analysisRow(dates::dbDate(d), f));
    }
    return t;
}

FigureTable MonthlyAnalysis(int y1, int m1, int y2, int m2)
{
    FigureTable t{"[营业分析按月]", QStringList{"统计月份"} + AnalysisColumns, {}};
    const QList<Month> months = monthsBack(y1, m1, y2, m2);
    // Needed before back() and front() below, which must not be called on an empty list.
    if (months.isEmpty()) return t;
    // One pass over the whole range; the days added into their months.
    const QHash<QString, PeriodFigures> byDay = figuresByDay(months.back().first, months.front().last);
    QHash<QString, PeriodFigures> byMonth;
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
        // The first seven characters of a day's key name its month, 2024-03 for 2024-03-15. They
        // must equal Month::label, by which the sums are looked up below.
        PeriodFigures& m = byMonth[it.key().left(7)];
        m.purchased += it->purchased;
        m.purchaseAmount += it->purchaseAmount;
        m.sold += it->sold;
        m.salesAmount += it->salesAmount;
        // Quantities, amounts and profit can be added across days, but the margin cannot. It is
        // worked out in analysisRow from the month's sums.
        m.profit += it->profit;
    }
    for (const Month& m : months) {
        const PeriodFigures f = byMonth.value(m.label);
        if (f.any()) t.rows.push_back(analysisRow(m.label, f));
    }
    return t;
}

void RebuildDailyAnalysis(const QDate& from, const QDate& to)
{
    // The whole table is computed in memory before writeTable is called, so a failure while
    // reading leaves the stored table as it was.
    writeTable(conn(), DailyAnalysis(from, to));
}

void RebuildMonthlyAnalysis(int y1, int m1, int y2, int m2)
{
    writeTable(conn(), MonthlyAnalysis(y1, m1, y2, m2));
}

void ClearAnalysisTables()
{
    // One transaction covers both deletes, so a failure at the second does not leave just one
    // table emptied.
    db::inTransaction(conn(), [] {
        conn().exec("delete from [营业分析按日]");
        conn().exec("delete from [营业分析按月]");
    });
}

} // namespace statistics
