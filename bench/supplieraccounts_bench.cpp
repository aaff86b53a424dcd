// The supplier accounts on a year of 100,000 receipts (300,000 lines) from
// 2,000 suppliers. A timed run; each figure alternates with its floor:
//
//   - rebuilding the account table for every supplier through its rule,
//     against the bare grouped statement stepped and its rows inserted with
//     one prepared statement in one BEGIN…COMMIT;
//   - the documents of a month as 查询 opens them, against the same
//     statement stepped bare;
//   - the supply tab's summary and flow of a month, against the same two
//     statements stepped bare;
//   - deleting a 30-line receipt through its rule, against a bare commit of
//     the same statements.
//
//   build/bench/supplieraccounts_bench [rounds]

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "purchasing/supplieraccounts.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;

constexpr int Suppliers = 2000;
// At three lines a receipt this makes 100,000 receipts, 50 for each of the 2,000 suppliers.
constexpr int YearLines = 300000;
constexpr int Goods = 2000;
constexpr bench::Columns Columns{36, 28};

// Padded to four digits, so 7 gives 供货商0007. Receipts refer to a supplier by this text, so goods
// receipts and supplier rows must both take it from here.
QString supplierName(int i) { return QStringLiteral("供货商%1").arg(i, 4, 10, QLatin1Char('0')); }

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[库存数量],[成本价]) values (:b,'婴儿奶瓶','盒',1000,12.5)",
                    {{"b", bench::goodsNumber(i)}});
    for (int i = 0; i < Suppliers; ++i)
        conn().exec("insert into [供货商] ([供货商名称],[我方应付金额]) values (:n,0)", {{"n", supplierName(i)}});
    // Receipts go round the suppliers in turn: receipt 2,000 is back at supplier 0.
    bench::addReceiptYear(YearLines, 3, Goods, 1, [](int r) { return supplierName(r % Suppliers); });
    // Receipts of 30 lines to delete, one a round.
    for (int r = 0; r < 200; ++r) {
        const QString number = QStringLiteral("CJ2601%1").arg(r, 6, 10, QLatin1Char('0'));
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
                    "[优惠金额],[退货],[业务类型],[单据说明],[客户对象]) values "
                    "(:n,'2026-01-05',:s,'主仓库',375,300,75,0,0,'采购进货','进货支付',1)",
                    {{"n", number}, {"s", supplierName(r)}});
        // Each receipt takes the next 30 goods and wraps at the end: receipt 66 has goods 1980 to
        // 1999, then 0 to 9.
        for (int l = 0; l < 30; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
                        "values (:n,:b,'婴儿奶瓶',12.5,1,1,12.5)",
                        {{"n", number}, {"b", bench::goodsNumber((r * 30 + l) % Goods)}});
        // The payment is a negative cash line; deleting the receipt therefore has to put 300 back
        // on the account, as bareDelete does.
        conn().exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额]) values "
                    "('2026-01-05',:n,'现金','采购进货',-300)", {{"n", number}});
    }
    tx.commit();
}

// Amounts are summed as whole ten-thousandths, 12.5 as 125000, so that no binary fractions pile up
// over the year. One document can count in several columns: a purchase with [客户对象]=1 is in both
// the first sum and the third. The dates must stay equal to the span main passes to
// RebuildSupplierAccounts, or the two sides do different work.
const char* const GroupedSql =
    "select [客户名称],"
    "coalesce(sum(case when [业务类型]='采购进货' then cast(round([应付金额]*10000) as integer) else 0 end),0),"
    "coalesce(sum(case when [业务类型]='采购退货' then cast(round([应付金额]*10000) as integer) else 0 end),0),"
    "coalesce(sum(case when [客户对象]=1 then cast(round([应付金额]*10000) as integer) else 0 end),0),"
    "coalesce(sum(case when [客户对象]=1 then cast(round([实付金额]*10000) as integer) else 0 end),0) "
    "from [单据汇总] where [开单日期]>='2025-01-01' and [开单日期]<='2025-12-31' "
    "and ([客户对象]=1 or [业务类型]='采购进货' or [业务类型]='采购退货') group by [客户名称]";

void bareRebuild(sqlite3* h)
{
    // The four integers hold the sums of GroupedSql in column order, still in ten-thousandths.
    struct Row { QByteArray name; qint64 p, r, y, x; };
    std::vector<Row> rows;
    sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "delete from [供货商帐务]", nullptr, nullptr, nullptr);
    bench::stepAll(h, GroupedSql, {}, [&](sqlite3_stmt* st) {
        // The name is copied into a QByteArray because SQLite's text pointer is valid only until
        // the statement steps again.
        rows.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), sqlite3_column_int64(st, 1),
                        sqlite3_column_int64(st, 2), sqlite3_column_int64(st, 3), sqlite3_column_int64(st, 4)});
    });
    sqlite3_stmt* ins = nullptr;
    // No column list, so the seven values must match the table's columns in number and order.
    sqlite3_prepare_v2(h, "insert into [供货商帐务] values (?1,?2,?3,?4,?5,?6,?7)", -1, &ins, nullptr);
    for (const Row& r : rows) {
        // SQLITE_STATIC makes SQLite use the bytes in place; that holds because rows is not
        // touched until the statement is finalized.
        sqlite3_bind_text(ins, 1, r.name.constData(), r.name.size(), SQLITE_STATIC);
        sqlite3_bind_double(ins, 2, r.p / 1e4);
        // The sign is turned for this column only, while the next adds the sum as it is. With p =
        // 3750000 and r = -750000 the three columns get 375, 75 and 300.
        sqlite3_bind_double(ins, 3, -r.r / 1e4);
        sqlite3_bind_double(ins, 4, (r.p + r.r) / 1e4);
        sqlite3_bind_double(ins, 5, r.y / 1e4);
        sqlite3_bind_double(ins, 6, r.x / 1e4);
        // Subtracted as integers before the division: 3750000 - 3000000 gives 75 exactly.
        sqlite3_bind_double(ins, 7, (r.y - r.x) / 1e4);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
}

