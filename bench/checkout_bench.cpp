// The till's check-out on a shop of 20,000 goods (1,000 of them points
// goods), 1,000 members and a year of sales (100,000 lines). A timed run;
// each figure alternates with its floor:
//
//   - posting a 30-line member sale paid jointly by stored value and cash,
//     with points goods, points booked at the till and a level change,
//     through the posting function, against the same writes with their
//     values worked out beforehand, prepared once and stepped in one
//     BEGIN…COMMIT;
//   - laying out its 58 mm receipt from the 30 lines in the line buffer,
//     against laying out a bare report of the same items as fixed texts,
//     boxes and rules;
//   - opening the till, and a check-out from 确定 to the till ready for the
//     next card (the posting and the member's figures and lists read
//     again), against the same statements stepped bare into plain grids in
//     a bare dialog, shown and drawn.
//
//   build/bench/checkout_bench [rounds]

#include "app/vekoraldmform.h"
#include "app/windowregistry.h"
#include "basedata/linebuffer.h"
#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/application.h"
#include "retail/checkout.h"
#include "retail/datasets.h"
#include "retail/jzdreportform.h"
#include "retail/qtxsform.h"
#include "retail/registration.h"
#include "retail/tillreceipt.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::memberCard;
using bench::SalesShop;

// Members start just below 金卡: every sale's points take its member over.
constexpr int StartPoints = 990;
constexpr bench::Columns Columns{42, 32};

// A member's bill paid 300 in cash and the rest from the card.
retail::TillCheckout bill(int round)
{
    retail::TillCheckout b;
    b.card = memberCard(round * 37 % SalesShop::Members);
    b.memberName = "会员";
    b.warehouse = "主仓库";
    b.handler = "张三";
    b.operatorName = "超级用户";
    b.date = QDate(2026, 1, 1).addDays(round / 9000);
    b.points = {true, *Money::parse("10")};
    b.lines = bench::memberSaleLines(round, true);
    b.charged = retail::BillTotal(b.lines);
    b.parts.cash = *Money::parse("300");
    b.parts.storedValue = b.charged - b.parts.cash;
    return b;
}

// The posting's writes, their values worked out before the clock starts.
struct BareCheckout {
    BareWrites st;

