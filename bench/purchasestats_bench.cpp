// The purchase statistics on the statistics shop's year: 1,000,000 lines in
// 333,334 documents over 20,000 goods, entered day by day, 20 salesmen; every twentieth document
// a purchase (one in five of those a purchase return), the rest sales. A
// timed run printing, each beside the bare SQL aggregate over the same rows
// (the purchase lines of the range joined to their headers and summed in a
// bare sqlite3 loop), the two taking turns:
//
//   - 业务员采购统计 统计 (documents, all lines and the summary per goods and
//     supplier), all salesmen and one, over the last month and the year; the
//     document and line lists read their first rows, the rest as the grid
//     scrolls: so also 统计 with every row read;
//   - 商品采购统计 统计 (all lines), without and with a goods text;
//
// the month's figures under 500 ms, each at most 2× its floor; then the heap
// per row of the all-lines list open over the year.
//
//   build/bench/purchasestats_bench [rounds] [lines]

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "statistics/datasets.h"
#include "statistics/spcgtjform.h"
#include "statistics/ywycgtjform.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::conn;

constexpr int Goods = 20000;
constexpr int Suppliers = 50;
constexpr int Salesmen = 20;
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

QByteArray salesman(int i)
{
    return QStringLiteral("业务员%1").arg(i, 2, 10, QChar('0')).toUtf8();
}

void makeShop(const QString& folder, int lines)
{
    bench::openShop(folder, bench::BenchKey);
    sqlite3* h = conn().handle();
    check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, "insert into [仓库] ([仓库名称]) values ('分仓库')", nullptr, nullptr, nullptr), h);
    sqlite3_stmt* employee = prepare(h, "insert into [员工信息] ([员工姓名]) values (?1)");
    for (int e = 0; e < Salesmen; ++e) {
        text(employee, 1, salesman(e));
        run(h, employee);
    }
    sqlite3_stmt* goods = prepare(h, "insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量]) values (?1,?2,?3,50)");
    for (int g = 0; g < Goods; ++g) {
        text(goods, 1, bench::goodsNumber(g).toUtf8());
        text(goods, 2, QStringLiteral("商品%1").arg(g).toUtf8());
        sqlite3_bind_double(goods, 3, 3.25 + g % 40);
        run(h, goods);
    }
    sqlite3_stmt* header = prepare(h,
        "insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[业务类型],"
        "[经办人],[操作员],[客户对象]) values (?1,?2,?3,?4,?5,?5,0,?6,?7,'超级用户',?8)");
    sqlite3_stmt* line = prepare(h,
        "insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额]) "
        "values (?1,?2,?3,'个',12.5,?4,?5)");
    const int documents = (lines + LinesPerDocument - 1) / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const bool purchase = d % 20 == 19, back = purchase ? d % 100 == 99 : d % 10 == 9;
        const int sign = back ? -1 : 1;
        const char* prefix = purchase ? (back ? "CT" : "CJ") : (back ? "XT" : "XS");
        const QByteArray number = QStringLiteral("%1%2").arg(prefix).arg(d, 8, 10, QChar('0')).toUtf8();
        text(header, 1, number);
        text(header, 2, YearStart.addDays(int(qint64(d) * 365 / documents)).toString("yyyy-MM-dd").toUtf8());
        text(header, 3, purchase ? QStringLiteral("供货商%1").arg(d % Suppliers).toUtf8()
                                 : QStringLiteral("客户%1").arg(d % 1000).toUtf8());
        text(header, 4, QByteArray(d % 2 ? "分仓库" : "主仓库"));
        sqlite3_bind_double(header, 5, sign * 12.5 * 2 * LinesPerDocument);
        text(header, 6, QByteArray(purchase ? (back ? "采购退货" : "采购进货") : (back ? "销售退货" : "商品销售")));
        text(header, 7, salesman((d / 20) % Salesmen));   // purchases spread over every salesman
        sqlite3_bind_int(header, 8, purchase ? 1 : 2);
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
    for (sqlite3_stmt* st : {employee, goods, header, line}) sqlite3_finalize(st);
    check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, "analyze", nullptr, nullptr, nullptr), h);
}

