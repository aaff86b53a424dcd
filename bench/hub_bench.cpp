// The supplier hub and the salesman hub on a shop of 100,000 document
// headers, 2,000 of them of one supplier and 2,000 handled by one salesman.
// A timed run; each figure takes turns with its floor:
//
//   - loading a supplier into the shown hub (documents, sums, the supplier,
//     its remark, contact records and contracts, the grids drawn), against a
//     bare sqlite3 step loop over the same queries;
//   - loading a salesman into the shown hub (documents, the sums of both
//     sides, remark and diary, the grids drawn), against the bare loop over
//     its queries;
//   - both again from a cold page cache (the connection's cache emptied
//     before each timed part, figure and floor alike), as the first load
//     after other work finds it;
//   - for comparison, the salesman's load once more with the index on
//     [单据汇总].[经办人] dropped, beside the same floor.
//
// Times are the thread's CPU time, so that other work on the machine weighs
// on neither side.
//
//   build/bench/hub_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/gysglform.h"
#include "basedata/ywyglform.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"


#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Headers = 100000;
constexpr int OfOne = 2000;
const QString Supplier = QStringLiteral("贝亲");
const QString Salesman = QStringLiteral("张三");

using bench::conn;

constexpr bench::Columns Columns{40, 16, 8, 2};

void makeShop(const QString& folder)
{
    bench::openShop(folder, "benchpass123");
    db::Transaction tx(conn());
    for (int i = 0; i < 200; ++i) {
        conn().exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址],[我方应付金额],[备注信息]) "
                    "values (:n,'王经理','0512-1','昆山',1234.5,'月结')",
                    {{"n", i == 0 ? Supplier : QStringLiteral("供货商%1").arg(i)}});
        conn().exec("insert into [员工信息] ([员工姓名],[所任职务],[备注信息]) values (:n,'采购','')",
                    {{"n", i == 0 ? Salesman : QStringLiteral("员工%1").arg(i)}});
    }
    // Every 50th header is the supplier's and every 50th (shifted) the salesman's.
    for (int i = 0; i < Headers; ++i) {
        const bool supplierSide = i % 3 != 2;
        const QString party = i % 50 == 0 ? Supplier
                              : supplierSide ? QStringLiteral("供货商%1").arg(1 + i % 199)
                                             : QStringLiteral("顾客%1").arg(i % 997);
        const QString handler = i % 50 == 7 ? Salesman : QStringLiteral("员工%1").arg(1 + i % 199);
        const QDate day = QDate(2024, 1, 1).addDays(i % 700);
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[经办人],"
                    "[业务类型],[单据类型],[客户对象]) values (:d,:k,:c,'主仓库',375.25,300,:j,'采购进货','进货单',:o)",
                    {{"d", QStringLiteral("%1%2%3").arg(supplierSide ? "CJ" : "XS", day.toString("yyMMdd")).arg(i / 700 + 1, 4, 10, QChar('0'))},
                     {"k", day}, {"c", party}, {"j", handler}, {"o", i % 50 == 0 ? 1 : supplierSide ? 1 : 2}});
    }
    for (int i = 0; i < 40; ++i) {
        conn().exec("insert into [供货商联系记录] ([供货商名称],[联系时间],[联系内容],[经办人]) values (:n,'2024-05-01','谈价','张三')",
                    {{"n", Supplier}});
        conn().exec("insert into [供货商合同] ([签订时间],[合同名称],[经办人],[供货商名称],[合同内容]) "
                    "values ('2024-05-01','年度合同','张三',:n,'条款')",
                    {{"n", Supplier}});
        conn().exec("insert into [员工日志] ([员工姓名],[日期],[内容]) values (:n,'2024-05-01','拜访')", {{"n", Salesman}});
    }
    tx.commit();
}

// The queries a load runs, stepped bare with every column read.
double bareLoop(sqlite3* h, const std::vector<std::pair<const char*, QString>>& queries)
{
    return bench::timed(
        [&] {
            for (const auto& [sql, key] : queries) bench::stepAll(h, sql, {key.toUtf8()});
        },
        bench::cpuMs);
}

const std::vector<std::pair<const char*, QString>> SupplierQueries = {
    {"select [单据号],[仓库名称],[应付金额],[实付金额],[经办人],[单据类型] from [单据汇总] "
     "where [客户名称]=?1 and [客户对象]=1 order by [单据号]", Supplier},
    {"select sum([应付金额]),sum([实付金额]) from [单据汇总] where [客户名称]=?1 and [客户对象]=1", Supplier},
    {"select * from [供货商] where [供货商名称]=?1", Supplier},
    {"select [编号],[联系时间],[联系内容],[经办人] from [供货商联系记录] where [供货商名称]=?1 order by [编号]", Supplier},
    {"select [编号],[签订时间],[合同名称],[经办人] from [供货商合同] where [供货商名称]=?1 order by [签订时间] DESC,[编号] DESC",
     Supplier},
};

