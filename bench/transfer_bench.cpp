// The stock transfer on a shop of 20,000 goods, each held in both
// warehouses (40,000 stock rows), and a year of transfers (100,000 lines).
// A timed run; each figure alternates with its floor:
//
//   - posting a 30-line transfer through PostTransfer, against the same
//     writes with their values worked out beforehand, prepared once and
//     stepped in one BEGIN…COMMIT;
//   - opening the transfer picker on the out warehouse's 20,000 stock rows,
//     against a bare sqlite3 step loop over that list's query holding its
//     rows in a plain model under a plain grid;
//   - one keystroke of the picker's search over its two lists, against a
//     plain scan of the same texts;
//   - 查询 of the history over the year, against its five statements
//     stepped bare with sqlite3.
//
//   build/bench/transfer_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "inventory/kcdbquerypage.h"
#include "inventory/khjhxgspform.h"
#include "inventory/khjhzjspform.h"
#include "inventory/transfer.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/testhook.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "support/modalhook.h"
#include "support/pickerkeystrokes.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 100000;
constexpr int LinesPerDocument = 30;
constexpr bench::Columns Columns{36, 28};

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    // All rows go in under one transaction; left to itself sqlite would commit each insert
    // separately, which is far slower.
    db::Transaction tx(conn());
    conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    for (int i = 0; i < Goods; ++i) {
        // The stock of 2000 is the sum of the two warehouse rows of 1000 below, so the three must
        // change together.
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒',:g,'白','否',0,12.5,19.9,12.5,12.5,2000,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
        conn().exec("insert into [商品库存] values (:b,'分仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
    }
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // A year of transfers of 30 lines, spread over the days of 2025, both ways.
    const int documents = YearLines / LinesPerDocument + 1;
    // 100000 / 30 + 1 gives 3334 documents: 3333 full ones hold 99,990 lines and the last takes
    // the remaining 10, cut off by the second condition of the line loop.
    for (int d = 0; d < documents; ++d) {
        const QDate day = QDate(2025, 1, 1).addDays(d % 365);
        // The day repeats after 365 documents, so d / 365 + 1 keeps the numbers apart: document 0
        // is DB2501010001, document 365, again on 1 January, is DB2501010002.
        const QString number = QStringLiteral("DB%1%2").arg(day.toString("yyMMdd")).arg(d / 365 + 1, 4, 10, QChar('0'));
        const bool outward = d % 2 == 0;
        conn().exec("insert into [调拨单] values (:n,:o,:i,:d,'张三','超级用户','(\"主仓库\"调入\"分仓库\") ')",
                    {{"n", number}, {"o", outward ? "主仓库" : "分仓库"}, {"i", outward ? "分仓库" : "主仓库"}, {"d", day}});
        for (int l = 0; l < LinesPerDocument && d * LinesPerDocument + l < YearLines; ++l) {
            const QString goods = goodsNumber((d * 131 + l * 17) % Goods);
            conn().exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
                        "values(:d,:n,:b,'婴儿奶瓶',2,'盒','120ml','白')",
                        {{"d", day}, {"n", number}, {"b", goods}});
        }
    }
    tx.commit();
}

