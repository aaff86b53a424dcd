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

#include <QComboBox>
#include <QPushButton>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using bench::conn;

constexpr int Goods = 20000;
constexpr int Customers = 1000;
constexpr int Employees = 20;
constexpr int LinesPerDocument = 3;
const QDate YearStart(2025, 1, 1);

void check(int rc, sqlite3* h)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    return st;
}

void text(sqlite3_stmt* st, int i, const QByteArray& v)
{
    sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}

void run(sqlite3* h, sqlite3_stmt* st)
{
    check(sqlite3_step(st), h);
    sqlite3_reset(st);
}

void makeShop(const QString& folder, int lines)
{
    bench::openShop(folder, bench::BenchKey);
    sqlite3* h = conn().handle();
    check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, "insert into [仓库] ([仓库名称]) values ('分仓库')", nullptr, nullptr, nullptr), h);
    // The fixture's two employees and 18 more, each handling every 20th document.
    check(sqlite3_exec(h, "delete from [员工信息]", nullptr, nullptr, nullptr), h);
    sqlite3_stmt* employee = prepare(h, "insert into [员工信息] ([员工姓名]) values (?1)");
    for (int e = 0; e < Employees; ++e) {
        text(employee, 1, QStringLiteral("业务员%1").arg(e).toUtf8());
        run(h, employee);
    }
    sqlite3_finalize(employee);
    sqlite3_stmt* goods = prepare(h, "insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量],[提成金额]) "
                                     "values (?1,?2,?3,50,0.5)");
    sqlite3_stmt* stock = prepare(h, "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values (?1,?2,0,25,?3)");
    for (int g = 0; g < Goods; ++g) {
        const QByteArray number = bench::goodsNumber(g).toUtf8();
        const double cost = 3.25 + g % 40;
        text(goods, 1, number);
        text(goods, 2, QStringLiteral("商品%1").arg(g).toUtf8());
        sqlite3_bind_double(goods, 3, cost);
        run(h, goods);
        for (const char* w : {"主仓库", "分仓库"}) {
            text(stock, 1, number);
            text(stock, 2, QByteArray(w));
            sqlite3_bind_double(stock, 3, cost);
            run(h, stock);
        }
    }
    sqlite3_stmt* header = prepare(h,
        "insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[业务类型],"
        "[经办人],[客户对象]) values (?1,?2,?3,?4,?5,?5,0,?6,?8,?7)");
    sqlite3_stmt* line = prepare(h,
        "insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[数量],[总金额]) values (?1,?2,?3,12.5,?4,?5)");
    const int documents = (lines + LinesPerDocument - 1) / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const bool purchase = d % 20 == 19, back = !purchase && d % 10 == 9;
        const int sign = back ? -1 : 1;
        const QByteArray number = QStringLiteral("%1%2").arg(purchase ? "CJ" : back ? "XT" : "XS").arg(d, 8, 10, QChar('0')).toUtf8();
        text(header, 1, number);
        text(header, 2, YearStart.addDays(int(qint64(d) * 365 / documents)).toString("yyyy-MM-dd").toUtf8());
        text(header, 3, QStringLiteral("客户%1").arg(d % Customers).toUtf8());
        text(header, 4, QByteArray(d % 2 ? "分仓库" : "主仓库"));
        sqlite3_bind_double(header, 5, sign * 12.5 * 2 * LinesPerDocument);
        text(header, 6, QByteArray(purchase ? "采购进货" : back ? "销售退货" : "商品销售"));
        sqlite3_bind_int(header, 7, purchase ? 1 : 2);
        text(header, 8, QStringLiteral("业务员%1").arg(d % Employees).toUtf8());
        run(h, header);
        for (int l = 0; l < LinesPerDocument; ++l) {
            const int g = (d * LinesPerDocument + l * 7919) % Goods;
            text(line, 1, number);
            text(line, 2, bench::goodsNumber(g).toUtf8());
            text(line, 3, QStringLiteral("商品%1").arg(g).toUtf8());
            sqlite3_bind_double(line, 4, sign * (1 + g % 3));
            sqlite3_bind_double(line, 5, sign * 12.5 * (1 + g % 3));
            run(h, line);
        }
    }
    for (sqlite3_stmt* st : {goods, stock, header, line}) sqlite3_finalize(st);
    check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, "analyze", nullptr, nullptr, nullptr), h);
}

