// The current-stock query's lists on 20,000 goods in 40 categories with a
// row each in 主仓库 and 分仓库 (40,000 stock rows) beside a year of sales
// (100,000 lines). A timed run; each figure alternates with its floor:
//
//   - the first open of the all-warehouse list, as the query's opening reads
//     it, against its select stepped bare to the end in sqlite3;
//   - the first open of one warehouse's list, as choosing the warehouse
//     reads it, against its select stepped bare with the same warehouse;
//   - a filter change (a name typed, then 查询) and a category choice on the
//     open all-warehouse list: one scan each, against nothing but its target.
//
//   build/bench/stockquery_bench [rounds]

#include "inventory/datasets.h"
#include "inventory/stockquery.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <cstdio>
#include <vector>

namespace {

using bench::conn;

constexpr int Goods = bench::SalesShop::Goods;
constexpr int Categories = 40;
constexpr bench::Columns Columns{44, 22};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    std::printf("making the shop: %d goods in %d categories, %d stock rows, %d sale lines...\n", Goods, Categories,
                2 * Goods, bench::SalesShop::YearLines);
    std::fflush(stdout);
    bench::makeSalesShop(run.folder(), 0);
    {
        db::Transaction tx(conn());
        conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
        conn().exec("insert into [商品库存] select [商品编号],'分仓库',0,[编号] % 5,12.5 from [商品信息]");
        conn().exec("update [商品信息] set [类别编号]=1+[编号] % :n,[成本价]=12.345", {{"n", Categories}});
        tx.commit();
    }
    sqlite3* h = conn().handle();

    db::Dataset* all = inventory::ADODS_kcbdtj();
    db::Dataset* one = inventory::ADOQ_kcbdtjX();
    const QByteArray allSql = all->sql().toUtf8(), oneSql = one->sql().toUtf8();
    const QByteArray warehouse = QStringLiteral("分仓库").toUtf8();

    std::vector<double> allOpen, allFloor, oneOpen, oneFloor;
    int allRows = 0, oneRows = 0;
    for (int round = 0; round < run.rounds; ++round) {
        const bool figureFirst = round % 2 == 0;
        bench::pairedRound(
            figureFirst, allOpen, [&] { allRows = inventory::OpenAllWarehouseStock()->recordCount(); }, allFloor,
            [&] { bench::stepAll(h, allSql.constData()); });
        bench::pairedRound(
            figureFirst, oneOpen, [&] { oneRows = inventory::ShowStockList(QStringLiteral("分仓库"), {})->recordCount(); },
            oneFloor, [&] { bench::stepAll(h, oneSql.constData(), {warehouse}); });
        // Each round's opens are first opens: the lists closed, their memory given back.
        all->close();
        one->close();
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d rows)", allRows);
    bench::printFigures(Columns, "first open, all warehouses", allOpen, "its select, bare", allFloor, tail);
    std::snprintf(tail, sizeof tail, "   (%d rows)", oneRows);
    bench::printFigures(Columns, "first open, one warehouse", oneOpen, "its select, bare", oneFloor, tail);
    inventory::OpenAllWarehouseStock();
    std::printf("first round: all warehouses %.3f ms, one warehouse %.3f ms; the open all-warehouse list holds %zu bytes\n",
                allOpen.front(), oneOpen.front(), all->memoryUsed());
    std::printf("target: at most 1.3x its floor\n");

    // The filter built anew on the open list, as 查询 and the category pop-up do.
    std::vector<double> named, category;
    int namedRows = 0, categoryRows = 0;
    for (int round = 0; round < run.rounds; ++round) {
        named.push_back(bench::timed([&] {
            namedRows = inventory::ShowStockList({}, {-1, QStringLiteral("奶瓶12"), {}, true})->recordCount();
        }));
        category.push_back(bench::timed([&] {
            categoryRows = inventory::ShowStockList({}, {qint32(1 + round % Categories), {}, {}, false})->recordCount();
        }));
    }
    std::printf("%-*s %9.3f ms   (%d rows)\n", Columns.what, "filter change: a name, stock not zero",
                bench::median(named), namedRows);
    std::printf("%-*s %9.3f ms   (%d rows)\n", Columns.what, "category choice", bench::median(category),
                categoryRows);
    std::printf("target: under 50 ms\n");

    all->close();
    one->close();
    bench::closeShop();
    return 0;
}
