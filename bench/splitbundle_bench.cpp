// The split and bundle postings on a shop of 20,000 goods, each held in two
// warehouses (40,000 stock rows). A timed run; each figure alternates with
// its floor:
//
//   - a 30-line split through PostSplit, against the same writes with their
//     values worked out beforehand, prepared once and stepped in one
//     BEGIN…COMMIT;
//   - a 30-line bundle through PostBundle, against its floor likewise.
//
//   build/bench/splitbundle_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/splitbundle.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using basedata::DocumentKind;
using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
// With 30 lines a step of 613 reaches at most 29*613 = 17777, short of Goods, so the lines of one
// document name 30 different goods.
constexpr int LinesPerDocument = 30;
constexpr bench::Columns Columns{32, 22};

// One transaction holds all the inserts, because SQLite would otherwise commit each of the more
// than 60,000 on its own. Both postings then run on this one shop.
void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    for (int i = 0; i < Goods; ++i) {
        // The goods' total of 2000 is the sum of the two warehouse rows inserted below, 1000 in
        // each. The model runs from 120ml to 300ml in steps of 30, so goods 8 gets 150ml.
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒',:g,'白','否',0,12.5,19.9,12.5,12.5,2000,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        // These inserts name no columns, so their five values must follow the table's own column
        // order: goods, warehouse, opening stock, quantity, price.
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
        conn().exec("insert into [商品库存] values (:b,'分仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
    }
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    tx.commit();
}

