// The stock movement list on a year of documents: 100,000 receipt and
// 100,000 sale lines over 20,000 goods, 20,000 loss and 10,000 transfer
// lines, 1,000 splits and 1,000 bundles of three lines each, the goods
// numbers indexed in every line table. A timed run; the figure alternates
// with its floor:
//
//   - rebuilding and opening the list of one goods over the year through
//     RebuildStockMovementList, against the delete and the eleven source
//     statements prepared once and stepped in one bare BEGIN…COMMIT.
//
//   build/bench/stockmovement_bench [rounds]

#include "inventory/datasets.h"
#include "inventory/stockmovement.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QDate>

#include <array>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;
using bench::goodsNumber;

// Taken from the sales shop so that the "% Goods" in the loops below can only yield goods that the
// shop was made with.
constexpr int Goods = bench::SalesShop::Goods;
constexpr int ReceiptLines = 100000;
constexpr int LossLines = 20000;
constexpr int TransferLines = 10000;
constexpr int PerDocument = 30;
constexpr int Splits = 1000;
constexpr int PartsPerSplit = 3;
constexpr bench::Columns Columns{40, 30};

// Wraps after 365 documents, so every date stays in 2025: documents 0 and 365 both fall on 1
// January.
QDate dayOf(int document) { return QDate(2025, 1, 1).addDays(document % 365); }
// The number joins prefix, day and a four-digit counter that goes up by one each time the days
// wrap. Document 400 falls on day 35, 5 February, in the second pass, so "BS" gives BS2502050002.
// Day and pass together identify the document, so no number repeats within a prefix.
QString numberOf(const char* prefix, int document)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(prefix), dayOf(document).toString("yyMMdd"))
        .arg(document / 365 + 1, 4, 10, QChar('0'));
}

