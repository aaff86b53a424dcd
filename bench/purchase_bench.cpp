// The purchase receipt on a shop of 20,000 goods and a year of receipts
// (100,000 lines). A timed run; each figure alternates with its floor:
//
//   - posting a 30-line receipt with a debt and a cash part through the
//     posting function, against the same writes with their values worked
//     out beforehand, prepared once and stepped in one BEGIN…COMMIT;
//   - opening the receipt's goods picker (tree, the shown tab's list, the
//     picked list), against a bare sqlite3 step loop over that list's query
//     holding its rows in a plain model under a plain grid;
//   - the first showing of the 商品列表 tab, which reads its list, against
//     the same bare loop over that query;
//   - one keystroke of the picker's search over its two searched lists,
//     against a plain scan of the same texts;
//   - laying out a saved 30-line receipt for its print (header, supplier,
//     shop and lines read, capitals written, the layout filled and laid
//     out), against laying out a bare report of the same items as fixed
//     texts, boxes and rules.
//
//   build/bench/purchase_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "platform/ui/testhook.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgjhzjspform.h"
#include "purchasing/datasets.h"
#include "purchasing/documentprint.h"
#include "purchasing/movingaverage.h"
#include "purchasing/receipt.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "support/modalhook.h"
#include "support/pickerkeystrokes.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 100000;
constexpr int LinesPerReceipt = 30;
constexpr bench::Columns Columns{34, 28};

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    QList<qint64> leaves;
    for (int top = 0; top < 20; ++top) {
        conn().exec("insert into [商品类型] ([商品类型],[父结点]) values (:n,0)", {{"n", QStringLiteral("大类%1").arg(top)}});
        const qint64 parent = conn().lastInsertRowId();
        for (int sub = 0; sub < 9; ++sub) {
            conn().exec("insert into [商品类型] ([商品类型],[父结点]) values (:n,:p)",
                        {{"n", QStringLiteral("小类%1-%2").arg(top).arg(sub)}, {"p", parent}});
            leaves << conn().lastInsertRowId();
        }
    }
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注],[进货日期]) values "
                    "(:b,:n,'盒',:g,'白','否',:c,12.5,19.9,12.5,12.5,100,'某某母婴用品厂','',:d)",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}, {"c", leaves[i % leaves.size()]},
                     {"d", i % 2 ? QVariant(QStringLiteral("2025-06-01")) : QVariant()}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,100,12.5)", {{"b", goodsNumber(i)}});
    }
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // A year of receipts.
    bench::addReceiptYear(YearLines, LinesPerReceipt, Goods);
    tx.commit();
}

