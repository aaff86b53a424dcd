// The stock alarm on the sales shop: 20,000 goods held in two warehouses
// (40,000 stock rows), a minimum on every goods so that about 7,600 rows
// alarm, a year of sales (100,000 lines) and of receipts (100,000 lines).
// A timed run on this thread's CPU clock, so that the other work on the
// machine weighs on neither side; each figure alternates with its floor:
//
//   - opening the window through its command's opener, until it is shown,
//     against emptying the movement table and stepping the warehouse list,
//     the alarm query and the movement list bare with sqlite3, their rows
//     held in plain models;
//   - a click on the first alarm row, rebuilding its purchase and sales
//     movements over the year, against the delete and the four trade
//     statements prepared once and stepped in one bare BEGIN…COMMIT, then
//     the movement list stepped into a plain model.
//
//   build/bench/stockalarm_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "inventory/kcbjform.h"
#include "inventory/stockmovement.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/testhook.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/modalhook.h"
#include "support/pairedtiming.h"

#include <QDialog>

#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;
using bench::goodsNumber;

constexpr int Goods = bench::SalesShop::Goods;
constexpr int ReceiptLines = 100000;
constexpr bench::Columns Columns{40, 34};

// Every goods also held in 分仓库, 0 to 99 of it; a minimum of 20, and of
// 120 on every tenth goods, so that those alarm in both warehouses.
void addSecondWarehouseAndMinimums()
{
    conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品库存] values (:b,'分仓库',0,:q,12.5)", {{"b", goodsNumber(i)}, {"q", i % 100}});
        conn().exec("update [商品信息] set [最低库存]=:m where [商品编号]=:b",
                    {{"m", i % 10 == 0 ? 120 : 20}, {"b", goodsNumber(i)}});
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods in two warehouses, %d sale and %d receipt lines...\n", Goods,
                bench::SalesShop::YearLines, ReceiptLines);
    std::fflush(stdout);
    bench::makeSalesShop(run.folder(), 0);
    {
        db::Transaction tx(conn());
        addSecondWarehouseAndMinimums();
        bench::addReceiptYear(ReceiptLines, 30, Goods);
        tx.commit();
    }
    sqlite3* h = conn().handle();
    std::printf("%d stock rows, %d of them alarm\n",
                conn().scalar("select count(*) from [商品库存]").toInt(),
                conn().scalar("select count(*) from [商品库存] s join [商品信息] g on g.[商品编号]=s.[商品编号] "
                              "where s.[数量]<g.[最低库存]").toInt());

    kcbjForm = new TkcbjForm();
    bench::ModalHook hook;
    ui::setTestHook(&hook);

    // Opening: from the command to the window shown.
    std::vector<double> opening, openingFloor;
    {
        double start = 0;
        bench::BareGrids bare(2);
        const QByteArray alarmSql = inventory::ADODS_kcbj()->sql().toUtf8();
        const QByteArray movementSql = inventory::ADODS_kcbdmx()->sql().toUtf8();
        const auto floor = [&] {
            openingFloor.push_back(bench::timed([&] {
                sqlite3_exec(h, "delete from [库存变动明细]", nullptr, nullptr, nullptr);
                bench::stepAll(h, "select [仓库名称] from [仓库] order by rowid");
                bare.model(0).load(h, alarmSql);
                bare.model(1).load(h, movementSql);
            }, bench::cpuMs));
        };
        hook.whileShown = [&](QDialog*) { opening.push_back(bench::cpuMs() - start); };
        for (int round = 0; round < rounds; ++round) {
            if (round % 2) floor();
            start = bench::cpuMs();
            inventory::OpenStockAlarm();
            if (round % 2 == 0) floor();
        }
    }
    const int alarmRows = [] {
        db::Dataset* d = inventory::ADODS_kcbj();
        d->open();
        const int n = d->recordCount();
        d->close();
        return n;
    }();

    // A row click: the movements of the first alarm row over the year.
    std::vector<double> click, clickFloor;
    int movementRows = 0;
    size_t listBytes = 0;
    QString goods;
    {
        bench::BareGrids bare(1);
        const QByteArray movementSql = inventory::ADODS_kcbdmx()->sql().toUtf8();
        std::vector<QByteArray> sql{"delete from [库存变动明细]"};
        for (int i = 0; i < inventory::TradeMovementSources; ++i) sql.push_back(inventory::StockMovementSource(i).toUtf8());
        bench::BareWrites writes(h, {sql[0].constData(), sql[1].constData(), sql[2].constData(), sql[3].constData(),
                                     sql[4].constData()});
        const QByteArray t1 = "2025-01-01", t2 = "2025-12-31";
        hook.whileShown = [&](QDialog*) {
            kcbjForm->DateEdit1->setText(QString::fromLatin1(t1));
            kcbjForm->DateEdit2->setText(QString::fromLatin1(t2));
            db::Dataset* alarms = inventory::ADODS_kcbj();
            alarms->first();
            goods = alarms->field("商品编号").asString();
            const QByteArray g = goods.toUtf8();
            const auto floor = [&] {
                writes.begin();
                writes.write(0);
                for (int i = 1; i <= inventory::TradeMovementSources; ++i) writes.write(i, g, t1, t2);
                writes.commit();
                bare.model(0).load(h, movementSql);
            };
            for (int round = 0; round < rounds; ++round)
                bench::pairedRound(round % 2 == 0, click, [&] { kcbjForm->DBGrid1CellClick(); }, clickFloor, floor,
                                   bench::cpuMs);
            movementRows = inventory::ADODS_kcbdmx()->recordCount();
            listBytes = inventory::ADODS_kcbj()->memoryUsed() + inventory::ADODS_kcbdmx()->memoryUsed();
        };
        inventory::OpenStockAlarm();
    }

    char tail[96];
    std::snprintf(tail, sizeof tail, "   (%d alarm rows)", alarmRows);
    bench::printFigures(Columns, "open the alarm (40,000 stock rows)", opening, "bare loops, rows held", openingFloor,
                        tail);
    std::snprintf(tail, sizeof tail, "   (%d movements of %s)", movementRows, qPrintable(goods));
    bench::printFigures(Columns, "row click, a year's trade movements", click, "five statements bare, rows held",
                        clickFloor, tail);
    std::printf("first opening %.3f ms, first click %.3f ms; the two open lists hold %zu bytes\n", opening.front(),
                click.front(), listBytes);
    std::printf("target: the opening and a row click each under 50 ms\n");

    ui::setTestHook(nullptr);
    delete kcbjForm;
    kcbjForm = nullptr;
    bench::closeShop();
    return 0;
}
