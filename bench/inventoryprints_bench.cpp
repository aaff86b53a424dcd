// The transfer slip and the split document of 50 lines each, on a shop with
// a year of transfers and splits (10,000 lines each): reading the header and
// the lines by number, filling the layout and laying it out, against a bare
// report holding the same laid-out items as fixed ones. The two take turns
// in one run.
//
//   build/bench/inventoryprints_bench [rounds]

#include "app/vekoraldmform.h"
#include "inventory/cfkbreportform.h"
#include "inventory/datasets.h"
#include "inventory/lltlreportform.h"
#include "inventory/stockdocuments.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QDate>

#include <cstdio>

namespace {

using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 2000;
constexpr int YearLines = 10000;
// 10,000 lines at 50 each make 200 transfers and 200 splits.
constexpr int LinesPerDocument = 50;
constexpr bench::Columns Columns{34, 24};

// Turns a document's index into its number: prefix, day, then a four-digit count of passes through
// the year. number("DB", 100) is DB2504110001, as day 100 after 1 January 2025 is 11 April.
// makeShop and main both call it, so main can name a document without looking it up.
QString number(const char* prefix, int d)
{
    const QDate day = QDate(2025, 1, 1).addDays(d % 365);
    return QStringLiteral("%1%2%3").arg(QString::fromLatin1(prefix), day.toString("yyMMdd")).arg(d / 365 + 1, 4, 10, QChar('0'));
}

// Writes one transfer and one split for each index d, both on the same day and with the same 50
// goods, so the two prints read documents of equal length out of tables of equal size.
void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[成本价],"
                    "[库存数量]) values (:b,:n,'盒',:g,'白','否',0,12.5,1000)",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号加长型防胀气宽口径").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
    conn().exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    for (int d = 0; d < YearLines / LinesPerDocument; ++d) {
        const QString db = number("DB", d), cf = number("CF", d);
        const QString day = QDate(2025, 1, 1).addDays(d % 365).toString("yyyy-MM-dd");
        // No column list here or in the split's header below, so the values must follow the
        // table's own column order and number.
        conn().exec("insert into [调拨单] values (:n,'主仓库','分仓库',:d,'张三','超级用户','分仓库:补货')",
                    {{"n", db}, {"d", day}});
        conn().exec("insert into [拆分单] values (:n,:d,'主仓库',:g,'婴儿奶瓶礼盒',12.5,2,25,'张三','超级用户','')",
                    {{"n", cf}, {"d", day}, {"g", goodsNumber(d % Goods)}});
        for (int l = 0; l < LinesPerDocument; ++l) {
            // 17 shares no factor with 2,000, so the 50 lines of a document name 50 different
            // goods. Document 100 starts at 13100 % 2000 = 1100 and goes on with 1117, 1134 and so
            // forth.
            const QString goods = goodsNumber((d * 131 + l * 17) % Goods);
            conn().exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
                        "values(:d,:n,:b,'婴儿奶瓶加长型防胀气宽口径',2,'盒','120ml','白')",
                        {{"d", day}, {"n", db}, {"b", goods}});
            // Fifty lines of 0.25 add up to 12.5, the price in the split's header, and two bundles
            // at that price make its 25.
            conn().exec("insert into [拆分单明细] ([拆分日期],[拆分单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],"
                        "[数量],[总金额]) values(:d,:n,:b,'婴儿奶瓶加长型防胀气宽口径','120ml','白','盒',0.25,1,0.25)",
                        {{"d", day}, {"n", cf}, {"b", goods}});
        }
    }
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    std::printf("making the shop: %d goods, %d transfer and %d split lines...\n", Goods, YearLines, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    lltlreportForm = new TlltlreportForm();
    cfkbreportForm = new TcfkbreportForm();
    // Index 100 lies in the middle of the 200 documents, so its lines are neither the first nor
    // the last in their table.
    const QString transfer = number("DB", 100), split = number("CF", 100);

    // What each print does before its preview: the header and the lines read by number, the fill, the layout.
    const bench::LayoutTimes slip = bench::timeLayout(
        run.rounds, true,
        [&] {
            // The header is read again in every round, as part of the timed work. If none is
            // found, value_or fills the slip from an empty header instead.
            const auto header = inventory::ReadTransferSlipHeader(transfer);
            db::Dataset* lines = inventory::ADOQ_dbdmxxx();
            // Closed, given its number and opened again, so that each round queries the lines anew
            // rather than laying out rows still held from the round before.
            lines->close();
            lines->setParam("dh", transfer);
            lines->open();
            lltlreportForm->fill(QStringLiteral("母婴用品店"), header.value_or(inventory::TransferSlipHeader{}), lines);
            return lltlreportForm->layout();
        },
        "transfer slip");
    std::printf("(the slip lays out %zu items; the first time %.3f ms, its floor %.3f ms)\n", slip.items, slip.firstMs,
                slip.firstFloorMs);
    bench::printFigures(Columns, "lay out a 50-line transfer slip", slip.figure, "bare report, same items", slip.floor);

    const bench::LayoutTimes document = bench::timeLayout(
        run.rounds, true,
        [&] {
            // The same steps as for the slip. The kind passed to the read and to the fill must
            // agree, since both functions take it as a parameter and serve more than this one
            // document.
            const auto header = inventory::ReadSplitBundleHeader(basedata::DocumentKind::Split, split);
            db::Dataset* lines = inventory::ADOQ_cfdmxQ();
            lines->close();
            lines->setParam("cfdh", split);
            lines->open();
            cfkbreportForm->fill(basedata::DocumentKind::Split, header.value_or(inventory::SplitBundleHeader{}), lines,
                                 QStringLiteral("商品名称"));
            return cfkbreportForm->layout();
        },
        "split document");
    std::printf("(the split document lays out %zu items; the first time %.3f ms, its floor %.3f ms)\n", document.items,
                document.firstMs, document.firstFloorMs);
    bench::printFigures(Columns, "lay out a 50-line split document", document.figure, "bare report, same items",
                        document.floor);
    std::printf("target: under 50 ms each\n");

    // The forms are globals that this function creates, so it also deletes them, and sets them to
    // null so that no dangling pointer stays behind. This comes before the shop is closed.
    delete lltlreportForm;
    lltlreportForm = nullptr;
    delete cfkbreportForm;
    cfkbreportForm = nullptr;
    bench::closeShop();
    return 0;
}
