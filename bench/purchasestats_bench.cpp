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
#include "support/yearshop.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::bindText;
using bench::checkSqlite;
using bench::conn;
using bench::pairWithLineSum;
using bench::prepareSqlite;
using bench::stepOnce;

constexpr int Goods = 20000;
constexpr int Suppliers = 50;
constexpr int Salesmen = 20;
constexpr int LinesPerDocument = 3;
const QDate YearStart(2025, 1, 1);

QByteArray salesman(int i)
{
    return QStringLiteral("业务员%1").arg(i, 2, 10, QChar('0')).toUtf8();
}

void makeShop(const QString& folder, int lines)
{
    bench::openShop(folder, bench::BenchKey);
    sqlite3* h = conn().handle();
    checkSqlite(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    checkSqlite(sqlite3_exec(h, "insert into [仓库] ([仓库名称]) values ('分仓库')", nullptr, nullptr, nullptr), h);
    sqlite3_stmt* employee = prepareSqlite(h, "insert into [员工信息] ([员工姓名]) values (?1)");
    for (int e = 0; e < Salesmen; ++e) {
        bindText(employee, 1, salesman(e));
        stepOnce(h, employee);
    }
    sqlite3_stmt* goods = prepareSqlite(h, "insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量]) values (?1,?2,?3,50)");
    for (int g = 0; g < Goods; ++g) {
        bindText(goods, 1, bench::goodsNumber(g).toUtf8());
        bindText(goods, 2, QStringLiteral("商品%1").arg(g).toUtf8());
        sqlite3_bind_double(goods, 3, 3.25 + g % 40);
        stepOnce(h, goods);
    }
    sqlite3_stmt* header = prepareSqlite(h,
        "insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[业务类型],"
        "[经办人],[操作员],[客户对象]) values (?1,?2,?3,?4,?5,?5,0,?6,?7,'超级用户',?8)");
    sqlite3_stmt* line = prepareSqlite(h,
        "insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额]) "
        "values (?1,?2,?3,'个',12.5,?4,?5)");
    const int documents = (lines + LinesPerDocument - 1) / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const bool purchase = d % 20 == 19, back = purchase ? d % 100 == 99 : d % 10 == 9;
        const int sign = back ? -1 : 1;
        const char* prefix = purchase ? (back ? "CT" : "CJ") : (back ? "XT" : "XS");
        const QByteArray number = QStringLiteral("%1%2").arg(prefix).arg(d, 8, 10, QChar('0')).toUtf8();
        bindText(header, 1, number);
        bindText(header, 2, YearStart.addDays(int(qint64(d) * 365 / documents)).toString("yyyy-MM-dd").toUtf8());
        bindText(header, 3, purchase ? QStringLiteral("供货商%1").arg(d % Suppliers).toUtf8()
                                 : QStringLiteral("客户%1").arg(d % 1000).toUtf8());
        bindText(header, 4, QByteArray(d % 2 ? "分仓库" : "主仓库"));
        sqlite3_bind_double(header, 5, sign * 12.5 * 2 * LinesPerDocument);
        bindText(header, 6, QByteArray(purchase ? (back ? "采购退货" : "采购进货") : (back ? "销售退货" : "商品销售")));
        bindText(header, 7, salesman((d / 20) % Salesmen));   // purchases spread over every salesman
        sqlite3_bind_int(header, 8, purchase ? 1 : 2);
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
    for (sqlite3_stmt* st : {employee, goods, header, line}) sqlite3_finalize(st);
    checkSqlite(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    checkSqlite(sqlite3_exec(h, "analyze", nullptr, nullptr, nullptr), h);
}

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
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
    const bench::BareLineSum purchaseKinds{"'采购进货','采购退货'"};
    const bench::Range ranges[] = {{"month", QDate(2025, 12, 1), QDate(2025, 12, 31)}, {"year", YearStart, QDate(2025, 12, 31)}};
    const auto day = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };

    ywycgtjForm = new TywycgtjForm();
    spcgtjForm = new TspcgtjForm();
    ywycgtjForm->prepare(QDate(2025, 12, 31));
    spcgtjForm->prepare(QDate(2025, 12, 31));

    for (const bench::Range& r : ranges) {
        const QString from = day(r.from), to = day(r.to);
        const auto floor = [&] { return purchaseKinds(h, from, to); };
        const char* target = r.name[0] == 'm' ? "   (under 500 ms, at most 2)" : "   (at most 2)";
        char what[80];
        ywycgtjForm->DateEdit1->setDate(r.from);
        ywycgtjForm->DateEdit2->setDate(r.to);
        for (int chosen : {0, 1}) {
            ywycgtjForm->ComboBox1->setCurrentIndex(chosen);
            std::snprintf(what, sizeof what, "业务员采购统计 统计, %s, %s", chosen ? "one" : "all", r.name);
            pairWithLineSum(columns, run.rounds, what, [&] { ywycgtjForm->BitBtn1->click(); }, floor, target);
            std::printf("%-*s %d documents, %d lines, %d summary rows\n", columns.what, "",
                        statistics::ADOQ_ywycgdj()->recordCount(), statistics::ADOQ_ywycgmx()->recordCount(),
                        ywycgtjForm->DS_ywycghz()->recordCount());
        }
        // The lists read to their end, as a print or the count reads them.
        ywycgtjForm->ComboBox1->setCurrentIndex(0);
        std::snprintf(what, sizeof what, "业务员采购统计 统计 and every row read, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] {
            ywycgtjForm->BitBtn1->click();
            statistics::ADOQ_ywycgdj()->recordCount();
            statistics::ADOQ_ywycgmx()->recordCount();
        }, floor, "");
        spcgtjForm->DateEdit1->setDate(r.from);
        spcgtjForm->DateEdit2->setDate(r.to);
        for (const char* goods : {"", "0058"}) {
            spcgtjForm->Edit1->setText(QString::fromLatin1(goods));
            std::snprintf(what, sizeof what, "商品采购统计 统计, %s, %s", *goods ? "a goods text" : "all goods", r.name);
            pairWithLineSum(columns, run.rounds, what, [&] { spcgtjForm->BitBtn1->click(); }, floor, target);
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