// The floor: the range's lines of those kinds joined to their headers, summed bare.
struct BareSum {
    QString kinds;
    double operator()(sqlite3* h, const QString& from, const QString& to) const
    {
        double q = 0, a = 0;
        const QString sql = "select d.[数量],d.[总金额] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                            "where h.[开单日期]>=?1 and h.[开单日期]<=?2 and h.[业务类型] in (" + kinds + ")";
        return bench::timed([&] {
            bench::stepAll(h, sql, {from.toUtf8(), to.toUtf8()}, [&](sqlite3_stmt* st) {
                q += sqlite3_column_double(st, 0);
                a += sqlite3_column_double(st, 1);
            });
        });
    }
};

struct Range {
    const char* name;
    QDate from, to;
};

void pair(const bench::Columns& c, int rounds, const char* what, const std::function<void()>& figure,
          const std::function<double()>& floor, const char* target)
{
    std::vector<double> f, b;
    for (int r = 0; r < rounds; ++r) bench::pairedRound(r % 2 == 0, f, figure, b, floor);
    bench::printFigures(c, what, f, "bare joined line sum", b, target);
    std::fflush(stdout);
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
    const BareSum salesKinds{"'商品销售','销售退货'"};
    const Range ranges[] = {{"month", QDate(2025, 12, 1), QDate(2025, 12, 31)}, {"year", YearStart, QDate(2025, 12, 31)}};
    const auto day = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };

    ywyxstjForm = new TywyxstjForm();
    ywyxstjForm->prepare(QDate(2025, 12, 31));
    TywyxsmxPage* page = ywyxstjForm->SalesPage;

    for (const Range& r : ranges) {
        const QString from = day(r.from), to = day(r.to);
        const char* target = r.name[0] == 'm' ? "   (under 500 ms, at most 2)" : "   (at most 2)";
        char what[80];
        page->fromBox()->setDate(r.from);
        page->toBox()->setDate(r.to);
        for (int who : {0, 5}) {
            page->ComboBox1->setCurrentIndex(who);
            std::snprintf(what, sizeof what, "明细 查询, %s, %s", who ? "one salesman" : "all", r.name);
            pair(columns, run.rounds, what, [&] { page->queryButton()->click(); },
                 [&] { return salesKinds(h, from, to); }, target);
        }
        // The lists read to their end, as a print or the count reads them.
        db::Dataset* all = statistics::ADOQ_ywyxsmx();
        page->ComboBox1->setCurrentIndex(0);
        std::snprintf(what, sizeof what, "明细 查询 and every line read, %s", r.name);
        pair(columns, run.rounds, what, [&] {
            page->queryButton()->click();
            all->recordCount();
        }, [&] { return salesKinds(h, from, to); }, "");
        const int listed = all->recordCount();
        std::printf("%-*s %d lines listed, %.0f bytes a row\n", columns.what, "", listed,
                    listed ? double(all->memoryUsed()) / listed : 0.0);
        statistics::ADOQ_ywyxsdj()->recordCount();

        ywyxstjForm->DateEdit3->setDate(r.from);
        ywyxstjForm->DateEdit4->setDate(r.to);
        std::snprintf(what, sizeof what, "业绩 查询, every employee, %s", r.name);
        pair(columns, run.rounds, what, [&] { ywyxstjForm->BitBtn2->click(); },
             [&] { return salesKinds(h, from, to); }, target);
        std::printf("%-*s %d employees\n", columns.what, "", statistics::ADODS_ywyyj()->recordCount());
    }

    delete ywyxstjForm;
    ywyxstjForm = nullptr;
    bench::closeShop();
    return 0;
}