purchasing::PurchaseReceipt receipt(int round)
{
    purchasing::PurchaseReceipt r;
    r.party = "普通供货商";
    r.warehouse = "主仓库";
    r.handler = "张三";
    r.operatorName = "超级用户";
    r.date = QDate(2026, 1, 1).addDays(round / 9000);
    for (int l = 0; l < LinesPerReceipt; ++l) {
        basedata::DocumentLine line;
        line.goodsNumber = goodsNumber((round * 97 + l * 613) % Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.price = *Money::parse("13.75");
        line.quantity = 3;
        line.amount = lineAmount(line.quantity, line.price);
        r.lines << line;
        r.due += line.amount;
    }
    r.paid = *Money::parse("300");
    r.debt = r.due - r.paid;
    return r;
}

// The posting's writes, their values worked out before the clock starts.
struct BareReceipt {
    BareWrites st;

    explicit BareReceipt(sqlite3* h)
        : st(h, {
              "insert into [进货单号] ([开单日期],[单据号]) values(?1,?2)",
              "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
              "values(?1,?2,?3,'','',?4,?5,1,?6,?7)",
              "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
              "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
              "values(?1,?2,'',?3,?4,?5,?6,?7,0,?8,?9,'','',0,'采购进货','进货支付','','进货单',1)",
              "update [供货商] set [我方应付金额]=?1 where [供货商名称]=?2",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,?2,'现金','采购进货',?3,?4,?5,'')",
              "update [帐户信息] set [累计余额]=?1 where [现金及银行]='现金'",
              "update [商品信息] set [库存数量]=?1,[最近进价]=?2,[成本价]=?3,[进货日期]=?4 where [商品编号]=?5",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
          })
    {
    }

    struct Values {
        QByteArray number, date, supplier = "普通供货商", warehouse = "主仓库", handler = "张三", op = "超级用户";
        QList<QByteArray> goods;
        double due, paid, debt, payable, balance;
        std::vector<double> stock, cost, warehouseStock;
    };

    // What the posting would write for a receipt, read before the clock starts.
    Values prepare(const purchasing::PurchaseReceipt& r, int round)
    {
        Values v;
        v.number = QStringLiteral("BJ%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = r.date.toString("yyyy-MM-dd").toUtf8();
        v.due = r.due.toDouble();
        v.paid = r.paid.toDouble();
        v.debt = r.debt.toDouble();
        v.payable = conn().scalar("select [我方应付金额] from [供货商] where [供货商名称]='普通供货商'").toDouble() + v.debt;
        v.balance = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() - v.paid;
        for (const auto& l : r.lines) {
            v.goods << l.goodsNumber.toUtf8();
            const double q0 = conn().scalar("select [库存数量] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble();
            const Money c0 = Money::fromDouble(
                conn().scalar("select [成本价] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble());
            v.stock.push_back(q0 + l.quantity);
            v.cost.push_back(purchasing::MovingAverageCost(q0, c0, l.quantity, l.amount).toDouble());
            v.warehouseStock.push_back(conn().scalar("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]='主仓库'",
                                                     {{"b", l.goodsNumber}}).toDouble() + l.quantity);
        }
        return v;
    }

    void run(const Values& v, const purchasing::PurchaseReceipt& r)
    {
        st.begin();
        st.write(0, v.date, v.number);
        const QByteArray name = "婴儿奶瓶", unit = "盒";
        for (int i = 0; i < r.lines.size(); ++i)
            st.write(1, v.number, v.goods[i], name, unit, r.lines[i].price.toDouble(), r.lines[i].quantity,
                     r.lines[i].amount.toDouble());
        st.write(2, v.number, v.date, v.supplier, v.warehouse, v.due, v.paid, v.debt, v.handler, v.op);
        st.write(3, v.payable, v.supplier);
        st.write(4, v.date, v.number, -v.paid, v.handler, v.supplier);
        st.write(5, v.balance);
        for (int i = 0; i < r.lines.size(); ++i) {
            const size_t k = size_t(i);
            st.write(6, v.stock[k], r.lines[i].price.toDouble(), v.cost[k], v.date, v.goods[i]);
            st.write(7, v.warehouseStock[k], v.goods[i], v.warehouse);
        }
        st.commit();
    }
};

// The list's query stepped bare, its rows held in a plain model under a plain grid, as the
// picker's list holds them before it is drawn.
double bareListLoop(sqlite3* h, db::Dataset* ds, bench::BareGrids& grid)
{
    const QByteArray sql = ds->sql().toUtf8();
    return bench::timed([&] { grid.model(0).load(h, sql); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods, %d receipt lines...\n", Goods, YearLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    // Posting against its bare floor, alternating.
    std::vector<double> posting, bare;
    QString posted;
    {
        BareReceipt floor(h);
        for (int round = 0; round < rounds; ++round) {
            const purchasing::PurchaseReceipt r = receipt(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { posted = purchasing::PostPurchaseReceipt(r); }, bare,
                [&] {
                    const purchasing::PurchaseReceipt b = receipt(round + 1000);
                    const BareReceipt::Values v = floor.prepare(b, round);
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line receipt", posting, "bare BEGIN..COMMIT", bare);

    // The print of the last receipt posted, against a bare report of what it lays out.
    {
        cgjhreportForm = new TcgjhreportForm();
        const bench::LayoutTimes print = bench::timeLayout(
            rounds, true,
            [&] {
                cgjhreportForm->fill(purchasing::ReadPurchaseDocument(posted, purchasing::PurchaseDocumentKind::Receipt),
                                     purchasing::OpenPurchaseDocumentLines(posted, purchasing::PurchaseDocumentKind::Receipt));
                return cgjhreportForm->layout();
            },
            "print");
        std::printf("(the print lays out %zu items; the first time %.3f ms, its floor %.3f ms)\n", print.items,
                    print.firstMs, print.firstFloorMs);
        bench::printFigures(Columns, "lay out a 30-line receipt print", print.figure, "bare report, same items", print.floor);
        delete cgjhreportForm;
        cgjhreportForm = nullptr;
    }

    // The picker: opening and one search keystroke.
    cgjhzjspForm = new TcgjhzjspForm();
    bench::ModalHook hook;
    ui::setTestHook(&hook);
    basedata::LineBuffer target = purchasing::ReceiptLines();
    target.dataset()->open();
    std::vector<double> opening, openingFloor, tab, tabFloor, keystroke, keystrokeFloor;
    QElapsedTimer clock;
    bench::BareGrids bareList(1);
    hook.whileShown = [&](QDialog*) {
        opening.push_back(double(clock.nsecsElapsed()) / 1e6);
        tab.push_back(bench::timed([] { cgjhzjspForm->PageControl1->setCurrentIndex(1); }));
    };
    const auto floors = [&] {
        openingFloor.push_back(bareListLoop(h, purchasing::ADODS_spqdjj(), bareList));
        tabFloor.push_back(bareListLoop(h, purchasing::ADODS_splbjj(), bareList));
    };
    // Taking turns to go first.
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) floors();
        clock.start();
        cgjhzjspForm->pick(target, "主仓库");
        if (round % 2 == 0) floors();
    }

    hook.whileShown = [&](QDialog*) { bench::timeSearchKeystrokes(cgjhzjspForm, rounds, keystroke, keystrokeFloor); };
    cgjhzjspForm->pick(target, "主仓库");
    bench::printFigures(Columns, "open the picker (20,000 goods)", opening, "bare loop, its rows held", openingFloor);
    bench::printFigures(Columns, "first show of the category tab", tab, "bare loop, its rows held", tabFloor);
    bench::printFigures(Columns, "search keystroke, two lists", keystroke, "plain scan of the texts", keystrokeFloor);

    ui::setTestHook(nullptr);
    delete cgjhzjspForm;
    cgjhzjspForm = nullptr;
    bench::closeShop();
    return 0;
}