// The writes of one deletion, values read beforehand, in one BEGIN…COMMIT.
void bareDelete(sqlite3* h, const QByteArray& number)
{
    sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt *goods = nullptr, *stock = nullptr;
    sqlite3_prepare_v2(h, "update [商品信息] set [库存数量]=[库存数量]-1 where [商品编号]=?1", -1, &goods, nullptr);
    sqlite3_prepare_v2(h, "update [商品库存] set [数量]=[数量]-1 where [商品编号]=?1 and [收货仓库]='主仓库'", -1, &stock, nullptr);
    // Thirty passes with a quantity of 1 each, matching the lines makeShop gives these receipts;
    // change both together.
    for (int l = 0; l < 30; ++l) {
        const QByteArray b = bench::goodsNumber(l).toUtf8();
        for (sqlite3_stmt* st : {goods, stock}) {
            sqlite3_bind_text(st, 1, b.constData(), b.size(), SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(goods);
    sqlite3_finalize(stock);
    for (const char* sql : {"delete from [单据明细] where [单据号]=?1", "delete from [现金银行明细] where [单据号]=?1",
                            "delete from [单据汇总] where [单据号]=?1"})
        bench::stepAll(h, sql, {number});
    // The 75 owed and 300 paid of makeShop's receipts, written as constants so that the floor
    // spends no time reading them.
    sqlite3_exec(h, "update [供货商] set [我方应付金额]=[我方应付金额]-75 where rowid=1", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "update [帐户信息] set [累计余额]=[累计余额]+300 where [现金及银行]='现金'", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d suppliers, %d receipt lines...\n", Suppliers, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    std::vector<double> rebuild, rebuildFloor;
    for (int round = 0; round < rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, rebuild,
            [&] { purchasing::RebuildSupplierAccounts(QDate(2025, 1, 1), QDate(2025, 12, 31), purchasing::AllSuppliers); },
            rebuildFloor, [&] { bareRebuild(h); });
    bench::printFigures(Columns, "rebuild the accounts (all suppliers)", rebuild, "bare grouped + inserts", rebuildFloor);

    std::vector<double> month, monthFloor;
    // Taken from the same function as the list's own statement, so the floor follows if that
    // statement changes.
    const QByteArray sql = purchasing::SupplierDocumentsSql(false).toUtf8();
    for (int round = 0; round < rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, month,
            [&] {
                db::Dataset* list = purchasing::SupplierDocuments();
                // Set inside the clock, as part of what 查询 costs. The list takes its dates by
                // name, the floor by position, so time1 has to be the statement's first parameter.
                list->setSql(purchasing::SupplierDocumentsSql(false));
                list->setParam("time1", "2025-03-01");
                list->setParam("time2", "2025-03-31");
                list->open();
            },
            monthFloor, [&] { bench::stepAll(h, sql.constData(), {"2025-03-01", "2025-03-31"}); });
    bench::printFigures(Columns, "documents of a month (查询)", month, "bare statement", monthFloor);

    std::vector<double> supply, supplyFloor;
    const QByteArray summarySql = purchasing::SupplySummary()->sql().toUtf8();
    const QByteArray linesSql = purchasing::SupplyLines()->sql().toUtf8();
    for (int round = 0; round < rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, supply,
            [&] {
                for (db::Dataset* list : {purchasing::SupplySummary(), purchasing::SupplyLines()}) {
                    list->setParam("time1", "2025-03-01");
                    list->setParam("time2", "2025-03-31");
                    // The new dates have to be set before this, as reopening is what runs the
                    // statement with them.
                    list->reopen();
                }
            },
            supplyFloor,
            [&] {
                bench::stepAll(h, summarySql.constData(), {"2025-03-01", "2025-03-31"});
                bench::stepAll(h, linesSql.constData(), {"2025-03-01", "2025-03-31"});
            });
    bench::printFigures(Columns, "supply tab of a month (查询)", supply, "bare statements", supplyFloor);

    std::vector<double> deletion, deletionFloor;
    // A receipt can be deleted only once, so each round uses up two: round 3 gives number 6 to the
    // rule and 7 to the floor. The second condition stops after 100 rounds, when makeShop's 200
    // receipts are gone, however many rounds were asked for.
    for (int round = 0; round < rounds && 2 * round + 1 < 200; ++round) {
        // Prefix and six-digit padding must be those of makeShop, or the deletions would find no
        // document.
        const QString a = QStringLiteral("CJ2601%1").arg(2 * round, 6, 10, QLatin1Char('0'));
        const QByteArray b = QStringLiteral("CJ2601%1").arg(2 * round + 1, 6, 10, QLatin1Char('0')).toUtf8();
        bench::pairedRound(
            round % 2 == 0, deletion, [&] { purchasing::DeleteSupplierDocument(a); }, deletionFloor,
            [&] { bareDelete(h, b); });
    }
    bench::printFigures(Columns, "delete a 30-line receipt", deletion, "bare BEGIN..COMMIT", deletionFloor);
    return 0;
}