    explicit BareCheckout(sqlite3* h)
        : st(h, {
              "insert into [销售单号] ([开单日期],[单据号]) values(?1,?2)",
              "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
              "values(?1,?2,?3,'','',?4,?5,?6,?7,?8)",
              "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
              "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
              "values(?1,?2,?3,'会员','主仓库',?4,?4,0,0,'张三','超级用户','','',0,'商品销售','销售付款','商品销售付款','销售单',2)",
              "insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],[现金],"
              "[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
              "values(?1,?2,'会员','主仓库',?3,?3,0,0,?4,?5,0,0,0,0,'商品销售','','张三','超级用户','')",
              "insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(?1,?2,?3,?4)",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,?2,'现金','商品销售',?3,'张三','会员','')",
              "update [帐户信息] set [累计余额]=?1 where [现金及银行]='现金'",
              "update [商品信息] set [库存数量]=?1,[销售总数]=?2,[销售总额]=?3 where [商品编号]=?4",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
              "update [会员信息] set [卡内金额]=?1,[累计消费]=?2,[消费次数]=?3 where [会员卡号]=?4",
              "update [会员信息] set [会员积分]=?1 where [会员卡号]=?2",
              "update [会员信息] set [会员卡级别]=?1 where [会员卡号]=?2",
          })
    {
    }

    struct Values {
        QByteArray number, date, card, level;
        double due, cash, onCard, cashBook;
        bench::CardAfterSale after;
        bench::SoldGoods sold;
    };

    // What the posting would write for the bill, read before the clock starts.
    Values prepare(const retail::TillCheckout& b, int round)
    {
        Values v;
        v.number = QStringLiteral("XB%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = b.date.toString("yyyy-MM-dd").toUtf8();
        v.card = b.card.toUtf8();
        v.due = b.charged.toDouble();
        v.cash = b.parts.cash.toDouble();
        v.onCard = b.parts.storedValue.toDouble();
        v.cashBook = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() + v.cash;
        v.after = bench::cardAfterSale(b.card, v.onCard, v.due,
                                       retail::ComputeSalePoints(b.points, b.lines, b.charged).value_or(0));
        v.level = "金卡";
        v.sold = bench::soldGoods(b.lines);
        return v;
    }

    void run(const Values& v, const retail::TillCheckout& b)
    {
        st.begin();
        st.write(0, v.date, v.number);
        bench::insertSaleLines(st[1], v.number, v.sold, b.lines);
        st.write(2, v.number, v.date, v.card, v.due);
        st.write(3, v.number, v.date, v.due, v.cash, v.onCard);
        bench::insertSettlement(st[4], v.date, v.number, v.cash, v.onCard);
        st.write(5, v.date, v.number, v.cash);
        st.write(6, v.cashBook);
        bench::updateSoldGoods(st[7], st[8], v.sold);
        st.write(9, v.after.balance, v.after.spend, v.after.visits, v.card);
        st.write(10, v.after.points, v.card);
        st.write(11, v.level, v.card);
        st.commit();
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d goods, %d members, %d sale lines...\n", SalesShop::Goods, SalesShop::Members,
                SalesShop::YearLines);
    std::fflush(stdout);
    bench::makeSalesShop(run.folder(), StartPoints);
    // The shop's address and telephone, for the receipt's foot.
    conn().exec("update [用户信息] set [联系地址]='东大街1号',[联系电话]='0571-88886666'");
    sqlite3* h = conn().handle();

    // Posting against its bare floor, taking turns to go first.
    std::vector<double> posting, bare;
    retail::TillCheckout last;
    retail::CheckedOut posted;
    int levelChanges = 0;
    {
        BareCheckout floor(h);
        for (int round = 0; round < rounds; ++round) {
            const retail::TillCheckout b = bill(round);
            const retail::TillCheckout f = bill(round + 500);
            const BareCheckout::Values v = floor.prepare(f, round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { posted = retail::PostTillCheckout(b); }, bare, [&] { floor.run(v, f); });
            if (posted.card.level == "金卡") ++levelChanges;
            last = b;
        }
    }
    std::printf("(%d of %d sales took their member to a new level; the last booked %lld points)\n", levelChanges, rounds,
                static_cast<long long>(posted.points.value_or(0)));
    bench::printFigures(Columns, "post a 30-line joint member sale", posting, "bare BEGIN..COMMIT", bare);

    // The receipt of the last sale from the line buffer, against a bare report of what it lays out.
    jzdreportForm = new TjzdreportForm();
    basedata::LineBuffer buffer = retail::SaleLines();
    buffer.clear();
    buffer.appendAll(last.lines, 0);
    retail::TillReceipt receipt = retail::NewTillReceipt(posted.number, retail::ReceiptGuest(last.card, last.memberName),
                                                         last.operatorName, posted.card.balance.toString(2) + "元",
                                                         QDateTime::currentDateTime());
    receipt.total = posted.total;
    receipt.paid = last.charged;
    const bench::LayoutTimes print = bench::timeLayout(
        rounds, true, [&] { return retail::LayOutTillReceipt(receipt, buffer.dataset()); }, "receipt");
    std::printf("(the receipt lays out %zu items on a page of %.0f mm; the first time %.3f ms, its floor %.3f ms)\n",
                print.items, print.sample.pages.front().size.height(), print.firstMs, print.firstFloorMs);
    bench::printFigures(Columns, "lay out the 30-line receipt", print.figure, "bare report, same items", print.floor);

    delete jzdreportForm;
    jzdreportForm = nullptr;

    // The till: its opening, and a check-out as the operator waits for it, from 确定 to the
    // till ready for the next card. Their floor steps the same statements bare into plain
    // grids (the member's sales, the lines of the newest, the gifts, the hidden member
    // search) in a bare dialog of the till's size, each grid where the till has it and shown
    // as it is shown, beside plain labels, buttons, boxes and tabs where the till's stand;
    // shown and drawn.
    retail::registerWindows();
    app::createRegisteredWindows();
    TqtxsForm* till = qtxsForm;
    bench::BareGrids bareTill(4);
    till->prepare();
    till->show();
    QApplication::processEvents();
    bareTill.layLike(till, {till->DBGrid1, till->DBGrid2, till->DBGrid3, till->DBGrid4});
    // The member's row read bare, its texts written where the till writes the card and the member's figures.
    std::vector<QLabel*> memberLabels;
    for (const QLabel* l : {till->Label11, till->Label22, till->Label23, till->Label24, till->Label25, till->Label26,
                            till->Label27, till->Label28, till->Label29, till->Label30, till->Label31, till->Label32,
                            till->Label33, till->Label34, till->Label35})
        memberLabels.push_back(bareTill.plainLabel(l));
    sqlite3_stmt* memberRow = nullptr;
    sqlite3_prepare_v2(h, "select [会员卡号],[会员姓名],[优惠方式],[会员卡级别],[当前状态],[会员积分],[累计消费],"
                          "[卡内金额],[加入日期],[消费次数],[单位职业],[电子邮件],[联系电话],[联系地址],[其它信息] "
                          "from [会员信息] where [会员卡号]=?1",
                       -1, &memberRow, nullptr);
    const auto bareMember = [&](const QByteArray& card) {
        sqlite3_stmt* st = memberRow;
        sqlite3_bind_text(st, 1, card.constData(), int(card.size()), SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < int(memberLabels.size()); ++c)
                if (memberLabels[size_t(c)])
                    memberLabels[size_t(c)]->setText(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                          sqlite3_column_bytes(st, c)));
        sqlite3_reset(st);
    };
    const QByteArray salesSql = retail::ADOQ_hyxflb()->sql().toUtf8(), linesSql = retail::ADOQ_cgxsmx()->sql().toUtf8(),
                     giftsSql = retail::ADOQ_jfhsp()->sql().toUtf8(), searchSql = retail::ADODS_qthy()->sql().toUtf8();
    const auto bareLists = [&](const QByteArray& card, const QByteArray& document) {
        bareTill.model(0).load(h, salesSql, {card});
        bareTill.model(1).load(h, linesSql, {document});
        bareTill.model(2).load(h, giftsSql, {card});
    };
    std::vector<double> opening, openingFloor;
    for (int round = 0; round < rounds; ++round) {
        // Closed as 退出 closes it, its lists with it.
        till->close();
        bareTill.hide();
        QApplication::processEvents();
        bench::pairedRound(
            round % 2 == 0, opening,
            [&] {
                till->prepare();
                till->show();
                QApplication::processEvents();
            },
            openingFloor,
            [&] {
                const QByteArray none = "XXXYYYZZZ";
                bareLists(none, none);
                bareTill.model(3).load(h, searchSql);
                bench::showAndDraw(&bareTill);
            });
    }
    bench::printFigures(Columns, "open the till", opening, "bare grids and controls, drawn", openingFloor);

    // The posting, then the member's figures and lists again: the till does this from the
    // card through LoadTillMember, which reads the member's row once more than the
    // check-out's own reload; the floor reads that row bare and writes its texts into the
    // plain labels where the till writes them. The receipt's preview after it is left out
    // on both sides.
    std::vector<double> ready, readyFloor;
    {
        BareCheckout floor(h);
        for (int round = 0; round < rounds; ++round) {
            const retail::TillCheckout b = bill(round + 2000);
            const retail::TillCheckout f = bill(round + 2500);
            const BareCheckout::Values v = floor.prepare(f, round + 100000);
            till->LoadTillMember(b.card);
            QApplication::processEvents();
            bench::pairedRound(
                round % 2 == 0, ready,
                [&] {
                    posted = retail::PostTillCheckout(b);
                    till->LoadTillMember(b.card);
                    QApplication::processEvents();
                },
                readyFloor,
                [&] {
                    floor.run(v, f);
                    bareMember(v.card);
                    bareLists(v.card, v.number);
                    bench::showAndDraw(&bareTill);
                });
        }
    }
    bench::printFigures(Columns, "confirm to the till ready (post, reload)", ready, "bare commit, grids and controls", readyFloor);

    sqlite3_finalize(memberRow);
    app::destroyRegisteredWindows();
    bench::closeShop();
    return 0;
}
