// The goods movement statistics on a year of documents: 20,000 goods and
// 100,000 trade lines (40,000 receipt, 10,000 purchase-return, 40,000 sale
// and 10,000 customer-return lines, 30 to a document). A timed run; the
// figure alternates with its floor:
//
//   - rebuilding [商品变动统计] over the year and opening its list through
//     RebuildGoodsMovementStatistics, against one bare grouped select of the
//     same totals (and each goods' stock) stepped to its end.
//
//   build/bench/goodsmovementstats_bench [rounds]

#include "inventory/datasets.h"
#include "inventory/goodsmovementstats.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QDate>

#include <cstdio>
#include <tuple>
#include <vector>

namespace {

using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int PerDocument = 30;
constexpr bench::Columns Columns{40, 30};

// The kinds with their prefix, their lines in the year and the sign they are stored with.
struct Kind {
    const char* kind;
    const char* prefix;
    int lines;
    double sign;
};
// Returns carry -1, so a plain sum over a kind and its return is already net: 3 received and 2
// sent back are stored as 3 and -2 and add up to 1.
constexpr Kind Kinds[] = {{"采购进货", "CJ", 40000, 1},
                          {"采购退货", "CT", 10000, -1},
                          {"商品销售", "XS", 40000, 1},
                          {"销售退货", "XT", 10000, -1}};

// Each kind's documents run through the 365 days of 2025 and start again on 1 January, so every
// line falls inside the range main asks for. All inserts share one transaction, which spares
// SQLite a commit for each row.
void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量]) "
                    "values (:b,:n,'盒',:g,'白','否',1,100)",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
    // Runs on across the kinds without starting again, so the spread of goods and quantities
    // carries on from one kind to the next.
    int line = 0;
    for (const Kind& k : Kinds) {
        // Rounds up, so that a remainder gets a shorter document: 40,000 lines make 1,333 full
        // documents and one of 10 lines.
        for (int d = 0; d < k.lines / PerDocument + (k.lines % PerDocument ? 1 : 0); ++d) {
            const QDate day = QDate(2025, 1, 1).addDays(d % 365);
            // The last four digits count the passes through the year and keep numbers unique
            // within a prefix: d = 0 gives CJ2501010001, and d = 365 falls on the same day as
            // CJ2501010002.
            const QString number = QStringLiteral("%1%2%3").arg(QLatin1String(k.prefix), day.toString("yyMMdd"))
                                       .arg(d / 365 + 1, 4, 10, QChar('0'));
            conn().exec("insert into [单据汇总] ([单据号],[开单日期],[仓库名称],[经办人],[操作员],[业务类型]) "
                        "values (:n,:d,'主仓库','张三','超级用户',:k)",
                        {{"n", number}, {"d", day}, {"k", QString::fromUtf8(k.kind)}});
            for (int l = 0; l < PerDocument && d * PerDocument + l < k.lines; ++l, ++line)
                conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[单价],[折扣率],"
                            "[数量],[总金额]) values (:n,:b,'婴儿奶瓶','盒','120ml',12.35,1,:q,:a)",
                            {{"n", number}, {"b", goodsNumber(int((line * 7919LL) % Goods))},
                             {"q", k.sign * (1 + line % 3)}, {"a", k.sign * 12.35 * (1 + line % 3)}});
        }
    }
    tx.commit();
}

// The same totals per goods in one grouped select, money summed exactly as the rebuild sums it.
QString groupedTotals()
{
    const QString in = QStringLiteral("h.[业务类型] in ('采购进货','采购退货')");
    const QString out = QStringLiteral("h.[业务类型] in ('商品销售','销售退货')");
    // Returns are stored negative, so their own columns negate them, while the net columns sum
    // them as they stand. The money cases have no else: rows of the other side give null, which an
    // SQL sum skips. The four texts go in through one arg call, so that a percent sign inside one
    // is not taken for a placeholder.
    return QStringLiteral(
               "select m.[商品编号],min(m.[商品名称]),min(m.[单位]),min(m.[规格型号]),"
               "(select [库存数量] from [商品信息] g where g.[商品编号]=m.[商品编号]),"
               "sum(case when h.[业务类型]='采购进货' then m.[数量] else 0 end),"
               "sum(case when h.[业务类型]='采购退货' then -m.[数量] else 0 end),"
               "sum(case when %1 then m.[数量] else 0 end),%2,"
               "sum(case when h.[业务类型]='商品销售' then m.[数量] else 0 end),"
               "sum(case when h.[业务类型]='销售退货' then -m.[数量] else 0 end),"
               "sum(case when %3 then m.[数量] else 0 end),%4 "
               "from [单据汇总] h join [单据明细] m on m.[单据号]=h.[单据号] "
               "where h.[业务类型] in ('采购进货','采购退货','商品销售','销售退货') "
               "and h.[开单日期]>=?1 and h.[开单日期]<=?2 group by m.[商品编号]")
        .arg(in, db::moneySumSql(QStringLiteral("case when %1 then m.[总金额] end").arg(in)), out,
             db::moneySumSql(QStringLiteral("case when %1 then m.[总金额] end").arg(out)));
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 11);
    int lines = 0;
    for (const Kind& k : Kinds) lines += k.lines;
    std::printf("making the shop: %d goods, %d trade lines over a year...\n", Goods, lines);
    std::fflush(stdout);
    makeShop(run.folder());

    const QString d1 = QStringLiteral("2025-01-01"), d2 = QStringLiteral("2025-12-31");
    // Put together before the rounds, so that building the text stays out of the floor's time.
    const QByteArray sql = groupedTotals().toUtf8(), t1 = d1.toUtf8(), t2 = d2.toUtf8();
    std::vector<double> figure, floorTimes;
    // Both keep the last round's count. Every goods has lines in the range, so the select gives
    // 20,000 groups.
    int rows = 0, grouped = 0;
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, figure,
            [&] {
                inventory::RebuildGoodsMovementStatistics(d1, d2, QString());
                rows = inventory::ADODS_spbdtj()->recordCount();
            },
            floorTimes, [&] { grouped = bench::stepAll(conn().handle(), sql.constData(), {t1, t2}); });
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d goods; the select %d)", rows, grouped);
    bench::printFigures(Columns, "rebuild and open, a year", figure, "grouped select, bare", floorTimes, tail);
    std::printf("first rebuild and open %.3f ms; the open list holds %zu bytes\n", figure.front(),
                inventory::ADODS_spbdtj()->memoryUsed());
    std::printf("target: at most 2x its floor\n");

    // The list is still open from the last round, and is closed before the shop under it.
    inventory::ADODS_spbdtj()->close();
    bench::closeShop();
    return 0;
}