// Gives the same transfer for the same round. Steps of 613 reach 29 * 613 = 17777, below Goods, so
// no goods number comes twice in one document. The bare floor relies on this: it reads all stocks
// before writing, so a repeated line would overwrite the first one's result.
inventory::TransferDocument transfer(int round)
{
    inventory::TransferDocument d;
    d.outWarehouse = "主仓库";
    d.inWarehouse = "分仓库";
    d.handler = "张三";
    d.operatorName = "超级用户";
    // At most 299 days are added, so the dates stay in 2026, outside the 2025 range the history
    // query is timed on.
    d.date = QDate(2026, 1, 1).addDays(round % 300);
    for (int l = 0; l < LinesPerDocument; ++l) {
        basedata::DocumentLine line;
        line.goodsNumber = goodsNumber((round * 97 + l * 613) % Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.model = "120ml";
        line.colour = "白";
        line.quantity = 2;
        d.lines << line;
    }
    return d;
}

// The posting's writes, their values worked out before the clock starts.
struct BareTransfer {
    // Statements are addressed by their place in the constructor's list: 0 the header, 1 a line, 2
    // a stock row. A new order there needs the same change in run().
    BareWrites st;

    explicit BareTransfer(sqlite3* h)
        : st(h, {
              "insert into [调拨单] ([调拨单号],[调出仓库],[调入仓库],[调拨日期],[经办人],[操作员],[备注]) "
              "values(?1,?2,?3,?4,?5,?6,?7)",
              "insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
              "values(?1,?2,?3,?4,?5,?6,?7,?8)",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
          })
    {
    }

    struct Values {
        QByteArray number, date, out = "主仓库", in = "分仓库", handler = "张三", op = "超级用户", remark;
        QList<QByteArray> goods;
        std::vector<double> outStock, inStock;
    };

    // Works out absolute stock figures, so it must be called right before its run(): an earlier
    // run may have changed the same goods. With 1000 in both warehouses and a quantity of 2,
    // outStock gets 998 and inStock 1002.
    Values prepare(const inventory::TransferDocument& d, int round)
    {
        Values v;
        // Round 3 gives DX0000000003; the prefix keeps these apart from the shop's DB numbers.
        v.number = QStringLiteral("DX%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = d.date.toString("yyyy-MM-dd").toUtf8();
        v.remark = inventory::TransferRemark(d.outWarehouse, d.inWarehouse, d.remark).toUtf8();
        const char* stock = "select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]=:w";
        for (const auto& l : d.lines) {
            v.goods << l.goodsNumber.toUtf8();
            v.outStock.push_back(conn().scalar(stock, {{"b", l.goodsNumber}, {"w", "主仓库"}}).toDouble() - l.quantity);
            v.inStock.push_back(conn().scalar(stock, {{"b", l.goodsNumber}, {"w", "分仓库"}}).toDouble() + l.quantity);
        }
        return v;
    }

    // v must come from prepare() on the same d, as one index reads both. The header goes first,
    // then for each line its detail row and its two stock rows.
    void run(const Values& v, const inventory::TransferDocument& d)
    {
        st.begin();
        st.write(0, v.number, v.out, v.in, v.date, v.handler, v.op, v.remark);
        const QByteArray name = "婴儿奶瓶", unit = "盒", model = "120ml", colour = "白";
        for (int i = 0; i < d.lines.size(); ++i) {
            const size_t k = size_t(i);
            st.write(1, v.date, v.number, v.goods[i], name, d.lines[i].quantity, unit, model, colour);
            st.write(2, v.outStock[k], v.goods[i], v.out);
            st.write(2, v.inStock[k], v.goods[i], v.in);
        }
        st.commit();
    }
};

// The five statements of one 查询, stepped bare with the values the query binds.
struct BareQuery {
    QByteArray from, to, firstNumber, firstGoods;

    void run(sqlite3* h) const
    {
        bench::stepAll(h, inventory::ADOQ_dbd()->sql(), {from, to});
        bench::stepAll(h, inventory::ADOQ_dbdmxQ()->sql(), {firstNumber});
        bench::stepAll(h, inventory::ADOQ_dbdhz()->sql(), {from, to});
        bench::stepAll(h, inventory::ADOQ_dbdhzmx()->sql(), {from, to, firstGoods});
        bench::stepAll(h, inventory::ADOQ_dbdmx()->sql(), {from, to});
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods in two warehouses, %d transfer lines...\n", Goods, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    std::vector<double> posting, bare;
    {
        BareTransfer floor(h);
        for (int round = 0; round < rounds; ++round) {
            const inventory::TransferDocument d = transfer(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { inventory::PostTransfer(d); }, bare,
                [&] {
                    // Adding 1000 moves the first goods by 97000 % 20000 = 17000, so the bare
                    // transfer touches other goods than the posting of the same round. Building it
                    // and prepare() stay outside timed(); the returned time covers run() alone.
                    const inventory::TransferDocument b = transfer(round + 1000);
                    const BareTransfer::Values v = floor.prepare(b, round);
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line transfer", posting, "bare BEGIN..COMMIT", bare);

    khjhxgspForm = new TkhjhxgspForm();
    khjhzjspForm = new TkhjhzjspForm();
    bench::ModalHook hook;
    ui::setTestHook(&hook);
    inventory::TransferLines().dataset()->open();
    std::vector<double> opening, openingFloor, keystroke, keystrokeFloor;
    QElapsedTimer clock;
    bench::BareGrids bareList(1);
    const QByteArray listSql = inventory::ADOQ_spqdwjck()->sql().toUtf8();
    // Read inside PickTransferGoods while the picker is shown, so the time leaves out its closing.
    // Nanoseconds / 1e6 gives milliseconds.
    hook.whileShown = [&](QDialog*) { opening.push_back(double(clock.nsecsElapsed()) / 1e6); };
    const auto floor = [&] { openingFloor.push_back(bench::timed([&] { bareList.model(0).load(h, listSql, {"主仓库"}); })); };
    // The turns are taken by hand because the figure's time is read in the hook, before the call
    // returns. Odd rounds run the floor ahead of clock.start(), even rounds after the picker has
    // closed.
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) floor();
        clock.start();
        inventory::PickTransferGoods("主仓库");
        if (round % 2 == 0) floor();
    }
    // One showing serves all the keystroke rounds, and replacing the callback keeps this showing
    // out of the opening times.
    hook.whileShown = [&](QDialog*) { bench::timeSearchKeystrokes(khjhzjspForm, rounds, keystroke, keystrokeFloor); };
    inventory::PickTransferGoods("主仓库");
    bench::printFigures(Columns, "open the picker (20,000 held)", opening, "bare loop, its rows held", openingFloor);
    bench::printFigures(Columns, "search keystroke, two lists", keystroke, "plain scan of the texts", keystrokeFloor);
    // Cleared before the forms are deleted, since the callback uses khjhzjspForm and the hook
    // itself is a local of main.
    ui::setTestHook(nullptr);
    delete khjhzjspForm;
    khjhzjspForm = nullptr;
    delete khjhxgspForm;
    khjhxgspForm = nullptr;

    {
        auto* page = new inventory::TransferQueryPage();
        page->prepare();
        page->DateEdit2->setDate(QDate(2025, 1, 1));
        page->DateEdit3->setDate(QDate(2025, 12, 31));
        // An untimed click fills the grids first: the two keys and the row count below are read
        // from what it shows.
        page->BitBtn2->click();
        // These dates must match the ones set on the page above, or the two sides would read
        // different ranges.
        BareQuery q{"2025-01-01", "2025-12-31", page->DBGrid2->dataset()->field("调拨单号").asString().toUtf8(),
                    page->DBGrid4->dataset()->field("商品编号").asString().toUtf8()};
        const int shown = page->DBGrid6->dataset()->recordCount();
        std::vector<double> figure, floor;
        for (int round = 0; round < rounds; ++round)
            bench::pairedRound(
                round % 2 == 0, figure, [&] { page->BitBtn2->click(); }, floor, [&] { q.run(h); });
        char tail[64];
        std::snprintf(tail, sizeof tail, "   (%d lines shown)", shown);
        bench::printFigures(Columns, "查询, the year", figure, "same statements, bare", floor, tail);
        page->closeLists();
        delete page;
    }
    // Printed for the reader only: nothing compares the figures with these targets, and the exit
    // code doesn't depend on them.
    std::printf("targets: posting at most 2x its floor, 查询 at most 1.5x; opening and a keystroke each under 50 ms\n");

    bench::closeShop();
    return 0;
}
