// The reference pickers on a shop of 20,000 goods and a year of sales
// (100,000 sale and customer-return lines). A timed run; the figure
// alternates with its floor:
//
//   - 全部 of the buying picker over the year: the work list emptied and
//     filled with every goods and its net sales, then read into its grid;
//     against a bare sqlite3 step of the grouped select of the net sales
//     plus the 20,000 inserts, their values worked out beforehand, prepared
//     once and stepped in one BEGIN…COMMIT.
//
//   build/bench/reference_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/datasets.h"
#include "inventory/jhckzjspform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dateedit.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QPushButton>

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 100000;
constexpr int LinesPerDocument = 10;
constexpr bench::Columns Columns{30, 30};

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < 20; ++i)
        conn().exec("insert into [商品类型] ([商品类型],[父结点]) values(:n,0)", {{"n", QStringLiteral("类别%1").arg(i)}});
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[成本价],"
                    "[库存数量],[生产厂商],[备注]) values (:b,:n,'盒',:g,'白','否',:c,12.5,:k,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}, {"c", 1 + i % 21}, {"k", i % 50}});
    // A year of sales with one document in ten a customer return, spread over the days of 2025.
    const int documents = YearLines / LinesPerDocument;
    for (int d = 0; d < documents; ++d) {
        const QDate day = QDate(2025, 1, 1).addDays(d % 365);
        const bool back = d % 10 == 9;
        const QString number = QStringLiteral("%1%2%3")
                                   .arg(back ? "XT" : "XS", day.toString("yyMMdd"))
                                   .arg(d / 365 + 1, 4, 10, QChar('0'));
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[仓库名称],[业务类型],[客户对象]) values (:n,:d,'主仓库',:k,2)",
                    {{"n", number}, {"d", day}, {"k", back ? "销售退货" : "商品销售"}});
        for (int l = 0; l < LinesPerDocument; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
                        "values(:n,:b,'婴儿奶瓶',19.9,1,:q,19.9)",
                        {{"n", number}, {"b", goodsNumber((d * 131 + l * 17) % Goods)}, {"q", back ? -1 : 2}});
    }
    tx.commit();
}

// The grouped net sales and the work list's inserts, stepped bare.
struct BareAll {
    BareWrites st;
    struct Row {
        QByteArray goods, name, category, unit, model, colour;
        double sales, stock;
    };
    std::vector<Row> rows;

    explicit BareAll(sqlite3* h)
        : st(h, {"delete from [进退货商品]",
                 "insert into [进退货商品] ([商品编号],[商品名称],[所属类别],[单位],[规格型号],[颜色],[销售数量],[库存数量]) "
                 "values(?1,?2,?3,?4,?5,?6,?7,?8)"})
    {
        // What the inserts write, worked out before the clock starts.
        db::Statement goods(conn(),
                            "select g.[商品编号],g.[商品名称],coalesce(t.[商品类型],''),g.[单位],g.[规格型号],g.[颜色],"
                            "g.[库存数量] from [商品信息] g left join [商品类型] t on t.[编号]=g.[类别编号] "
                            "order by g.[商品编号]",
                            {});
        while (goods.step())
            rows.push_back({goods.value(0).toString().toUtf8(), goods.value(1).toString().toUtf8(),
                            goods.value(2).toString().toUtf8(), goods.value(3).toString().toUtf8(),
                            goods.value(4).toString().toUtf8(), goods.value(5).toString().toUtf8(), 0,
                            goods.value(6).toDouble()});
    }

    void run(sqlite3* h)
    {
        bench::stepAll(h,
                       "select m.[商品编号],sum(m.[数量]) from [单据明细] m join [单据汇总] h on h.[单据号]=m.[单据号] "
                       "where h.[开单日期]>=?1 and h.[开单日期]<=?2 and h.[业务类型] in ('商品销售','销售退货') "
                       "group by m.[商品编号]",
                       {"2025-01-01", "2025-12-31"});
        st.begin();
        BareWrites::step(st[0]);
        for (const Row& r : rows)
            st.write(1, r.goods, r.name, r.category, r.unit, r.model, r.colour, r.sales, r.stock);
        st.commit();
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 11);
    std::printf("making the shop: %d goods, %d sale lines...\n", Goods, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    auto* picker = new TjhckzjspForm();
    picker->DateEdit1->setDate(QDate(2025, 1, 1));
    picker->DateEdit2->setDate(QDate(2025, 12, 31));
    BareAll floor(h);
    std::vector<double> figure, bare;
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, figure, [&] { picker->BitBtn2->click(); }, bare, [&] { floor.run(h); });
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d goods listed)", inventory::ADODS_jthsp()->recordCount());
    bench::printFigures(Columns, "全部, a year of sales", figure, "grouped select + inserts", bare, tail);
    std::printf("target: at most 2x its floor\n");

    inventory::ADODS_jthsp()->close();
    delete picker;
    bench::closeShop();
    return 0;
}
