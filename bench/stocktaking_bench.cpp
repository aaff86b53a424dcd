// Stocktaking on a shop of 20,000 goods, each held in two warehouses. A
// timed run; each figure alternates with its floor:
//
//   - saving a count of all 20,000 goods of 主仓库 through the save
//     function, against its header and 20,000 lines with their values worked
//     out beforehand, prepared once and stepped in one BEGIN…COMMIT;
//   - applying that count through the apply function, against its 60,000
//     statements (each row set to the count, the goods' sum over the
//     warehouses read, the goods' total set) and the two flag updates,
//     prepared once and stepped in one BEGIN…COMMIT;
//   - the uncounted goods of a count that left 1,000 goods out: the rebuild
//     of [未盘商品] and the opening of its list, against the same two
//     statements stepped bare.
//
//   build/bench/stocktaking_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "inventory/stocktaking.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int LeftOut = 1000;
constexpr bench::Columns Columns{34, 30};

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒',:g,'白','否',0,12.5,19.9,12.5,12.5,1500,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
        conn().exec("insert into [商品库存] values (:b,'分仓库',0,500,12.5)", {{"b", goodsNumber(i)}});
    }
    tx.commit();
}

// The buffer holding every goods of 主仓库 but the first `skip`, each counted one more than its book.
void fillCount(int skip = 0)
{
    inventory::ClearCount();
    conn().exec("insert into [临时盘点商品] ([商品编号],[商品名称],[单位],[库存数量],[盘点数量],[规格型号],[颜色]) "
                "select k.[商品编号],g.[商品名称],g.[单位],k.[数量],k.[数量]+1,g.[规格型号],g.[颜色] "
                "from [商品库存] k join [商品信息] g on g.[商品编号]=k.[商品编号] where k.[收货仓库]='主仓库' "
                "order by k.[商品编号] limit -1 offset :skip",
                {{"skip", skip}});
}

inventory::StocktakingSave newCount(int round)
{
    inventory::StocktakingSave s;
    s.date = QDate(2026, 1, 1).addDays(round % 300);
    s.warehouse = "主仓库";
    s.operatorName = "超级用户";
    s.remark = "年终盘点";
    return s;
}

// The save's writes, their values read from the buffer before the clock starts.
struct BareSave {
    BareWrites st;
    struct Line {
        QByteArray goods, name, unit, model, colour;
        double count, book;
    };
    std::vector<Line> lines;

    explicit BareSave(sqlite3* h)
        : st(h, {"insert into [盘点单] ([盘点单号],[盘点时间],[盘点仓库],[盘点状态],[操作员],[备注]) "
                 "values(?1,?2,?3,?4,?5,?6)",
                 "insert into [盘点商品] ([盘点单号],[盘点时间],[商品编号],[商品名称],[单位],[规格型号],[颜色],[盘点数量],"
                 "[库存数量],[数量差值],[仓库名称],[盘点]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,0)"})
    {
    }

    void prepare()
    {
        lines.clear();
        for (const inventory::CountLine& l : inventory::CountedGoods())
            lines.push_back({l.goodsNumber.toUtf8(), l.name.toUtf8(), l.unit.toUtf8(), l.model.toUtf8(),
                             l.colour.toUtf8(), l.count, l.book});
    }

    void run(const QByteArray& number)
    {
        const QByteArray date = "2026-01-01", warehouse = "主仓库";
        st.begin();
        st.write(0, number, date, warehouse, QByteArray("待应用"), QByteArray("超级用户"), QByteArray("年终盘点"));
        for (const Line& l : lines)
            st.write(1, number, date, l.goods, l.name, l.unit, l.model, l.colour, l.count, l.book, l.count - l.book,
                     warehouse);
        st.commit();
    }
};

// The apply's statements, the document's lines read before the clock starts.
struct BareApply {
    BareWrites st;
    QList<QByteArray> goods;
    std::vector<double> counts;

    explicit BareApply(sqlite3* h)
        : st(h, {"update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
                 "select sum([数量]) from [商品库存] where [商品编号]=?1",
                 "update [商品信息] set [库存数量]=?1 where [商品编号]=?2",
                 "update [盘点单] set [盘点状态]=?1 where [盘点单号]=?2",
                 "update [盘点商品] set [盘点]=1 where [盘点单号]=?1"})
    {
    }