// The documents without money and the splits and bundles, beside the sales shop's sales and the receipts.
void addStockDocuments()
{
    for (int d = 0; d < LossLines / PerDocument; ++d) {
        const QString number = numberOf("BS", d);
        conn().exec("insert into [报损单] values (:n,:d,'主仓库','张三','超级用户','')", {{"n", number}, {"d", dayOf(d)}});
        for (int l = 0; l < PerDocument; ++l)
            conn().exec("insert into [报损单明细] ([报损日期],[报损单号],[商品编号],[商品名称],[单价],[数量],[总金额],[单位],"
                        "[规格型号],[颜色],[备注]) values(:d,:n,:b,'婴儿奶瓶',12.5,2,25,'盒','120ml','白','')",
                        {{"d", dayOf(d)}, {"n", number}, {"b", goodsNumber((d * PerDocument + l) % Goods)}});
    }
    for (int d = 0; d < (TransferLines + PerDocument - 1) / PerDocument; ++d) {
        const QString number = numberOf("DB", d);
        conn().exec("insert into [调拨单] values (:n,'主仓库','分仓库',:d,'张三','超级用户','')", {{"n", number}, {"d", dayOf(d)}});
        for (int l = 0; l < PerDocument && d * PerDocument + l < TransferLines; ++l)
            conn().exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
                        "values(:d,:n,:b,'婴儿奶瓶',3,'盒','120ml','白')",
                        {{"d", dayOf(d)}, {"n", number}, {"b", goodsNumber((d * PerDocument + l) % Goods)}});
    }
    // Splits and bundles differ only in the table names, the number prefix and the stride through
    // the goods. With strides 7 and 11 the 1,000 documents name goods up to 6,993 and 10,989, none
    // twice within a kind; document 0 names goods 0 in both.
    for (const auto& [kind, prefix, step] : {std::tuple{"拆分", "CF", 7}, std::tuple{"捆绑", "KB", 11}}) {
        const QString k = QString::fromUtf8(kind);
        for (int d = 0; d < Splits; ++d) {
            const QString number = numberOf(prefix, d);
            conn().exec(QStringLiteral("insert into [%1单] values(:n,:d,'主仓库',:b,'婴儿奶瓶',12.5,1,12.5,'张三','超级用户','')").arg(k),
                        {{"n", number}, {"d", dayOf(d)}, {"b", goodsNumber((d * step) % Goods)}});
            for (int l = 0; l < PartsPerSplit; ++l)
                conn().exec(QStringLiteral("insert into [%1单明细] ([%1日期],[%1单号],[商品编号],[商品名称],[规格型号],[颜色],"
                                           "[单位],[单价],[数量],[总金额]) values(:d,:n,:b,'婴儿奶瓶','120ml','白','盒',4.17,1,4.17)")
                                .arg(k),
                            {{"d", dayOf(d)}, {"n", number}, {"b", goodsNumber((d * PartsPerSplit + l) % Goods)}});
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    std::printf("making the shop: %d goods, %d receipt and %d sale lines, %d loss and %d transfer lines, "
                "%d splits and %d bundles...\n",
                Goods, ReceiptLines, bench::SalesShop::YearLines, LossLines, TransferLines, Splits, Splits);
    std::fflush(stdout);
    bench::makeSalesShop(run.folder(), 0);
    {
        // One transaction around all the inserts, as SQLite would otherwise commit each of them on
        // its own. It ends with this block, before the timed sides begin transactions of theirs.
        db::Transaction tx(conn());
        conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
        bench::addReceiptYear(ReceiptLines, PerDocument, Goods);
        addStockDocuments();
        tx.commit();
    }
    sqlite3* h = conn().handle();

    // Goods 00001 moves in every source: receipts, sales, a loss, a transfer, a split, a bundle and their parts.
    const QString goods = goodsNumber(0);
    const QString d1 = QStringLiteral("2025-01-01"), d2 = QStringLiteral("2025-12-31");
    std::array<QByteArray, inventory::AllMovementSources + 1> sql;
    sql[0] = "delete from [库存变动明细]";
    // Shifted by one because the delete holds slot 0: source i is statement i + 1, which is why
    // the bare loop runs from 1 up to and including AllMovementSources.
    for (int i = 0; i < inventory::AllMovementSources; ++i) sql[size_t(i + 1)] = inventory::StockMovementSource(i).toUtf8();
    // Written out by hand, so a further movement source needs a further entry here; the array and
    // the bare loop grow with AllMovementSources, this list does not.
    bench::BareWrites floor(h, {sql[0].constData(), sql[1].constData(), sql[2].constData(), sql[3].constData(),
                                sql[4].constData(), sql[5].constData(), sql[6].constData(), sql[7].constData(),
                                sql[8].constData(), sql[9].constData(), sql[10].constData(), sql[11].constData()});
    const QByteArray g = goods.toUtf8(), t1 = d1.toUtf8(), t2 = d2.toUtf8();
    const auto bare = [&] {
        floor.begin();
        // The delete comes first in the same transaction, so each round fills the table anew
        // instead of adding to the rows of the round before.
        floor.write(0);
        for (int i = 1; i <= inventory::AllMovementSources; ++i) floor.write(i, g, t1, t2);
        floor.commit();
    };

    std::vector<double> figure, floorTimes;
    int rows = 0;
    // The side that goes first changes each round, so that neither always profits from pages the
    // other has just brought into the cache.
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, figure,
            [&] {
                inventory::RebuildStockMovementList(goods, d1, d2);
                rows = inventory::ADODS_kcbdmx()->recordCount();
            },
            floorTimes, bare);
    char tail[64];
    std::snprintf(tail, sizeof tail, "   (%d movements)", rows);
    bench::printFigures(Columns, "rebuild and open, one goods, a year", figure, "eleven statements, bare", floorTimes,
                        tail);
    // The first round is given apart because the later ones run on a warmed cache. front() relies
    // on at least one round having run.
    std::printf("first rebuild and open %.3f ms; the open list holds %zu bytes\n", figure.front(),
                inventory::ADODS_kcbdmx()->memoryUsed());
    // Only printed, not checked: the exit code is 0 whatever the ratio. A floor of 2 ms would
    // allow 3 ms.
    std::printf("target: at most 1.5x its floor\n");

    inventory::ADODS_kcbdmx()->close();
    bench::closeShop();
    return 0;
}