// The document depends on kind and round alone, so a run repeats the same work. The modulo keeps
// each goods index below Goods, within what makeShop inserted: round 60 gives 60*389 = 23340, thus
// goods 3340 as the head.
inventory::SplitBundleDocument document(DocumentKind kind, int round)
{
    inventory::SplitBundleDocument d;
    d.kind = kind;
    d.warehouse = round % 2 ? "分仓库" : "主仓库";
    d.handler = "张三";
    d.operatorName = "超级用户";
    // The date wraps after 300 rounds and stays within 2026.
    d.date = QDate(2026, 1, 1).addDays(round % 300);
    d.goodsNumber = goodsNumber((round * 389) % Goods);
    d.goodsName = "婴儿奶瓶";
    d.cost = Money::fromDouble(12.5);
    d.quantity = 2;
    for (int l = 0; l < LinesPerDocument; ++l) {
        basedata::DocumentLine line;
        // In round 1 the third line (l = 2) takes goods 97 + 1226 + 1 = 1324.
        line.goodsNumber = goodsNumber((round * 97 + l * 613 + 1) % Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.model = "120ml";
        line.colour = "白";
        line.price = Money::fromDouble(12.5);
        line.quantity = 2;
        // Must stay price times quantity: 12.5 * 2.
        line.amount = Money::fromDouble(25);
        d.lines << line;
    }
    return d;
}

// The posting's writes, their values worked out before the clock starts.
struct BareSplitBundle {
    BareWrites st;

    // Both kinds list their statements in the same order, since run() picks them by index: 0 a
    // document line, 1 the head, 2 the goods' total stock, 3 the stock in one warehouse. A
    // statement added or moved in one branch has to be matched in the other and in run().
    BareSplitBundle(sqlite3* h, DocumentKind kind)
        : st(h, kind == DocumentKind::Split
                    ? std::initializer_list<const char*>{
                          "insert into [拆分单明细] ([拆分日期],[拆分单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],"
                          "[单价],[数量],[总金额]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)",
                          "insert into [拆分单] ([拆分单号],[拆分日期],[仓库名称],[商品编号],[商品名称],[成本价],[数量],"
                          "[总金额],[经办人],[操作员],[备注]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,'')",
                          "update [商品信息] set [库存数量]=?1 where [商品编号]=?2",
                          "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3"}
                    : std::initializer_list<const char*>{
                          "insert into [捆绑单明细] ([捆绑日期],[捆绑单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],"
                          "[单价],[数量],[总金额]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)",
                          "insert into [捆绑单] ([捆绑单号],[捆绑日期],[仓库名称],[商品编号],[商品名称],[成本价],[数量],"
                          "[总金额],[经办人],[操作员],[备注]) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,'')",
                          "update [商品信息] set [库存数量]=?1 where [商品编号]=?2",
                          "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3"})
    {
    }

    // goods, stock and warehouseStock run in parallel: entry i of each belongs to the same goods,
    // 31 entries for a document of 30 lines.
    struct Values {
        QByteArray number, date, warehouse, handler = "张三", op = "超级用户", head;
        QList<QByteArray> goods;
        std::vector<double> stock, warehouseStock;   // the lines' then the head's, after the move
    };

    // headSign is -1 for a split, which takes the head goods out of stock and puts the lines in,
    // and +1 for a bundle, which does the reverse. The stock is read afresh each round, because
    // run() writes finished quantities and earlier rounds have already changed them.
    static Values prepare(const inventory::SplitBundleDocument& d, int round, double headSign)
    {
        Values v;
        // Padded to ten digits: round 7 gives ZZ0000000007.
        v.number = QStringLiteral("ZZ%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = d.date.toString("yyyy-MM-dd").toUtf8();
        v.warehouse = d.warehouse.toUtf8();
        v.head = d.goodsNumber.toUtf8();
        // Works out one goods' stock after a move of q, in total and in the document's warehouse.
        // A split line of 2 on untouched stock gives 2002 and 1002.
        const auto after = [&](const QString& goods, double q) {
            v.goods << goods.toUtf8();
            v.stock.push_back(conn().scalar("select [库存数量] from [商品信息] where [商品编号]=:b", {{"b", goods}}).toDouble() + q);
            v.warehouseStock.push_back(conn().scalar("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]=:w",
                                                     {{"b", goods}, {"w", d.warehouse}}).toDouble() + q);
        };
        for (const auto& l : d.lines) after(l.goodsNumber, -headSign * l.quantity);
        after(d.goodsNumber, headSign * *d.quantity);
        return v;
    }

    // Steps 93 writes in one transaction: 30 lines, one head and two stock updates for each of 31
    // goods. The commit is inside the timed part, so the floor also pays for it.
    void run(const Values& v, const inventory::SplitBundleDocument& d)
    {
        st.begin();
        const QByteArray name = "婴儿奶瓶", unit = "盒", model = "120ml", colour = "白";
        for (const auto& l : d.lines)
            st.write(0, v.date, v.number, l.goodsNumber.toUtf8(), name, model, colour, unit, l.price.toDouble(),
                     l.quantity, l.amount.toDouble());
        st.write(1, v.number, v.date, v.warehouse, v.head, name, d.cost.toDouble(), *d.quantity,
                 inventory::SplitBundleHeadTotal(d.cost, *d.quantity).toDouble(), v.handler, v.op);
        for (int i = 0; i < v.goods.size(); ++i) {
            st.write(2, v.stock[size_t(i)], v.goods[i]);
            st.write(3, v.warehouseStock[size_t(i)], v.goods[i], v.warehouse);
        }
        st.commit();
    }
};

void measure(sqlite3* h, DocumentKind kind, int rounds, const char* what)
{
    // Must agree with the kind: it sets the direction in which prepare() moves the stock.
    const double headSign = kind == DocumentKind::Split ? -1 : 1;
    std::vector<double> posting, bare;
    // Prepared once ahead of the rounds, so the floor's time holds no statement compilation.
    BareSplitBundle floor(h, kind);
    for (int round = 0; round < rounds; ++round) {
        const inventory::SplitBundleDocument d = document(kind, round);
        // The parity of the round decides which side goes first, so neither always profits from
        // what the other left in the cache.
        bench::pairedRound(
            round % 2 == 0, posting,
            [&] { kind == DocumentKind::Split ? inventory::PostSplit(d) : inventory::PostBundle(d); }, bare,
            [&] {
                // The shift by 1000 gives the floor other goods than the posting of the same
                // round: in round 0 the heads are goods 9000 and goods 0. As 1000 is even, both
                // still use the same warehouse.
                const inventory::SplitBundleDocument b = document(kind, round + 1000);
                const BareSplitBundle::Values v = BareSplitBundle::prepare(b, round, headSign);
                // Returns the time of run() alone; the 62 stock queries in prepare() stay outside
                // it.
                return bench::timed([&] { floor.run(v, b); });
            });
    }
    bench::printFigures(Columns, what, posting, "bare BEGIN..COMMIT", bare);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    std::printf("making the shop: %d goods, %d stock rows...\n", Goods, 2 * Goods);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();
    measure(h, DocumentKind::Split, run.rounds, "post a 30-line split");
    measure(h, DocumentKind::Bundle, run.rounds, "post a 30-line bundle");
    // The target is only printed; the exit code does not depend on the figures.
    std::printf("target: each posting at most 2x its floor\n");
    bench::closeShop();
    return 0;
}