const std::vector<std::pair<const char*, QString>> SalesmanQueries = {
    {"select [单据号],[客户名称],[仓库名称],[应付金额],[实付金额],[业务类型] from [单据汇总] where [经办人]=?1 "
     "order by [单据号]", Salesman},
    {"select sum([应付金额]),sum([实付金额]) from [单据汇总] where [经办人]=?1 and [客户对象]=1", Salesman},
    {"select sum([应付金额]),sum([实付金额]) from [单据汇总] where [经办人]=?1 and [客户对象]=2", Salesman},
    {"select [备注信息] from [员工信息] where [员工姓名]=?1", Salesman},
    {"select [编号],[日期],[内容] from [员工日志] where [员工姓名]=?1 order by [编号]", Salesman},
};

// The median of the rounds, and the first round on its own: a first load counts as much as a warm one.
void printLoad(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor)
{
    char first[80];
    std::snprintf(first, sizeof first, "   (first: %.2f ms against %.2f ms)", figure.empty() ? 0 : figure.front(),
                  floor.empty() ? 0 : floor.front());
    bench::printFigures(Columns, what, figure, floorName, floor, first);
}

// The hub told of a name as its picker tells it, then drawn.
template <typename Load>
double timedLoad(Load&& load)
{
    return bench::timed(
        [&] {
            load();
            QCoreApplication::processEvents();
        },
        bench::cpuMs);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    const int rounds = run.rounds;
    std::printf("making the shop: %d document headers, %d of one supplier and of one salesman...\n", Headers, OfOne);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();
    std::printf("the supplier's documents: %d, the salesman's: %d\n",
                conn().scalar("select count(*) from [单据汇总] where [客户名称]=:n and [客户对象]=1", {{"n", Supplier}}).toInt(),
                conn().scalar("select count(*) from [单据汇总] where [经办人]=:n", {{"n", Salesman}}).toInt());

    gysglForm = new TgysglForm();
    ywyglForm = new TywyglForm();
    gysglForm->prepare();
    gysglForm->show();
    ywyglForm->prepare();
    ywyglForm->show();
    QCoreApplication::processEvents();

    const basedata::PickedSalesman salesman{Salesman, QStringLiteral("采购"), QString(), QString()};
    bool cold = false;
    // Each timed part starts from an empty page cache when measuring cold.
    auto prepared = [&] {
        if (cold) sqlite3_db_release_memory(h);
    };
    auto measure = [&](std::vector<double>& supplierFigure, std::vector<double>& supplierFloor,
                       std::vector<double>& salesmanFigure, std::vector<double>& salesmanFloor, bool supplierToo) {
        for (int round = 0; round < rounds; ++round) {
            // Turn about: the figure first in even rounds, the floor first in odd ones.
            const bool figureFirst = round % 2 == 0;
            for (int pass = 0; pass < 2; ++pass) {
                if ((pass == 0) == figureFirst) {
                    if (supplierToo) {
                        prepared();
                        supplierFigure.push_back(timedLoad([&] { gysglForm->showSupplier(Supplier); }));
                    }
                    prepared();
                    salesmanFigure.push_back(timedLoad([&] { ywyglForm->showSalesman(salesman); }));
                } else {
                    if (supplierToo) {
                        prepared();
                        supplierFloor.push_back(bareLoop(h, SupplierQueries));
                    }
                    prepared();
                    salesmanFloor.push_back(bareLoop(h, SalesmanQueries));
                }
            }
        }
    };

    std::vector<double> supplier, supplierFloor, salesmanLoad, salesmanFloor;
    measure(supplier, supplierFloor, salesmanLoad, salesmanFloor, true);
    printLoad("load a supplier into the hub (2,000 docs)", supplier, "bare step loop", supplierFloor);
    printLoad("load a salesman into the hub (2,000 docs)", salesmanLoad, "bare step loop", salesmanFloor);

    cold = true;
    std::vector<double> coldSupplier, coldSupplierFloor, coldSalesman, coldSalesmanFloor;
    measure(coldSupplier, coldSupplierFloor, coldSalesman, coldSalesmanFloor, true);
    printLoad("  the supplier, cold page cache", coldSupplier, "bare, cold", coldSupplierFloor);
    printLoad("  the salesman, cold page cache", coldSalesman, "bare, cold", coldSalesmanFloor);
    cold = false;

    conn().exec("drop index [ix_单据汇总_经办人]");
    std::vector<double> none, noSupplierFloor, noIndex, noIndexFloor;
    measure(none, noSupplierFloor, noIndex, noIndexFloor, false);
    printLoad("  the same without the handler index", noIndex, "bare step loop", noIndexFloor);

    delete ywyglForm;
    ywyglForm = nullptr;
    delete gysglForm;
    gysglForm = nullptr;
    bench::closeShop();
    return 0;
}