    void prepare(const QString& number)
    {
        goods.clear();
        counts.clear();
        db::Statement q(conn(), "select [商品编号],[盘点数量] from [盘点商品] where [盘点单号]=:n order by [商品编号]",
                        {{"n", number}});
        while (q.step()) {
            goods << q.value(0).toString().toUtf8();
            counts.push_back(q.value(1).toDouble());
        }
    }

    void run(const QByteArray& number)
    {
        const QByteArray warehouse = "主仓库";
        st.begin();
        for (int i = 0; i < goods.size(); ++i) {
            st.write(0, counts[size_t(i)], goods[i], warehouse);
            sqlite3_stmt* sum = st[1];
            BareWrites::bind(sum, 1, goods[i]);
            const double total = sqlite3_step(sum) == SQLITE_ROW ? sqlite3_column_double(sum, 0) : 0;
            sqlite3_reset(sum);
            st.write(2, total, goods[i]);
        }
        st.write(3, QByteArray("已应用"), number);
        st.write(4, number);
        st.commit();
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 5);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods, each held in two warehouses...\n", Goods);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    // Save: each round a new count of every goods; both sides' documents removed untimed.
    std::vector<double> save, saveFloor;
    {
        BareSave floor(h);
        fillCount();
        floor.prepare();
        for (int round = 0; round < rounds; ++round) {
            QString saved;
            const QByteArray bareNumber = QStringLiteral("PX%1").arg(round, 10, 10, QChar('0')).toUtf8();
            bench::pairedRound(
                round % 2 == 0, save, [&] { saved = inventory::SaveStocktaking(newCount(round)); }, saveFloor,
                [&] { floor.run(bareNumber); });
            inventory::DeleteStocktaking(saved);
            inventory::DeleteStocktaking(QString::fromUtf8(bareNumber));
        }
    }
    bench::printFigures(Columns, "save a 20,000-goods count", save, "bare BEGIN..COMMIT", saveFloor);

    // Apply: each side applies a pending count of its own, saved untimed.
    std::vector<double> apply, applyFloor;
    {
        BareApply floor(h);
        for (int round = 0; round < rounds; ++round) {
            const QString figureCount = inventory::SaveStocktaking(newCount(round));
            const QString floorCount = inventory::SaveStocktaking(newCount(round));
            floor.prepare(floorCount);
            const QByteArray floorNumber = floorCount.toUtf8();
            bench::pairedRound(
                round % 2 == 0, apply, [&] { inventory::ApplyStocktaking(figureCount); }, applyFloor,
                [&] { floor.run(floorNumber); });
            inventory::DeleteStocktaking(figureCount);
            inventory::DeleteStocktaking(floorCount);
        }
    }
    bench::printFigures(Columns, "apply a 20,000-goods count", apply, "bare BEGIN..COMMIT, 60,000", applyFloor);

    // The uncounted goods of a count that left the first 1,000 out.
    std::vector<double> uncounted, uncountedFloor;
    int listed = 0;
    {
        fillCount(LeftOut);
        const QString number = inventory::SaveStocktaking(newCount(0));
        const QByteArray key = number.toUtf8();
        db::Dataset* list = inventory::ADODS_wpsp();
        const char* rebuild =
            "insert into [未盘商品] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[库存数量],[仓库名称]) "
            "select k.[商品编号],ifnull(g.[商品名称],''),ifnull(g.[单位],''),ifnull(g.[规格型号],''),"
            "ifnull(g.[颜色],''),k.[数量],k.[收货仓库] from [商品库存] k "
            "left join [商品信息] g on g.[商品编号]=k.[商品编号] "
            "where k.[收货仓库]=?1 and not exists (select 1 from [盘点商品] p "
            "where p.[盘点单号]=?2 and p.[商品编号]=k.[商品编号]) order by k.rowid";
        BareWrites bare(h, {"delete from [未盘商品]", rebuild});
        for (int round = 0; round < rounds; ++round)
            bench::pairedRound(
                round % 2 == 0, uncounted,
                [&] {
                    list->close();
                    listed = inventory::BuildUncountedGoods(number);
                    list->open();
                },
                uncountedFloor,
                [&] {
                    bare.begin();
                    BareWrites::step(bare[0]);
                    BareWrites::write(bare[1], QByteArray("主仓库"), key);
                    bare.commit();
                    bench::stepAll(h, list->sql());
                });
        list->close();
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d goods listed)", listed);
    bench::printFigures(Columns, "uncounted goods, rebuild and list", uncounted, "same statements, bare",
                        uncountedFloor, tail);
    std::printf("targets: save and apply at most 2x their floors; the uncounted list under 1 s\n");

    bench::closeShop();
    return 0;
}
