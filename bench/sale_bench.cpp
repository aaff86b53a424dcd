// The till's sale window on a shop of 20,000 goods with 30,000 extra
// barcodes and 1,000 points goods. A timed run; each figure alternates with
// its floor:
//
//   - a scan of an extra barcode into the code entry, through the lookup
//     order to the line in the buffer with the totals and the points
//     preview, drawn, against the same three lookups stepped bare, the
//     line's count and insert in its own transaction, the lines read again
//     into a plain grid of the window's grid's size and drawn, a bare sum of the
//     lines and one bare read of the bill's points goods;
//   - the 50th line of a bill entered the same way, against the same bare
//     work over the 50 lines.
//
//   build/bench/sale_bench [rounds]

#include "app/vekoraldmform.h"
#include "app/windowregistry.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/application.h"
#include "platform/ui/testhook.h"
#include "retail/registration.h"
#include "retail/zjxfform.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/modalhook.h"
#include "support/pairedtiming.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int ExtraBarcodes = 30000;
constexpr int PointsGoods = 1000;
constexpr int BillLines = 50;

QString extraBarcode(int i) { return QStringLiteral("69%1").arg(i, 11, 10, QChar('0')); }

constexpr bench::Columns Columns{40, 34, 8};

void makeShop(const QString& folder)
{
    bench::openShop(folder, "benchpass123");
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i)
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设售价],"
                    "[库存数量],[生产厂商],[备注],[商品条码]) values (:b,:n,'盒',:g,'白','否',1,19.9,100,'某厂','',:t)",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}, {"t", QStringLiteral("68%1").arg(i, 11, 10, QChar('0'))}});
    for (int i = 0; i < ExtraBarcodes; ++i)
        conn().exec("insert into [商品条码] ([商品编号],[商品条码]) values (:b,:t)",
                    {{"b", goodsNumber(i * 7 % Goods)}, {"t", extraBarcode(i)}});
    for (int i = 0; i < PointsGoods; ++i)
        conn().exec("insert into [积分商品] ([商品编号],[商品名称],[每件积分]) values (:b,'积分品',1.5)",
                    {{"b", goodsNumber(i * 20)}});
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    tx.commit();
}

// Counts a grid's paintings, so that a figure or floor that drew nothing would show it.
struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};
PaintCounter windowPaints, floorPaints;

// The window's code entry, as a scanner ends a code with Enter, until the grid shows the line.
double scan(TzjxfForm* w, const QString& code)
{
    w->Edit1->setText(code);
    return bench::timed([w] {
        w->Edit1KeyPress();
        QApplication::processEvents();
    });
}

struct Bare {
    sqlite3* h;
    bench::BareGrids grid{1};
    QByteArray linesSql;
    sqlite3_stmt* byNumber = nullptr;
    sqlite3_stmt* byBarcode = nullptr;
    sqlite3_stmt* lookup = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* sum = nullptr;
    sqlite3_stmt* points = nullptr;

    Bare(sqlite3* db, const QWidget* window) : h(db)
    {
        // The plain grid as large as the window's grid of the lines.
        grid.view(0)->setFixedSize(static_cast<const TzjxfForm*>(window)->DBGrid1->size());
        grid.view(0)->viewport()->installEventFilter(&floorPaints);
        linesSql = vekoralDMForm->ADODS_tmpxsd->sql().toUtf8();
        // The lookup order of a typed code: a goods number, a goods barcode, an extra barcode.
        sqlite3_prepare_v2(h, "select [商品编号] from [商品信息] where [商品编号]=?1", -1, &byNumber, nullptr);
        sqlite3_prepare_v2(h, "select [商品编号] from [商品信息] where [商品条码]=?1", -1, &byBarcode, nullptr);
        sqlite3_prepare_v2(h, "select [商品编号] from [商品条码] where [商品条码]=?1", -1, &lookup, nullptr);
        sqlite3_prepare_v2(h, "select count(*) from [临时销售单]", -1, &count, nullptr);
        sqlite3_prepare_v2(h, "select [商品编号],[每件积分] from [积分商品] where [商品编号] in "
                              "(select [商品编号] from [临时销售单])",
                           -1, &points, nullptr);
        sqlite3_prepare_v2(h, "insert into [临时销售单] ([序号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],"
                              "[总金额],[商品编号]) values (?1,'婴儿奶瓶','盒','120ml','白',19.9,1,1,19.9,?2)",
                           -1, &insert, nullptr);
        sqlite3_prepare_v2(h, "select sum([数量]),sum([总金额]) from [临时销售单]", -1, &sum, nullptr);
    }
    ~Bare()
    {
        for (sqlite3_stmt* s : {byNumber, byBarcode, lookup, count, insert, sum, points}) sqlite3_finalize(s);
    }

