// The customer return on a shop of 20,000 goods (1,000 of them points
// goods), 1,000 members and a year of sales (100,000 lines). A timed run:
// posting a 30-line member return with points goods, 300 paid back in cash
// and the rest onto the card, through the posting function, alternating
// with the same writes, their values worked out beforehand, prepared once
// and stepped in one BEGIN…COMMIT.
//
//   build/bench/customerreturn_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"
#include "wholesale/customerreturn.h"

#include <cstdio>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;
using bench::memberCard;
using bench::SalesShop;

constexpr int StartPoints = 100;
constexpr bench::Columns Columns{36, 26};

wholesale::CustomerReturn customerReturn(int round)
{
    wholesale::CustomerReturn r;
    r.partyNumber = memberCard(round * 37 % SalesShop::Members);
    r.party = "会员";
    r.warehouse = "主仓库";
    r.handler = "张三";
    r.operatorName = "超级用户";
    r.date = QDate(2026, 1, 1).addDays(round / 9000);
    r.lines = bench::memberSaleLines(round, false);
    for (const basedata::DocumentLine& line : r.lines) r.due += line.amount;
    r.paid = *Money::parse("300");
    return r;
}

// The posting's writes, their values worked out before the clock starts.
struct BareReturn {
    BareWrites st;

    explicit BareReturn(sqlite3* h)
        : st(h, {
              "insert into [销售退货单号] ([开单日期],[单据号]) values(?1,?2)",
              "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
              "values(?1,?2,?3,'','',?4,?5,?6,?7,?8)",
              "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
              "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
              "values(?1,?2,?3,'会员','主仓库',?4,?5,?6,0,'张三','超级用户','','',0,'销售退货','退货支出','销售退货支出','退货单',2)",
              "insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(?1,?2,?3,?4)",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,?2,'现金','顾客退货',?3,'张三','会员','')",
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

    Values prepare(const wholesale::CustomerReturn& r, int round)
    {
        Values v;
        v.number = QStringLiteral("BT%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = r.date.toString("yyyy-MM-dd").toUtf8();
        v.card = r.partyNumber.toUtf8();
        v.due = -r.due.toDouble();
        v.paid = -r.paid.toDouble();
        v.onCard = (r.paid - r.due).toDouble();
        v.cash = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() + v.paid;
        v.after = bench::cardAfterSale(r.partyNumber, v.onCard, v.due, -50);
        v.sold = bench::soldGoods(r.lines);
        return v;
    }

    void run(const Values& v, const wholesale::CustomerReturn& r)
    {
        st.begin();
        st.write(0, v.date, v.number);
        bench::insertSaleLines(st[1], v.number, v.sold, r.lines);
        st.write(2, v.number, v.date, v.card, v.due, v.paid, v.onCard);
        bench::insertSettlement(st[3], v.date, v.number, v.paid, v.onCard);
        st.write(4, v.date, v.number, v.paid);
        st.write(5, v.cash);
        st.write(6, v.after.balance, v.after.spend, v.after.visits, v.card);
        st.write(7, v.after.points, v.card);
        bench::updateSoldGoods(st[8], st[9], v.sold);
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

    std::vector<double> posting, bare;
    {
        BareReturn floor(h);
        for (int round = 0; round < rounds; ++round) {
            const wholesale::CustomerReturn r = customerReturn(round);
            bench::pairedRound(
                round % 2 == 0, posting, [&] { wholesale::PostCustomerReturn(r); }, bare,
                [&] {
                    const wholesale::CustomerReturn b = customerReturn(round + 1000);
                    const BareReturn::Values v = floor.prepare(b, round);
                    return bench::timed([&] { floor.run(v, b); });
                });
        }
    }
    bench::printFigures(Columns, "post a 30-line member return", posting, "bare BEGIN..COMMIT", bare);

    bench::closeShop();
    return 0;
}
