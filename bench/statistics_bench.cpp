// The statistics on a year of sales: 1,000,000 lines in 333,334 documents
// over 20,000 goods (every tenth document a customer return, every
// twentieth a purchase receipt), two warehouses and 1,000 customers. A timed
// run printing, each beside the bare SQL aggregate over the same rows (those
// lines joined to their headers and summed in a bare sqlite3 loop), the two
// taking turns:
//
//   - 营业分析 统计 (the summary sheet) over the last month and over the year;
//   - 按日 统计 (the table by day, its grid and chart) over the month and the year;
//   - the ranking's 查询 (all warehouses, its grid and chart) over the month and the year;
//   - a 200-bar redraw of the chart, beside the same 200 bars put in a bare chart;
//
// the month's figures under 500 ms, each at most 2× its floor; the redraw under 100 ms.
//
//   build/bench/statistics_bench [rounds] [lines]

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "statistics/analysis.h"
#include "statistics/datasets.h"
#include "statistics/figureview.h"
#include "statistics/statchart.h"
#include "statistics/xsspphform.h"
#include "statistics/xsyyfxform.h"
#include "statistics/ranking.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "support/yearshop.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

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
constexpr int Customers = 1000;
// Each document gets exactly this many lines, so the line total is rounded up to a multiple of
// three.
constexpr int LinesPerDocument = 3;
const QDate YearStart(2025, 1, 1);