    double find(const QByteArray& barcode)
    {
        bool found = false;
        const double took = bench::timed([&] {
            for (sqlite3_stmt* s : {byNumber, byBarcode}) {
                sqlite3_bind_text(s, 1, barcode.constData(), int(barcode.size()), SQLITE_STATIC);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
            sqlite3_bind_text(lookup, 1, barcode.constData(), int(barcode.size()), SQLITE_STATIC);
            found = sqlite3_step(lookup) == SQLITE_ROW;
            sqlite3_reset(lookup);
        });
        if (!found) std::printf("barcode not found\n");
        return took;
    }

    double addLine(int number, const QByteArray& goods)
    {
        return bench::timed([&] {
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_step(count);
            sqlite3_reset(count);
            sqlite3_bind_int(insert, 1, number);
            sqlite3_bind_text(insert, 2, goods.constData(), int(goods.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            grid.model(0).load(h, linesSql);
            sqlite3_step(sum);
            sqlite3_reset(sum);
            while (sqlite3_step(points) == SQLITE_ROW) {}
            sqlite3_reset(points);
            bench::showAndDraw(&grid);
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods, %d extra barcodes, %d points goods...\n", Goods, ExtraBarcodes, PointsGoods);
    std::fflush(stdout);
    makeShop(run.folder());
    retail::registerWindows();
    app::createRegisteredWindows();

    bench::ModalHook hook;
    ui::setTestHook(&hook);
    std::vector<double> entry, entryFloor, fiftieth, fiftiethFloor;
    int drawnWindow = 0, drawnFloor = 0;
    hook.whileShown = [&](QDialog*) {
        TzjxfForm* w = zjxfForm;
        Bare bare(conn().handle(), w);
        w->DBGrid1->viewport()->installEventFilter(&windowPaints);
        for (int round = 0; round < rounds; ++round) {
            const QString code = extraBarcode((round * 7919) % ExtraBarcodes);
            // Taking turns to go first.
            const bool figureFirst = round % 2 == 0;
            bench::pairedRound(
                figureFirst, entry, [&] { return scan(w, code); }, entryFloor,
                [&] {
                    // The lookup, the line's insert and the totals, as the scan does them.
                    const double took = bare.find(code.toUtf8()) + bare.addLine(1, goodsNumber(round).toUtf8());
                    conn().exec("delete from [临时销售单] where rowid=(select max(rowid) from [临时销售单])");
                    if (!figureFirst) vekoralDMForm->ADODS_tmpxsd->reopen();
                    return took;
                });
            if (w->lines().count() != 1) std::printf("the scan made no line\n");
            w->lines().clear();
            w->linesChanged();

            // A bill of 49 lines, then the 50th.
            for (int l = 0; l < BillLines - 1; ++l) scan(w, goodsNumber((round * 131 + l * 37) % Goods));
            const QString last = extraBarcode((round * 104729 + 11) % ExtraBarcodes);
            const int windowBefore = windowPaints.n, floorBefore = floorPaints.n;
            bench::pairedRound(
                figureFirst, fiftieth, [&] { return scan(w, last); }, fiftiethFloor,
                [&] {
                    if (figureFirst) return bare.addLine(BillLines + 1, goodsNumber(round).toUtf8());
                    // Going first, the floor's line is taken out again before the window's 50th.
                    const double took = bare.addLine(BillLines, goodsNumber(round).toUtf8());
                    conn().exec("delete from [临时销售单] where rowid=(select max(rowid) from [临时销售单])");
                    vekoralDMForm->ADODS_tmpxsd->reopen();
                    return took;
                });
            drawnWindow += windowPaints.n - windowBefore;
            drawnFloor += floorPaints.n - floorBefore;
            w->lines().clear();
            w->linesChanged();
        }
    };
    retail::OpenSale(retail::SaleKind::Sale, {"0000", "无卡客户", "不优惠", "无卡客户", "0分", "0.00元", "0.00元", Money()});
    bench::printFigures(Columns, "scan an extra barcode into the bill", entry, "bare lookups, insert, grid, sum", entryFloor);
    bench::printFigures(Columns, "the 50th line with totals and points", fiftieth, "bare insert, grid, sum, points", fiftiethFloor);
    std::printf("grid paintings in the %d timed 50th lines: the window's %d, the floor's %d\n", rounds, drawnWindow,
                drawnFloor);

    ui::setTestHook(nullptr);
    app::destroyRegisteredWindows();
    bench::closeShop();
    return 0;
}