// The floor: the range's purchase lines joined to their headers, summed bare.
double bareSum(sqlite3* h, const QString& from, const QString& to)
{
    double q = 0, a = 0;
    const QString sql = "select d.[数量],d.[总金额] from [单据汇总] h join [单据明细] d on d.[单据号]=h.[单据号] "
                        "where h.[开单日期]>=?1 and h.[开单日期]<=?2 and h.[业务类型] in ('采购进货','采购退货')";
    return bench::timed([&] {
        bench::stepAll(h, sql, {from.toUtf8(), to.toUtf8()}, [&](sqlite3_stmt* st) {
            q += sqlite3_column_double(st, 0);
            a += sqlite3_column_double(st, 1);
        });
    });
}

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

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
    std::printf("making the shop: %d goods, %d lines in %d documents...\n", Goods, lines,
                (lines + LinesPerDocument - 1) / LinesPerDocument);
    std::fflush(stdout);
    const double made = bench::timed([&] { makeShop(run.folder(), lines); });
    std::printf("made in %.1f s\n", made / 1000);
    sqlite3* h = conn().handle();
    const bench::Columns columns{44, 22};
    const Range ranges[] = {{"month", QDate(2025, 12, 1), QDate(2025, 12, 31)}, {"year", YearStart, QDate(2025, 12, 31)}};
    const auto day = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };

    ywycgtjForm = new TywycgtjForm();
    spcgtjForm = new TspcgtjForm();
    ywycgtjForm->prepare(QDate(2025, 12, 31));
    spcgtjForm->prepare(QDate(2025, 12, 31));

    for (const Range& r : ranges) {
        const QString from = day(r.from), to = day(r.to);
        const auto floor = [&] { return bareSum(h, from, to); };
        const char* target = r.name[0] == 'm' ? "   (under 500 ms, at most 2)" : "   (at most 2)";
        char what[80];
        ywycgtjForm->DateEdit1->setDate(r.from);
        ywycgtjForm->DateEdit2->setDate(r.to);
        for (int chosen : {0, 1}) {
            ywycgtjForm->ComboBox1->setCurrentIndex(chosen);
            std::snprintf(what, sizeof what, "业务员采购统计 统计, %s, %s", chosen ? "one" : "all", r.name);
            pair(columns, run.rounds, what, [&] { ywycgtjForm->BitBtn1->click(); }, floor, target);
            std::printf("%-*s %d documents, %d lines, %d summary rows\n", columns.what, "",
                        statistics::ADOQ_ywycgdj()->recordCount(), statistics::ADOQ_ywycgmx()->recordCount(),
                        ywycgtjForm->DS_ywycghz()->recordCount());
        }
        // The lists read to their end, as a print or the count reads them.
        ywycgtjForm->ComboBox1->setCurrentIndex(0);
        std::snprintf(what, sizeof what, "业务员采购统计 统计 and every row read, %s", r.name);
        pair(columns, run.rounds, what, [&] {
            ywycgtjForm->BitBtn1->click();
            statistics::ADOQ_ywycgdj()->recordCount();
            statistics::ADOQ_ywycgmx()->recordCount();
        }, floor, "");
        spcgtjForm->DateEdit1->setDate(r.from);
        spcgtjForm->DateEdit2->setDate(r.to);
        for (const char* goods : {"", "0058"}) {
            spcgtjForm->Edit1->setText(QString::fromLatin1(goods));
            std::snprintf(what, sizeof what, "商品采购统计 统计, %s, %s", *goods ? "a goods text" : "all goods", r.name);
            pair(columns, run.rounds, what, [&] { spcgtjForm->BitBtn1->click(); }, floor, target);
            std::printf("%-*s %d lines shown\n", columns.what, "", statistics::ADOQ_ywycgmx()->recordCount());
        }
    }

    // The heap the all-lines list holds per row, open over the year and unfiltered.
    {
        spcgtjForm->Edit1->clear();
        db::Dataset* list = statistics::ADOQ_ywycgmx();
        list->close();
        const size_t closed = heapInUse();
        spcgtjForm->BitBtn1->click();
        const int rows = std::max(1, list->recordCount());   // read to its end
        const size_t open = heapInUse();
        std::printf("all-lines list over the year: %d rows, heap %.0f bytes a row, its own rows %.0f bytes a row\n",
                    list->recordCount(), double(open - closed) / rows, double(list->memoryUsed()) / rows);
    }

    delete spcgtjForm;
    delete ywycgtjForm;
    bench::closeShop();
    return 0;
}