// Fills the shop through bare prepared statements in one transaction, as a commit for each of a
// million rows would dominate the making. The rows follow from the loop counters alone, so the
// same line count gives the same shop.
void makeShop(const QString& folder, int lines)
{
    bench::openShop(folder, bench::BenchKey);
    sqlite3* h = conn().handle();
    checkSqlite(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    checkSqlite(sqlite3_exec(h, "insert into [仓库] ([仓库名称]) values ('分仓库')", nullptr, nullptr, nullptr), h);
    // The total of 50 is the sum of the 25 put in each of the two warehouses below.
    sqlite3_stmt* goods = prepareSqlite(h, "insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量]) values (?1,?2,?3,50)");
    sqlite3_stmt* stock = prepareSqlite(h, "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values (?1,?2,0,25,?3)");
    for (int g = 0; g < Goods; ++g) {
        const QByteArray number = bench::goodsNumber(g).toUtf8();
        // Costs repeat every 40 goods, from 3.25 to 42.25; goods 41 costs 4.25.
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
    // ?5 is bound once and fills both the payable and the paid amount, which agrees with the fixed
    // 0 owed.
    sqlite3_stmt* header = prepareSqlite(h,
        "insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[业务类型],"
        "[经办人],[客户对象]) values (?1,?2,?3,?4,?5,?5,0,?6,'张三',?7)");
    sqlite3_stmt* line = prepareSqlite(h,
        "insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[数量],[总金额]) values (?1,?2,?3,12.5,?4,?5)");
    // Rounds up: 1,000,000 lines make 333,334 documents, which hold 1,000,002 lines.
    const int documents = (lines + LinesPerDocument - 1) / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        // The purchase test comes first, since 19 also ends in 9. Of documents 0 to 19, number 9
        // is a return, 19 a receipt and the rest are sales.
        const bool purchase = d % 20 == 19, back = !purchase && d % 10 == 9;
        // A return carries negative quantities and amounts at a positive price, so a plain sum
        // over sales and returns comes out net.
        const int sign = back ? -1 : 1;
        // The counter keeps the numbers unique across the kinds: document 29 is XT00000029.
        const QByteArray number = QStringLiteral("%1%2").arg(purchase ? "CJ" : back ? "XT" : "XS").arg(d, 8, 10, QChar('0')).toUtf8();
        bindText(header, 1, number);
        // 2025 has 365 days, so the dates cover the whole year and then start again. At the
        // default size each day of December gets 913 documents, which makes 84,909 lines for the
        // month.
        bindText(header, 2, YearStart.addDays(d % 365).toString("yyyy-MM-dd").toUtf8());
        bindText(header, 3, QStringLiteral("客户%1").arg(d % Customers).toUtf8());
        // Odd documents go to 分仓库. Returns and receipts have odd counters, so 主仓库 holds sales
        // only.
        bindText(header, 4, QByteArray(d % 2 ? "分仓库" : "主仓库"));
        sqlite3_bind_double(header, 5, sign * 12.5 * 2 * LinesPerDocument);
        bindText(header, 6, QByteArray(purchase ? "采购进货" : back ? "销售退货" : "商品销售"));
        sqlite3_bind_int(header, 7, purchase ? 1 : 2);
        stepOnce(h, header);
        for (int l = 0; l < LinesPerDocument; ++l) {
            // The step of 7919 spreads a document's lines over the goods and keeps the three
            // different. Document 0 takes goods 0, 7919 and 15838, with quantities 1, 3 and 2.
            const int g = (d * LinesPerDocument + l * 7919) % Goods;
            bindText(line, 1, number);
            bindText(line, 2, bench::goodsNumber(g).toUtf8());
            bindText(line, 3, QStringLiteral("商品%1").arg(g).toUtf8());
            sqlite3_bind_double(line, 4, sign * (1 + g % 3));
            sqlite3_bind_double(line, 5, sign * 12.5 * (1 + g % 3));
            stepOnce(h, line);
        }
    }
    // The statements are finalized here because sqlite3_close refuses a connection that still has
    // any.
    for (sqlite3_stmt* st : {goods, stock, header, line}) sqlite3_finalize(st);
    checkSqlite(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    // Gathers the statistics SQLite's planner chooses indexes by. It has to follow the inserts, as
    // it describes the rows present when it runs.
    checkSqlite(sqlite3_exec(h, "analyze", nullptr, nullptr, nullptr), h);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 5);
    // At least 3000 lines, or 1000 documents, so that every day of the year has some. atoi yields
    // 0 for text that is no number, which also ends at 3000.
    const int lines = argc > 2 ? std::max(3000, atoi(argv[2])) : 1000000;
    std::printf("making the shop: %d goods, %d lines in %d documents...\n", Goods, lines,
                (lines + LinesPerDocument - 1) / LinesPerDocument);
    std::fflush(stdout);
    const double made = bench::timed([&] { makeShop(run.folder(), lines); });
    std::printf("made in %.1f s\n", made / 1000);
    sqlite3* h = conn().handle();
    const bench::Columns columns{40, 22};
    // The floor has to sum the same kinds of document as the figure beside it: all four for the
    // analysis, only sales and returns for the ranking.
    const bench::BareLineSum allKinds{"'采购进货','采购退货','商品销售','销售退货'"}, salesKinds{"'商品销售','销售退货'"};
    // The first letter of the name selects the target text below, so a further range starting with
    // m would be given the month's limit.
    const bench::Range ranges[] = {{"month", QDate(2025, 12, 1), QDate(2025, 12, 31)}, {"year", YearStart, QDate(2025, 12, 31)}};
    const auto day = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };

    xsyyfxForm = new TxsyyfxForm();
    xsspphForm = new TxsspphForm();
    // Both forms get a fixed day at the end of the shop's year, so the run does not depend on
    // today's date.
    xsyyfxForm->prepare(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    xsspphForm->prepare(QDate(2025, 12, 31));
    xsyyfxForm->RadioButton4->setChecked(true);

    // The table by day and the ranking are each timed twice, first the computation alone and then
    // through the form's button. The difference is roughly what the grid and chart cost.
    for (const bench::Range& r : ranges) {
        const QString from = day(r.from), to = day(r.to);
        const char* target = r.name[0] == 'm' ? "   (under 500 ms, at most 2)" : "   (at most 2)";
        char what[64];
        std::snprintf(what, sizeof what, "统计, the sheet, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { statistics::ComputeBusinessFigures(r.from, r.to); },
             [&] { return allKinds(h, from, to); }, target);

        std::snprintf(what, sizeof what, "按日, the table alone, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { statistics::RebuildDailyAnalysis(r.from, r.to); },
             [&] { return allKinds(h, from, to); }, target);
        // The dates are set before the clock starts, so only the click is measured; click() runs
        // its connected slots before it returns.
        xsyyfxForm->DateEdit3->setDate(r.from);
        xsyyfxForm->DateEdit4->setDate(r.to);
        std::snprintf(what, sizeof what, "按日 统计, grid and chart, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { xsyyfxForm->BitBtn3->click(); }, [&] { return allKinds(h, from, to); },
             target);

        std::snprintf(what, sizeof what, "ranking, the table alone, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { statistics::RankGoods(from, to); },
             [&] { return salesKinds(h, from, to); }, target);
        xsspphForm->DateEdit1->setDate(r.from);
        xsspphForm->DateEdit2->setDate(r.to);
        std::snprintf(what, sizeof what, "ranking 查询, grid and chart, %s", r.name);
        pairWithLineSum(columns, run.rounds, what, [&] { xsspphForm->BitBtn1->click(); }, [&] { return salesKinds(h, from, to); },
             target);
        // Reads the row counts left by the last clicks, so it belongs after both forms have run
        // for this range.
        std::printf("%-*s %d days, %d goods ranked\n", columns.what, "", statistics::ADODS_yyfxar()->recordCount(),
                    xsspphForm->DS_spxsph()->recordCount());
    }

    // 200 bars: the ranking's first 200 rows redrawn, beside the same bars put in a bare chart; each drawn once.
    {
        // The loop above ended on the year, so the ranking is made again for December before its
        // first rows are taken.
        statistics::RankGoods(day(QDate(2025, 12, 1)), day(QDate(2025, 12, 31)));
        db::Dataset* top = vekoralDMForm->dataset(
            "bench_top200", "select * from temp.[" + statistics::GoodsRankingTable + "] where rowid<=200 order by rowid");
        // Reads the rows anew, now that the ranking table has been refilled.
        top->reopen();
        // Copied out beforehand, so the bare chart's time includes no reading from the dataset.
        QStringList labels;
        QList<double> values;
        for (int i = 0; i < top->recordCount(); ++i) {
            labels << top->value(i, "商品名称").toString();
            values << top->value(i, "总销售额").toDouble();
        }
        statistics::StatChart* chart = xsspphForm->DBChart1;
        // Both charts get the same size, so both sides paint the same area.
        chart->resize(1000, 600);
        QChartView bare;
        bare.resize(1000, 600);
        std::vector<double> f, b;
        for (int r = 0; r < run.rounds; ++r)
            bench::pairedRound(
                r % 2 == 0, f,
                [&] {
                    chart->draw(statistics::ChartKind::Bar, top, "商品名称", "总销售额");
                    // grab() paints the widget at once into a pixmap. Without it the painting
                    // would wait for the event loop and fall outside the measured time.
                    chart->grab();
                },
                b,
                [&] {
                    QChart* c = bare.chart();
                    c->removeAllSeries();
                    // removeAxis hands the axis back to the caller, so each is deleted here.
                    // axes() returns a list of its own, which makes removal during the loop sound.
                    for (QAbstractAxis* a : c->axes()) {
                        c->removeAxis(a);
                        delete a;
                    }
                    auto* s = new QBarSeries;
                    for (int i = 0; i < labels.size(); ++i) {
                        // One set for each bar, holding a single value, so every bar has its own
                        // label. The series takes ownership of the set.
                        auto* set = new QBarSet(labels[i]);
                        *set << values[i];
                        s->append(set);
                    }
                    // The series must be in the chart before createDefaultAxes, which derives the
                    // axes from the series it finds there.
                    c->addSeries(s);
                    c->createDefaultAxes();
                    bare.grab();
                });
        char tail[64];
        std::snprintf(tail, sizeof tail, "   (under 100 ms; %d bars)", int(labels.size()));
        bench::printFigures(columns, "bar redraw, drawn", f, "bare chart, same bars", b, tail);
    }

    // The forms go while the shop is still open, since they work on its datasets.
    delete xsspphForm;
    delete xsyyfxForm;
    bench::closeShop();
    return 0;
}
