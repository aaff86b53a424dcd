// The statements on the statistics shop: a year of sales of 1,000,000 lines
// over 20,000 goods (every tenth document a customer return), 10,000
// expense and income entries and 50 accounts. A timed run printing:
//
//   - the operating statement over the last month;
//   - the statement over the whole year, taking turns with the bare sum of
//     the same lines joined to their headers and goods, with the ratio;
//   - the balance sheet;
//   - an expense saved with the summary rebuilt over the 10,000 entries.
//
//   build/bench/finance_statements_bench [rounds]

#include "app/vekoraldmform.h"
#include "finance/incomeexpense.h"
#include "finance/statements.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QDate>

#include <cstdio>
#include <vector>

namespace {

constexpr int Goods = 20000;
constexpr int Lines = 1000000;
// With 1,000,000 lines this gives 50,000 documents. The division is a whole-number one, so Lines
// should stay a multiple of it or the remainder is not made.
constexpr int LinesPerDocument = 20;
constexpr int Entries = 10000;
constexpr int Accounts = 50;

using bench::conn;

// Year first and zero-padded, so that comparing two of these texts gives the same answer as
// comparing the dates; the range conditions on [开单日期] rely on it.
QString day(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

void makeShop(const QString& folder, const QDate& today)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // Starts at 1, making 银行1 to 银行49. The fiftieth account is 现金, which the entries below use
    // where their number is a multiple of 50.
    for (int i = 1; i < Accounts; ++i)
        conn().exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values (:n,:b,'')",
                    {{"n", QStringLiteral("银行%1").arg(i)}, {"b", 1000.5 * i}});
    for (int i = 0; i < 20; ++i)
        conn().exec("insert into [费用项目] ([类型名称],[附加说明]) values (:n,'')", {{"n", QStringLiteral("费用%1").arg(i)}});
    for (int i = 0; i < 10; ++i)
        conn().exec("insert into [收入项目] ([类型名称],[附加说明]) values (:n,'')", {{"n", QStringLiteral("收入%1").arg(i)}});
    for (int g = 0; g < Goods; ++g)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量],[销售总数],[销售总额]) "
                    "values (:k,:n,:c,50,0,0)",
                    {{"k", bench::goodsNumber(g)}, {"n", QStringLiteral("商品%1").arg(g)}, {"c", 3.25 + g % 40}});
    const int documents = Lines / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const bool back = d % 10 == 9;
        // A return carries the minus sign on its header amount and on each line's quantity, so
        // plain sums take returns off the sales without looking at the document type.
        const int sign = back ? -1 : 1;
        const QString number = QStringLiteral("XS%1").arg(d, 7, 10, QChar('0'));
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型],[应付金额],[经办人],[备注]) values (:n,:d,:k,:a,'张三','')",
                    {{"n", number}, {"d", day(today.addDays(-(d % 365)))},
                     {"k", back ? QStringLiteral("销售退货") : QStringLiteral("商品销售")}, {"a", sign * 250.0}});
        // Documents take goods in consecutive runs of 20 and wrap after 1,000 documents: document
        // 1,003 starts at 20,060 % 20,000 and so holds goods 60 to 79. Each of the goods ends up
        // on 50 lines.
        for (int l = 0; l < LinesPerDocument; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[数量]) values (:n,:g,:q)",
                        {{"n", number}, {"g", bench::goodsNumber((d * LinesPerDocument + l) % Goods)}, {"q", sign * 1.0}});
    }
    conn().exec("update [商品信息] set [销售总数]=(select coalesce(sum([数量]),0) from [单据明细] d where d.[商品编号]=[商品信息].[商品编号]),"
                "[销售总额]=[销售总数]*12.5");
    for (int e = 0; e < Entries; ++e) {
        // Two entries in three are expenses, stored negative. Entry 7 is -35.5 under 费用7 from 银行7;
        // entry 9 is +35.5 under 收入9 into 银行9.
        const bool expense = e % 3 != 0;
        // No columns are named, so the eight values go in by the table's own column order and
        // count; a change to that table has to be followed here.
        conn().exec("insert into [费用收入] values (:d,:x,:t,:a,'张三','超级用户',:k,'')",
                    {{"d", day(today.addDays(-(e % 365)))},
                     {"x", expense ? QStringLiteral("费用%1").arg(e % 20) : QStringLiteral("收入%1").arg(e % 10)},
                     {"t", expense ? QStringLiteral("费用") : QStringLiteral("收入")}, {"a", (expense ? -1 : 1) * 35.5},
                     {"k", e % Accounts == 0 ? QStringLiteral("现金") : QStringLiteral("银行%1").arg(e % Accounts)}});
    }
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 5);
    const QDate today = QDate::currentDate();
    // The same date is used for filling the shop and for the ranges below, so a run that passes
    // midnight still measures the lines it made.
    makeShop(run.folder(), today);
    // Both ends are included. The oldest documents and entries lie 364 days back, so yearAgo takes
    // in the whole shop, while the month spans 31 days.
    const QString month = day(today.addDays(-30)), yearAgo = day(today.addDays(-365)), to = day(today);
    const bench::Columns columns{36, 24};

    std::vector<double> monthly, yearly, bare, sheet, entry;
    for (int r = 0; r < run.rounds; ++r) {
        monthly.push_back(bench::timed([&] { finance::BuildOperatingStatement(month, to); }));
        yearly.push_back(bench::timed([&] { finance::BuildOperatingStatement(yearAgo, to); }));
        // The least work that yields the cost of the goods sold: the header is joined for type and
        // date, the goods for the cost price. Both seeded document types pass the condition, so
        // all the lines are summed. The result is dropped; only the time counts.
        bare.push_back(bench::timed([&] {
            db::sumMoney(conn(),
                         "[单据汇总] s join [单据明细] d on d.[单据号]=s.[单据号] join [商品信息] g on g.[商品编号]=d.[商品编号]",
                         QStringList{"d.[数量]*g.[成本价]"},
                         "s.[业务类型] in ('商品销售','销售退货') and s.[开单日期]>=:time1 and s.[开单日期]<=:time2",
                         {{"time1", yearAgo}, {"time2", to}});
        }));
        sheet.push_back(bench::timed([&] { finance::BuildBalanceSheet(); }));
        // This step writes: each round leaves one more expense behind, so the first rebuild covers
        // 10,001 entries and the fifth 10,005. Saving and rebuilding are timed as one figure,
        // since the second has to take in what the first added.
        entry.push_back(bench::timed([&] {
            finance::PostEntry(finance::EntryKind::Expense,
                               {today, QStringLiteral("费用1"), Money::fromInt(10), QStringLiteral("张三"),
                                QStringLiteral("现金"), QString(), QStringLiteral("超级用户")});
            finance::RebuildIncomeExpenseSummary(yearAgo, to);
        }));
    }
    // Figures without a floor are printed directly as a median. The * takes its width from
    // columns.what, which keeps them in line with the row from printFigures.
    std::printf("%-*s %9.3f ms   (under 500 ms)\n", columns.what, "statement over the month", bench::median(monthly));
    bench::printFigures(columns, "statement over the year", yearly, "bare joined line sum", bare,
                        "   (at most 2)");
    std::printf("%-*s %9.3f ms   (under 50 ms)\n", columns.what, "balance sheet", bench::median(sheet));
    std::printf("%-*s %9.3f ms   (under 100 ms)\n", columns.what, "entry saved, summary rebuilt", bench::median(entry));
    bench::closeShop();
    return 0;
}
