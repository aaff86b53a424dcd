// The wholesale sale on a shop of 20,000 goods (1,000 of them points goods),
// 1,000 members and a year of sales (100,000 lines). A timed run; each
// figure alternates with its floor:
//
//   - posting a 30-line member sale with a card part and points goods
//     through the posting function, against the same writes with their
//     values worked out beforehand, prepared once and stepped in one
//     BEGIN…COMMIT;
//   - laying out a saved 30-line sales document for its print (header,
//     the card part, the member, shop and lines read, the layout filled and
//     laid out), against laying out a bare report of the same items as
//     fixed texts, boxes and rules.
//
//   build/bench/wholesale_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "wholesale/sale.h"
#include "wholesale/salesprint.h"
#include "wholesale/spxsreportform.h"


#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::memberCard;
using bench::SalesShop;

// Members start well within 银卡.
constexpr int StartPoints = 100;
constexpr bench::Columns Columns{36, 26};

wholesale::WholesaleSale sale(int round)
{
    wholesale::WholesaleSale s;
    s.partyNumber = memberCard(round * 37 % SalesShop::Members);
    s.party = "会员";
    s.warehouse = "主仓库";
    s.handler = "张三";
    s.operatorName = "超级用户";
    s.date = QDate(2026, 1, 1).addDays(round / 9000);
    s.lines = bench::memberSaleLines(round, false);
    for (const basedata::DocumentLine& line : s.lines) s.due += line.amount;
    s.paid = *Money::parse("300");
    s.cardPaid = s.due - s.paid;
    return s;
}

// The posting's writes, their values worked out before the clock starts.
struct BareSale {
    BareWrites st;

    explicit BareSale(sqlite3* h)
        : st(h, {
              "insert into [销售单号] ([开单日期],[单据号]) values(?1,?2)",
              "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
              "values(?1,?2,?3,'','',?4,?5,?6,?7,?8)",
              "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
              "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
              "values(?1,?2,?3,'会员','主仓库',?4,?5,0,0,'张三','超级用户','','',0,'商品销售','销售付款','商品销售付款','销售单',2)",
              "insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],[现金],"
              "[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
              "values(?1,?2,'会员','主仓库',?3,?4,0,0,?4,?5,0,0,0,0,'商品销售','','张三','超级用户','')",
              "insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(?1,?2,?3,?4)",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,?2,'现金','商品销售',?3,'张三','会员','')",
              "update [帐户信息] set [累计余额]=?1 where [现金及银行]='现金'",
              "update [会员信息] set [卡内金额]=?1,[累计消费]=?2,[消费次数]=?3 where [会员卡号]=?4",
              "update [会员信息] set [会员积分]=?1 where [会员卡号]=?2",
              "update [商品信息] set [库存数量]=?1,[销售总数]=?2,[销售总额]=?3 where [商品编号]=?4",
              "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
          })
    {
    }

    struct Values {
        QByteArray number, date, card;
        double due, paid, onCard, cash;
        bench::CardAfterSale after;
        bench::SoldGoods sold;
    };

    // What the posting would write for a sale, read before the clock starts.
    Values prepare(const wholesale::WholesaleSale& s, int round)
    {
        Values v;
        v.number = QStringLiteral("BX%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = s.date.toString("yyyy-MM-dd").toUtf8();
        v.card = s.partyNumber.toUtf8();
        v.due = s.due.toDouble();
        v.paid = s.paid.toDouble();
        v.onCard = s.cardPaid.toDouble();
        v.cash = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() + v.paid;
        v.after = bench::cardAfterSale(s.partyNumber, v.onCard, v.due, 50);
        v.sold = bench::soldGoods(s.lines);
        return v;
    }

    void run(const Values& v, const wholesale::WholesaleSale& s)
    {
        st.begin();
        st.write(0, v.date, v.number);
        bench::insertSaleLines(st[1], v.number, v.sold, s.lines);
        st.write(2, v.number, v.date, v.card, v.due, v.paid);
        st.write(3, v.number, v.date, v.due, v.paid, v.onCard);
        bench::insertSettlement(st[4], v.date, v.number, v.paid, v.onCard);
        st.write(5, v.date, v.number, v.paid);
        st.write(6, v.cash);
        st.write(7, v.after.balance, v.after.spend, v.after.visits, v.card);
        st.write(8, v.after.points, v.card);
        bench::updateSoldGoods(st[9], st[10], v.sold);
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
    sqlite3* h = conn().handle();

    // Posting against its bare floor, alternating.
    std::vector<double> posting, bare;
    QString posted;
    {
        BareSale floor(h);
        for (int round = 0; round < rounds; ++round) {
            const wholesale::WholesaleSale s = sale(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { posted = wholesale::PostWholesaleSale(s); }, bare,
                [&] {
                    const wholesale::WholesaleSale b = sale(round + 1000);
                    const BareSale::Values v = floor.prepare(b, round);
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line member sale", posting, "bare BEGIN..COMMIT", bare);

    // The print of the last sale posted, against a bare report of what it lays out.
    spxsreportForm = new TspxsreportForm();
    const bench::LayoutTimes print = bench::timeLayout(
        rounds, true,
        [&] {
            spxsreportForm->fill(wholesale::ReadSalesDocument(posted, wholesale::SalesDocumentKind::Sale),
                                 wholesale::OpenSalesDocumentLines(posted, wholesale::SalesDocumentKind::Sale));
            return spxsreportForm->layout();
        },
        "print");
    std::printf("(the print lays out %zu items; the first time %.3f ms, its floor %.3f ms)\n", print.items, print.firstMs,
                print.firstFloorMs);
    bench::printFigures(Columns, "lay out a 30-line sales document", print.figure, "bare report, same items", print.floor);

    delete spxsreportForm;
    spxsreportForm = nullptr;
    bench::closeShop();
    return 0;
}
