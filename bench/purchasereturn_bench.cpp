// The purchase return on a shop of 20,000 goods, each held in the main
// warehouse, and a year of receipts (100,000 lines). A timed run; each
// figure alternates with its floor:
//
//   - posting a 30-line whole return with a part refunded through the
//     posting function, against the same writes with their values worked
//     out beforehand, prepared once and stepped in one BEGIN…COMMIT;
//   - opening the return's goods picker on the warehouse's 20,000 stock
//     rows, against a bare sqlite3 step loop over that list's query holding
//     its rows in a plain model under a plain grid;
//   - one keystroke of the picker's search over its two lists, against a
//     plain scan of the same texts.
//
//   build/bench/purchasereturn_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/testhook.h"
#include "purchasing/cgthzjspform.h"
#include "purchasing/datasets.h"
#include "purchasing/movingaverage.h"
#include "purchasing/purchasereturn.h"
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

#include <cstdio>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::goodsNumber;
using bench::receiptNumber;

constexpr int Goods = 20000;
constexpr int YearLines = 100000;
// Sizes both the receipts of the year and the returns, so a return has as many lines as a receipt
// was asked to have.
constexpr int LinesPerDocument = 30;
constexpr bench::Columns Columns{34, 28};

// Fills the shop in one transaction, so the tens of thousands of inserts share a single commit
// instead of each paying for its own.
void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                    "[预设售价],[最近进价],[成本价],[库存数量],[生产厂商],[备注]) values "
                    "(:b,:n,'盒',:g,'白','否',0,12.5,19.9,12.5,12.5,1000,'某某母婴用品厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        // No column list here, so the five values depend on the table's column order. The quantity
        // 1000 repeats the goods record's stock, which keeps the total and the only warehouse
        // holding it in step.
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,1000,12.5)", {{"b", goodsNumber(i)}});
    }
    // The same name that wholeReturn puts in as handler.
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    bench::addReceiptYear(YearLines, LinesPerDocument, Goods);
    tx.commit();
}

