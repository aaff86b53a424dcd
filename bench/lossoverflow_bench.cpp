// The loss and overflow documents on a shop of 20,000 goods, each held in
// the main warehouse, and a year of losses (20,000 lines). A timed run;
// each figure alternates with its floor:
//
//   - posting a 30-line loss through the posting function, against the same
//     writes with their values worked out beforehand, prepared once and
//     stepped in one BEGIN…COMMIT;
//   - 查询 of the query tab over 31 days, against its five statements
//     stepped bare with sqlite3;
//   - opening the loss picker on the warehouse's 20,000 stock rows, against
//     a bare sqlite3 step loop over that list's query holding its rows in a
//     plain model under a plain grid;
//   - one keystroke of the picker's search over its two lists, against a
//     plain scan of the same texts.
//
//   build/bench/lossoverflow_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "inventory/bsbyquerypage.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/datasets.h"
#include "inventory/lossoverflow.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 20000;
constexpr int LinesPerDocument = 30;
constexpr bench::Columns Columns{36, 28};

// Gives each goods a stock of 1,000 twice, in its own row and in its row for the main warehouse.
// Posting changes both figures, so they start out equal.
void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒',:g,'白','否',0,12.5,19.9,12.5,12.5,1000,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
    }
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // A year of losses: documents of 30 lines, spread over the days of 2025.
    const int documents = YearLines / LinesPerDocument;
    // 20000 / 30 leaves 666 whole documents. The days run out after 365 of them, so the first 301
    // days of the year get a second document, numbered 0002: d = 365 is BS2501010002.
    for (int d = 0; d < documents; ++d) {
        const QDate day = QDate(2025, 1, 1).addDays(d % 365);
        const QString number = QStringLiteral("BS%1%2").arg(day.toString("yyMMdd")).arg(d / 365 + 1, 4, 10, QChar('0'));
        conn().exec("insert into [报损单] values (:n,:d,'主仓库','张三','超级用户','')", {{"n", number}, {"d", day}});
        for (int l = 0; l < LinesPerDocument; ++l) {
            const QString goods = goodsNumber((d * 131 + l * 17) % Goods);
            conn().exec("insert into [报损单明细] ([报损日期],[报损单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],"
                        "[规格型号],[颜色],[备注]) values(:d,:n,:b,'婴儿奶瓶',12.5,2,25,'盒','120ml','白','')",
                        {{"d", day}, {"n", number}, {"b", goods}});
        }
    }
    tx.commit();
}

