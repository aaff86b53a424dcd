// The purchase document query (采购单据查询) on a shop of 20,000 goods and a
// year of receipts (100,000 lines from 20 suppliers). A timed run; each
// figure alternates with its floor:
//
//   - 查询 over 31 days without a search text: the receipts, the lines of
//     the first, the goods summary of all suppliers, the lines of its first
//     goods and all lines, opened into the window's lists and grids, against
//     the same five statements stepped bare with sqlite3;
//   - the same with a supplier's whole name: the lists filtered, the summary
//     of that one supplier, against its five statements stepped bare.
//
//   build/bench/purchasequery_bench [rounds]

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/cgdjcxform.h"
#include "purchasing/documentqueries.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 100000;
constexpr int LinesPerReceipt = 30;
constexpr int Suppliers = 20;
constexpr bench::Columns Columns{40, 26};

QString supplierName(int i)
{
    return QStringLiteral("供货商%1").arg(i, 2, 10, QChar('0'));
}

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒','120ml','白','否',0,12.5,19.9,12.5,12.5,100,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)}});
    for (int s = 0; s < Suppliers; ++s)
        conn().exec("insert into [供货商] ([供货商名称],[我方应付金额]) values (:n,0)", {{"n", supplierName(s)}});
    bench::addReceiptYear(YearLines, LinesPerReceipt, Goods, 7, [](int r) { return supplierName(r % Suppliers); });
    tx.commit();
}

// The five statements of one 查询, stepped bare with the values the query binds.
struct BareQuery {
    QByteArray from, to, supplier, firstNumber, firstGoods;

    void run(sqlite3* h, const purchasing::PurchaseQueryLists& l) const
    {
        const QByteArray kind = QStringLiteral("采购进货").toUtf8();
        bench::stepAll(h, l.documents->sql(), {kind, from, to});
        bench::stepAll(h, l.documentLines->sql(), {firstNumber});
        if (supplier.isEmpty()) bench::stepAll(h, l.summaryAll->sql(), {kind, from, to});
        else bench::stepAll(h, l.summaryOne->sql(), {kind, from, to, supplier});
        bench::stepAll(h, l.goodsLines->sql(), {firstGoods, kind, from, to});
        bench::stepAll(h, l.allLines->sql(), {kind, from, to});
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    std::printf("making the shop: %d goods, %d receipt lines...\n", Goods, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    cgdjcxForm = new TcgdjcxForm();
    const purchasing::PurchaseQueryLists lists = purchasing::ReceiptQueryLists();
    const QDate from(2025, 5, 1), to(2025, 5, 31);

    for (const QString& typed : {QString(), supplierName(3)}) {
        TcgdjcxForm* f = cgdjcxForm;
        f->prepare(TcgdjcxForm::Caller::MainWindow);
        f->DateEdit1->setDate(from);
        f->DateEdit2->setDate(to);
        f->Edit1->setText(typed);
        // What the floor binds: the first receipt and the first goods the query shows.
        f->BitBtn2->click();
        BareQuery bare{from.toString("yyyy-MM-dd").toUtf8(), to.toString("yyyy-MM-dd").toUtf8(), typed.toUtf8(),
                       f->DBGrid1->dataset()->field("单据号").asString().toUtf8(),
                       f->DBGrid3->dataset()->field("商品编号").asString().toUtf8()};
        const int shown = f->DBGrid5->dataset()->recordCount();

        std::vector<double> figure, floor;
        for (int round = 0; round < run.rounds; ++round)
            bench::pairedRound(
                round % 2 == 0, figure, [&] { f->BitBtn2->click(); }, floor, [&] { bare.run(h, lists); });
        const QByteArray what = typed.isEmpty() ? QByteArray("查询, 31 days, no search")
                                                : QByteArray("查询, 31 days, one supplier");
        char tail[64];
        std::snprintf(tail, sizeof tail, "   (%d lines shown)", shown);
        bench::printFigures(Columns, what.constData(), figure, "same statements, bare", floor, tail);
        f->query()->closeLists();
    }

    delete cgdjcxForm;
    cgdjcxForm = nullptr;
    bench::closeShop();
    return 0;
}
