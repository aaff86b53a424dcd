// The salesman sales statistics on a year of sales: 1,000,000 lines in
// 333,334 documents over 20,000 goods, entered day by day, 20 employees
// handling them in turn (every tenth document a customer return, every
// twentieth a purchase receipt). A timed run printing, each beside the bare SQL aggregate over
// the same rows (the range's sales and return lines joined to their headers
// and summed in a bare sqlite3 loop), the two taking turns:
//
//   - 业务员销售明细 查询 (documents, summary, goods lines and all lines) for
//     all salesmen and for one, over the last month and over the year; the
//     document and line lists read their first rows, the rest as the grid
//     scrolls: so also 查询 with every line read;
//   - 业务业绩统计 查询 ([业务员业绩] rebuilt, its grid, customers and chart);
//
// the month's figures under 500 ms, each at most 2× its floor; and the heap
// per row of the all-lines list.
//
//   build/bench/salesmanstats_bench [rounds] [lines]

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "statistics/datasets.h"
#include "statistics/ywyxsmxpage.h"
#include "statistics/ywyxstjform.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "support/yearshop.h"

#include <QComboBox>
#include <QPushButton>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using bench::bindText;
using bench::checkSqlite;
using bench::conn;
using bench::pairWithLineSum;
using bench::prepareSqlite;
using bench::stepOnce;

constexpr int Goods = 20000;
constexpr int Customers = 1000;
constexpr int Employees = 20;
constexpr int LinesPerDocument = 3;
const QDate YearStart(2025, 1, 1);

