// The sales document query (销售单据查询) on a shop of 20,000 goods and a
// year of sales (100,000 lines). A timed run: 查询 over 31 days without a
// search text (the sales, the lines of the first, the goods summary, the
// lines of its first goods and all lines with their profit, opened into the
// window's lists and grids), alternating with the same five statements
// stepped bare with sqlite3.
//
//   build/bench/salesquery_bench [rounds]

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "wholesale/salesqueries.h"
#include "wholesale/xsdjcxform.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;
using bench::SalesShop;

constexpr bench::Columns Columns{40, 26};

// The five statements of one 查询, stepped bare with the values the query binds.
struct BareQuery {
    QByteArray from, to, firstNumber, firstGoods;

    void run(sqlite3* h, const wholesale::SalesQueryLists& l) const
    {
        bench::stepAll(h, l.documents->sql(), {from, to});
        bench::stepAll(h, l.documentLines->sql(), {firstNumber});
        bench::stepAll(h, l.summaryAll->sql(), {from, to});
        bench::stepAll(h, l.goodsLines->sql(), {firstGoods, from, to});
        bench::stepAll(h, l.allLines->sql(), {from, to});
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    std::printf("making the shop: %d goods, %d sale lines...\n", SalesShop::Goods, SalesShop::YearLines);
    std::fflush(stdout);
    bench::makeSalesShop(run.folder(), 100);
    sqlite3* h = conn().handle();

    xsdjcxForm = new TxsdjcxForm();
    const wholesale::SalesQueryLists lists = wholesale::SalesDocumentQueryLists();
    const QDate from(2025, 5, 1), to(2025, 5, 31);
    TxsdjcxForm* f = xsdjcxForm;
    f->prepare(TxsdjcxForm::Caller::MainWindow);
    f->DateEdit1->setDate(from);
    f->DateEdit2->setDate(to);
    f->BitBtn2->click();
    BareQuery bare{from.toString("yyyy-MM-dd").toUtf8(), to.toString("yyyy-MM-dd").toUtf8(),
                   f->DBGrid1->dataset()->field("单号").asString().toUtf8(),
                   f->DBGrid3->dataset()->field("商品编号").asString().toUtf8()};
    const int shown = f->DBGrid5->dataset()->recordCount();
    std::vector<double> figure, floor;
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, figure, [&] { f->BitBtn2->click(); }, floor, [&] { bare.run(h, lists); });
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d lines shown)", shown);
    bench::printFigures(Columns, "查询, 31 days, no search", figure, "same statements, bare", floor, tail);
    f->query()->closeLists();

    delete xsdjcxForm;
    xsdjcxForm = nullptr;
    bench::closeShop();
    return 0;
}