// Builds the return for one round by formula, without reading the shop, so the same round gives
// the same document. Both the posting and its floor take their input from here.
purchasing::PurchaseReturn wholeReturn(int round)
{
    purchasing::PurchaseReturn r;
    r.party = "普通供货商";
    r.warehouse = "主仓库";
    r.handler = "张三";
    r.operatorName = "超级用户";
    // Integer division: rounds 0 to 8999 all fall on 2026-01-01, round 9000 on the next day.
    r.date = QDate(2026, 1, 1).addDays(round / 9000);
    r.originalDocNo = receiptNumber(round);
    for (int l = 0; l < LinesPerDocument; ++l) {
        basedata::DocumentLine line;
        line.goodsNumber = goodsNumber((round * 97 + l * 613) % Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.price = *Money::parse("12.5");
        line.quantity = 2;
        // 2 × 12.5 = 25 a line, so 30 lines make 750 due.
        line.amount = lineAmount(line.quantity, line.price);
        r.lines << line;
        r.due += line.amount;
    }
    // Less than the 750 due, so 150 stays open and the supplier's balance is written too.
    r.paid = *Money::parse("600");
    return r;
}

// The posting's writes, their values worked out before the clock starts.
struct BareReturn {
    // Statements are addressed by their position in the constructor's list, 0 to 8. Adding or
    // moving one means renumbering the writes in run.
    BareWrites st;

    explicit BareReturn(sqlite3* h)
        : st(h, {
              "insert into [退货单号] ([开单日期],[单据号]) values(?1,?2)",
              "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
              "values(?1,?2,?3,'','',?4,?5,1,?6,?7)",
              "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
              "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
              "values(?1,?2,'',?3,?4,?5,?6,?7,0,?8,?9,'','',0,'采购退货','退货返还','','退货单',1)",
              "update [供货商] set [我方应付金额]=?1 where [供货商名称]=?2",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,?2,'现金','采购退货',?3,?4,?5,'')",
              "update [帐户信息] set [累计余额]=?1 where [现金及银行]='现金'",
              "update [商品信息] set [库存数量]=?1,[成本价]=?2 where [商品编号]=?3",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
              "update [单据汇总] set [退货]=1 where [单据号]=?1",
          })
    {
    }

    // What run binds, already in UTF-8 or double form. goods, stock, cost and warehouseStock run
    // parallel to the return's lines, one entry each in the same order.
    struct Values {
        QByteArray number, date, supplier = "普通供货商", warehouse = "主仓库", handler = "张三", op = "超级用户", original;
        QList<QByteArray> goods;
        double due, paid, owed, payable, balance;
        std::vector<double> stock, cost, warehouseStock;
    };

    // Reads the present balances and stocks and works out the final figures, since the updates set
    // absolute values rather than adding to the old ones. It must be called again right before
    // each run: an earlier posting or run changes the same supplier and cash rows, and older
    // figures would overwrite that.
    Values prepare(const purchasing::PurchaseReturn& r, int round)
    {
        Values v;
        // Only has to differ from round to round; round 7 gives BT0000000007.
        v.number = QStringLiteral("BT%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = r.date.toString("yyyy-MM-dd").toUtf8();
        v.original = r.originalDocNo.toUtf8();
        // A return is stored with negative amounts: due -750, paid -600, and owed 600 - 750 =
        // -150, which lowers the payable by 150. The cash balance rises by the 600 refunded.
        v.due = -r.due.toDouble();
        v.paid = -r.paid.toDouble();
        v.owed = (r.paid - r.due).toDouble();
        v.payable = conn().scalar("select [我方应付金额] from [供货商] where [供货商名称]='普通供货商'").toDouble() + v.owed;
        v.balance = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() + r.paid.toDouble();
        // Each line starts from the stock in the database, not from the previous line's result, so
        // goods appearing twice would lose the first subtraction.
        for (const auto& l : r.lines) {
            v.goods << l.goodsNumber.toUtf8();
            const double q0 = conn().scalar("select [库存数量] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble();
            const Money c0 = Money::fromDouble(
                conn().scalar("select [成本价] from [商品信息] where [商品编号]=:b", {{"b", l.goodsNumber}}).toDouble());
            v.stock.push_back(q0 - l.quantity);
            // The return enters the average as a negative receipt, here -2 pieces worth -25.
            v.cost.push_back(purchasing::MovingAverageCost(q0, c0, -l.quantity, -l.amount).toDouble());
            v.warehouseStock.push_back(conn().scalar("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]='主仓库'",
                                                     {{"b", l.goodsNumber}}).toDouble() - l.quantity);
        }
        return v;
    }

    // Does nothing but bind, step and commit; lookups and arithmetic belong in prepare, or they
    // would count towards the floor.
    void run(const Values& v, const purchasing::PurchaseReturn& r)
    {
        st.begin();
        st.write(0, v.date, v.number);
        const QByteArray name = "婴儿奶瓶", unit = "盒";
        for (int i = 0; i < r.lines.size(); ++i)
            st.write(1, v.number, v.goods[i], name, unit, r.lines[i].price.toDouble(), -r.lines[i].quantity,
                     -r.lines[i].amount.toDouble());
        st.write(2, v.number, v.date, v.supplier, v.warehouse, v.due, v.paid, v.owed, v.handler, v.op);
        st.write(3, v.payable, v.supplier);
        // v.paid is negative, so the cash book gets +600 as money coming in.
        st.write(4, v.date, v.number, -v.paid, v.handler, v.supplier);
        st.write(5, v.balance);
        for (int i = 0; i < r.lines.size(); ++i) {
            const size_t k = size_t(i);
            st.write(6, v.stock[k], v.cost[k], v.goods[i]);
            st.write(7, v.warehouseStock[k], v.goods[i], v.warehouse);
        }
        // Marks the original receipt as returned, inside the same transaction as the return
        // itself.
        st.write(8, v.original);
        st.commit();
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods held, %d receipt lines...\n", Goods, YearLines);
    // Shows the message before the long fill starts, even when the output is buffered.
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    std::vector<double> posting, bare;
    {
        // The block ends the floor's lifetime before the picker part and well before the shop is
        // closed.
        BareReturn floor(h);
        for (int round = 0; round < rounds; ++round) {
            const purchasing::PurchaseReturn r = wholeReturn(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { purchasing::PostPurchaseReturn(r); }, bare,
                [&] {
                    // The offset gives the floor another original receipt than the posting: round
                    // 0 returns receipt 0 there and receipt 1000 here. The two ranges stay apart
                    // up to 1000 rounds.
                    const purchasing::PurchaseReturn b = wholeReturn(round + 1000);
                    const BareReturn::Values v = floor.prepare(b, round);
                    // Returns its own time, measured around run alone, so that building the return
                    // and the lookups in prepare stay out of the figure.
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line whole return", posting, "bare BEGIN..COMMIT", bare);

    cgthzjspForm = new TcgthzjspForm();
    bench::ModalHook hook;
    ui::setTestHook(&hook);
    basedata::LineBuffer target = purchasing::ReceiptLines();
    target.dataset()->open();
    std::vector<double> opening, openingFloor, keystroke, keystrokeFloor;
    QElapsedTimer clock;
    bench::BareGrids bareList(1);
    // Taken from the picker's own list, so the floor follows when that query changes.
    const QByteArray listSql = purchasing::ADOQ_spqdjjck()->sql().toUtf8();
    // The clock is read while the dialog is up, so closing it is not counted. Nanoseconds divided
    // by 1e6 give milliseconds.
    hook.whileShown = [&](QDialog*) { opening.push_back(double(clock.nsecsElapsed()) / 1e6); };
    const auto floor = [&] { openingFloor.push_back(bench::timed([&] { bareList.model(0).load(h, listSql, {"主仓库"}); })); };
    for (int round = 0; round < rounds; ++round) {
        // Odd rounds run the floor first, even rounds the picker, so neither side always profits
        // from pages the other has just read.
        if (round % 2) floor();
        clock.start();
        cgthzjspForm->pick(target, "主仓库");
        if (round % 2 == 0) floor();
    }

    // Replaces the opening measurement, so this last pick adds no opening figure. All keystroke
    // rounds run within the one opened dialog.
    hook.whileShown = [&](QDialog*) { bench::timeSearchKeystrokes(cgthzjspForm, rounds, keystroke, keystrokeFloor); };
    cgthzjspForm->pick(target, "主仓库");
    bench::printFigures(Columns, "open the picker (20,000 held)", opening, "bare loop, its rows held", openingFloor);
    bench::printFigures(Columns, "search keystroke, two lists", keystroke, "plain scan of the texts", keystrokeFloor);
    // Only printed for the reader to compare; missing a target does not change the exit code.
    std::printf("targets: posting at most 2x its floor; opening and a keystroke each under 50 ms\n");

    // The hook lives on main's stack, so it is unregistered before it goes out of scope.
    ui::setTestHook(nullptr);
    delete cgthzjspForm;
    cgthzjspForm = nullptr;
    bench::closeShop();
    return 0;
}