void makeShop(const QString& folder, int lines)
{
    bench::openShop(folder, bench::BenchKey);
    sqlite3* h = conn().handle();
    checkSqlite(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    checkSqlite(sqlite3_exec(h, "insert into [仓库] ([仓库名称]) values ('分仓库')", nullptr, nullptr, nullptr), h);
    // The employees, each handling every 20th document.
    sqlite3_stmt* employee = prepareSqlite(h, "insert into [员工信息] ([员工姓名]) values (?1)");
    for (int e = 0; e < Employees; ++e) {
        bindText(employee, 1, QStringLiteral("业务员%1").arg(e).toUtf8());
        stepOnce(h, employee);
    }
    sqlite3_finalize(employee);
    sqlite3_stmt* goods = prepareSqlite(h, "insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量],[提成金额]) "
                                     "values (?1,?2,?3,50,0.5)");
    sqlite3_stmt* stock = prepareSqlite(h, "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values (?1,?2,0,25,?3)");
    for (int g = 0; g < Goods; ++g) {
        const QByteArray number = bench::goodsNumber(g).toUtf8();
        const double cost = 3.25 + g % 40;
        bindText(goods, 1, number);
        bindText(goods, 2, QStringLiteral("商品%1").arg(g).toUtf8());
        sqlite3_bind_double(goods, 3, cost);
        stepOnce(h, goods);
        for (const char* w : {"主仓库", "分仓库"}) {
            bindText(stock, 1, number);
            bindText(stock, 2, QByteArray(w));
            sqlite3_bind_double(stock, 3, cost);
            stepOnce(h, stock);
        }
    }
    sqlite3_stmt* header = prepareSqlite(h,
        "insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[业务类型],"
        "[经办人],[客户对象]) values (?1,?2,?3,?4,?5,?5,0,?6,?8,?7)");
    sqlite3_stmt* line = prepareSqlite(h,
        "insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[数量],[总金额]) values (?1,?2,?3,12.5,?4,?5)");
    const int documents = (lines + LinesPerDocument - 1) / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const bool purchase = d % 20 == 19, back = !purchase && d % 10 == 9;
        const int sign = back ? -1 : 1;
        const QByteArray number = QStringLiteral("%1%2").arg(purchase ? "CJ" : back ? "XT" : "XS").arg(d, 8, 10, QChar('0')).toUtf8();
        bindText(header, 1, number);
        bindText(header, 2, YearStart.addDays(int(qint64(d) * 365 / documents)).toString("yyyy-MM-dd").toUtf8());
        bindText(header, 3, QStringLiteral("客户%1").arg(d % Customers).toUtf8());
        bindText(header, 4, QByteArray(d % 2 ? "分仓库" : "主仓库"));
        sqlite3_bind_double(header, 5, sign * 12.5 * 2 * LinesPerDocument);
        bindText(header, 6, QByteArray(purchase ? "采购进货" : back ? "销售退货" : "商品销售"));
        sqlite3_bind_int(header, 7, purchase ? 1 : 2);
        bindText(header, 8, QStringLiteral("业务员%1").arg(d % Employees).toUtf8());
        stepOnce(h, header);
        for (int l = 0; l < LinesPerDocument; ++l) {
            const int g = (d * LinesPerDocument + l * 7919) % Goods;
            bindText(line, 1, number);
            bindText(line, 2, bench::goodsNumber(g).toUtf8());
            bindText(line, 3, QStringLiteral("商品%1").arg(g).toUtf8());
            sqlite3_bind_double(line, 4, sign * (1 + g % 3));
            sqlite3_bind_double(line, 5, sign * 12.5 * (1 + g % 3));
            stepOnce(h, line);
        }
    }
    for (sqlite3_stmt* st : {goods, stock, header, line}) sqlite3_finalize(st);
    checkSqlite(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    checkSqlite(sqlite3_exec(h, "analyze", nullptr, nullptr, nullptr), h);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 5);
    const int lines = argc > 2 ? std::max(3000, atoi(argv[2])) : 1000000;
    std::printf("making the shop: %d goods, %d employees, %d lines in %d documents...\n", Goods, Employees, lines,
                (lines + LinesPerDocument - 1) / LinesPerDocument);
    std::fflush(stdout);
    const double made = bench::timed([&] { makeShop(run.folder(), lines); });
    std::printf("made in %.1f s\n", made / 1000);
    sqlite3* h = conn().handle();
    const bench::Columns columns{44, 22};
    const bench::BareLineSum salesKinds{"'商品销售','销售退货'"};
    const bench::Range ranges[] = {{"month", QDate(2025, 12, 1), QDate(2025, 12, 31)}, {"year", YearStart, QDate(2025, 12, 31)}};
    const auto day = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };

    ywyxstjForm = new TywyxstjForm();
    ywyxstjForm->prepare(QDate(2025, 12, 31));
    TywyxsmxPage* page = ywyxstjForm->SalesPage;

    for (const bench::Range& r : ranges) {
        const QString from = day(r.from), to = day(r.to);
        const char* target = r.name[0] == 'm' ? "   (under 500 ms, at most 2)" : "   (at most 2)";
        char what[80];
        page->fromBox()->setDate(r.from);
        page->toBox()->setDate(r.to);
        for (int who : {0, 5}) {
            page->ComboBox1->setCurrentIndex(who);
            std::snprintf(what, sizeof what, "明细 查询, %s, %s", who ? "one salesman" : "all", r.name);
            pairWithLineSum(columns, run.rounds, what, [&] { page->queryButton()->click(); },
                 [&] { return salesKinds(h, from, to); }, target);
        }
        // The lists read to their end, as a print or the count reads them.
        db::Dataset* all = statistics::ADOQ_ywyxsmx();
        page->ComboBox1->setCurrentIndex(0);
        std::snprintf(what, sizeof what, "明细 查询 and every line read, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] {
            page->queryButton()->click();
            all->recordCount();
        }, [&] { return salesKinds(h, from, to); }, "");
        const int listed = all->recordCount();
        std::printf("%-*s %d lines listed, %.0f bytes a row\n", columns.what, "", listed,
                    listed ? double(all->memoryUsed()) / listed : 0.0);
        // The documents read to their end here, not by the rebuild's first write inside 业绩's timing.
        statistics::ADOQ_ywyxsdj()->recordCount();

        ywyxstjForm->DateEdit3->setDate(r.from);
        ywyxstjForm->DateEdit4->setDate(r.to);
        std::snprintf(what, sizeof what, "业绩 查询, every employee, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { ywyxstjForm->BitBtn2->click(); },
             [&] { return salesKinds(h, from, to); }, target);
        std::printf("%-*s %d employees\n", columns.what, "", statistics::ADODS_ywyyj()->recordCount());
    }

    delete ywyxstjForm;
    ywyxstjForm = nullptr;
    bench::closeShop();
    return 0;
}