// Builds the document for a round without touching the database. Its dates lie in 2026, outside
// the May 2025 range queried later, so the number of posted rounds does not change what that query
// finds. The goods are 613 apart and 29 * 613 = 17777 stays below 20,000, so the 30 lines name 30
// different goods; BareLoss::prepare relies on that.
inventory::LossDocument loss(int round)
{
    inventory::LossDocument d;
    d.kind = inventory::LossKind::Loss;
    d.warehouse = "主仓库";
    d.handler = "张三";
    d.operatorName = "超级用户";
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
struct BareLoss {
    BareWrites st;

    // The order of these statements is their index in run: 0 the header, 1 a line, 2 the goods'
    // stock, 3 the warehouse's stock. Both updates set a finished figure instead of subtracting,
    // which is why prepare has to read the stock first.
    explicit BareLoss(sqlite3* h)
        : st(h, {
              "insert into [报损单] ([报损单号],[报损日期],[仓库名称],[经办人],[操作员],[备注]) values(?1,?2,?3,?4,?5,'')",
              "insert into [报损单明细] ([报损日期],[报损单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],[规格型号],"
              "[颜色],[备注]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,'')",
              "update [商品信息] set [库存数量]=?1 where [商品编号]=?2",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
          })
    {
    }

    // The lists run side by side: entry i of each belongs to line i of the document.
    struct Values {
        QByteArray number, date, warehouse = "主仓库", handler = "张三", op = "超级用户";
        QList<QByteArray> goods;
        std::vector<double> cost, stock, warehouseStock;
    };

    // Reads cost and stock as they are now and takes the quantity off, so 1,000 held becomes 998.
    // It must be called just before run, as any posting in between would make the figures stale. A
    // goods must not appear twice in a document: both lines would start from the same stock, and
    // the second update would overwrite the first.
    Values prepare(const inventory::LossDocument& d, int round)
    {
        Values v;
        // A prefix of its own keeps these numbers apart from the BS numbers of the year's losses:
        // round 3 gives BX0000000003.
        v.number = QStringLiteral("BX%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = d.date.toString("yyyy-MM-dd").toUtf8();
        for (const auto& l : d.lines) {
            v.goods << l.goodsNumber.toUtf8();
            v.cost.push_back(conn().scalar("select [成本价] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble());
            v.stock.push_back(
                conn().scalar("select [库存数量] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble() - l.quantity);
            v.warehouseStock.push_back(conn().scalar("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]='主仓库'",
                                                     {{"b", l.goodsNumber}}).toDouble() - l.quantity);
        }
        return v;
    }

    // One transaction of 91 writes for 30 lines: the header, then a line and two stock updates for
    // each goods. The document must be the one the values were prepared from, since quantities
    // come from it and everything else by index from them.
    void run(const Values& v, const inventory::LossDocument& d)
    {
        st.begin();
        st.write(0, v.number, v.date, v.warehouse, v.handler, v.op);
        const QByteArray name = "婴儿奶瓶", unit = "盒", model = "120ml", colour = "白";
        for (int i = 0; i < d.lines.size(); ++i) {
            const size_t k = size_t(i);
            const double q = d.lines[i].quantity;
            // The amount is the one value worked out here, inside the timed part.
            st.write(1, v.date, v.number, v.goods[i], name, v.cost[k], q,
                     inventory::LossLineAmount(q, Money::fromDouble(v.cost[k])).toDouble(), unit, model, colour);
            st.write(2, v.stock[k], v.goods[i]);
            st.write(3, v.warehouseStock[k], v.goods[i], v.warehouse);
        }
        st.commit();
    }
};

// The five statements of one 查询, stepped bare with the values the query binds.
struct BareQuery {
    QByteArray from, to, firstNumber, firstGoods;

    // The values are bound by position, so each list must follow the order of its statement's
    // parameters. The second statement needs a document's number and the fourth a goods' number,
    // which main takes from the filled page.
    void run(sqlite3* h, const inventory::LossQueryLists& l) const
    {
        bench::stepAll(h, l.documents->sql(), {from, to});
        bench::stepAll(h, l.documentLines->sql(), {firstNumber});
        bench::stepAll(h, l.summary->sql(), {from, to});
        bench::stepAll(h, l.goodsLines->sql(), {from, to, firstGoods});
        bench::stepAll(h, l.allLines->sql(), {from, to});
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods held, %d loss lines...\n", Goods, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    std::vector<double> posting, bare;
    {
        BareLoss floor(h);
        for (int round = 0; round < rounds; ++round) {
            // Built before the pair is timed, so that the figure covers the posting alone.
            const inventory::LossDocument d = loss(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { inventory::PostLossOverflowDocument(d); }, bare,
                [&] {
                    // The offset gives the floor a document of its own: in round 0 it starts at
                    // goods 1000 * 97 % 20000 = 17000, the posted one at 0.
                    const inventory::LossDocument b = loss(round + 1000);
                    const BareLoss::Values v = floor.prepare(b, round);
                    // Hands back the time of the writes alone, so that the selects in prepare do
                    // not count towards the floor.
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line loss", posting, "bare BEGIN..COMMIT", bare);

    {
        auto* page = new inventory::LossQueryPage();
        page->prepareLoss();
        page->DateEdit2->setDate(QDate(2025, 5, 1));
        page->DateEdit3->setDate(QDate(2025, 5, 31));
        // A first, untimed query fills the grids, from which the floor takes its document and
        // goods numbers below. May holds 62 documents, indexes 120 to 150 and 485 to 515, with
        // 1,860 lines.
        page->BitBtn2->click();
        const inventory::LossQueryLists lists = inventory::QueryLists(inventory::LossKind::Loss);
        // The two dates must match those set in the date boxes above, or the floor would step
        // through other rows than the page does.
        BareQuery q{"2025-05-01", "2025-05-31", page->DBGrid2->dataset()->field("报损单号").asString().toUtf8(),
                    page->DBGrid4->dataset()->field("商品编号").asString().toUtf8()};
        const int shown = page->DBGrid6->dataset()->recordCount();
        std::vector<double> figure, floor;
        for (int round = 0; round < rounds; ++round)
            bench::pairedRound(
                round % 2 == 0, figure, [&] { page->BitBtn2->click(); }, floor, [&] { q.run(h, lists); });
        char tail[64];
        std::snprintf(tail, sizeof tail, "   (%d lines shown)", shown);
        bench::printFigures(Columns, "查询, 31 days", figure, "same statements, bare", floor, tail);
        page->closeLists();
        delete page;
    }

    bsbyzjspForm = new TbsbyzjspForm();
    bench::ModalHook hook;
    ui::setTestHook(&hook);
    basedata::LineBuffer target = inventory::LossLines();
    target.dataset()->open();
    std::vector<double> opening, openingFloor, keystroke, keystrokeFloor;
    QElapsedTimer clock;
    bench::BareGrids bareList(1);
    const QByteArray listSql = inventory::ADOQ_spqdwjck()->sql().toUtf8();
    // Called while the picker is up, so the time runs from clock.start() to the shown dialog and
    // leaves out its closing. Nanoseconds divided by 1e6 give milliseconds.
    hook.whileShown = [&](QDialog*) { opening.push_back(double(clock.nsecsElapsed()) / 1e6); };
    const auto floor = [&] { openingFloor.push_back(bench::timed([&] { bareList.model(0).load(h, listSql, {"主仓库"}); })); };
    for (int round = 0; round < rounds; ++round) {
        // The floor goes first in odd rounds and last in even ones, so that neither side always
        // finds the pages the other has just read.
        if (round % 2) floor();
        clock.start();
        inventory::PickLossGoods(target, "主仓库", inventory::LossKind::Loss);
        if (round % 2 == 0) floor();
    }
    // Replaces the opening's hook, so the next call adds no opening time. All keystroke rounds run
    // inside that single showing of the picker.
    hook.whileShown = [&](QDialog*) { bench::timeSearchKeystrokes(bsbyzjspForm, rounds, keystroke, keystrokeFloor); };
    inventory::PickLossGoods(target, "主仓库", inventory::LossKind::Loss);
    bench::printFigures(Columns, "open the picker (20,000 held)", opening, "bare loop, its rows held", openingFloor);
    bench::printFigures(Columns, "search keystroke, two lists", keystroke, "plain scan of the texts", keystrokeFloor);
    std::printf("targets: posting at most 2x its floor, 查询 at most 1.5x; opening and a keystroke each under 50 ms\n");

    // The hook is a local of this function, so it is taken out before it goes out of scope.
    ui::setTestHook(nullptr);
    delete bsbyzjspForm;
    bsbyzjspForm = nullptr;
    bench::closeShop();
    return 0;
}
