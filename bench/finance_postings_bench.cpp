// The cash and bank postings on a shop with a year of cash-book lines
// (100,000 over five accounts). A timed run; each figure alternates with
// its floor:
//
//   - a pay-out through its posting function, against the same statements
//     (the account's row looked up, the line inserted, the balance set to
//     a value worked out beforehand) prepared once and stepped in one bare
//     BEGIN…COMMIT;
//   - a transfer through its posting function, against its statements (both
//     rows looked up, the from-balance read, both lines inserted, both
//     balances read and set) stepped the same way.
//
//   build/bench/finance_postings_bench [rounds]

#include "app/vekoraldmform.h"
#include "finance/cashbank.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "support/barefloors.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QDate>

#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::BareWrites;
using bench::conn;

// The count also stands as literal text in the two printed labels ("100,000 lines"), so a change
// here has to be carried over to them.
constexpr int YearLines = 100000;
constexpr bench::Columns Columns{30, 22};
// The order counts: the transfers pay into entry 0 and draw on entries 1 to 4. The length is
// written out as 5 and 4 in the modulos and in the opening message, so an added account would go
// unused until those are changed.
const char* const Accounts[] = {"现金", "工商银行", "建设银行", "农业银行", "招商银行"};

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    // One transaction holds the whole filling; otherwise each of the roughly 200,000 statements
    // would commit on its own.
    db::Transaction tx(conn());
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // The cash account gets no row here, yet the balance updates below reach it by name. An update
    // whose name matches no row changes nothing and reports no error, so that row has to come with
    // the opened shop.
    for (const char* a : Accounts)
        if (QString::fromUtf8(a) != finance::CashAccount)
            conn().exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values(:a,0,'')", {{"a", a}});
    const QDate first(2025, 1, 1);
    for (int i = 0; i < YearLines; ++i) {
        const QString account = QString::fromUtf8(Accounts[i % 5]);
        const double amount = i % 3 ? 125.5 : -80.25;
        conn().exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
                    "values(:d,:n,:a,'商品销售',:m,'张三','','')",
                    {{"d", first.addDays(i % 365)}, {"n", QStringLiteral("XS%1").arg(i, 8, 10, QChar('0'))},
                     {"a", account}, {"m", amount}});
        // The balance follows each line, so it stays the running sum of the account's lines.
        // Rounding to four places keeps binary fractions from piling up over 20,000 additions.
        conn().exec("update [帐户信息] set [累计余额]=round([累计余额]+:m,4) where [现金及银行]=:a",
                    {{"a", account}, {"m", amount}});
    }
    tx.commit();
}

double balanceOf(const QByteArray& account)
{
    return conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]=:a", {{"a", QString::fromUtf8(account)}})
        .toDouble();
}

// The postings' statements, prepared once.
struct BareCash {
    BareWrites st;
    // write() picks a statement by its place in this list: 0 looks an account up, 1 inserts a
    // line, 2 sets a balance, 3 reads one. The values passed follow the order of ?1, ?2 and so on,
    // so reordering either means changing the calls below.
    explicit BareCash(sqlite3* h)
        : st(h, {
              "select 1 from [帐户信息] where [现金及银行]=?1",
              "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(?1,'',?2,?3,?4,?5,'',?6)",
              "update [帐户信息] set [累计余额]=?1 where [现金及银行]=?2",
              "select [累计余额] from [帐户信息] where [现金及银行]=?1",
          })
    {
    }

    void payOut(const QByteArray& day, const QByteArray& account, double amount)
    {
        const double after = balanceOf(account) - amount;   // worked out before the clock starts
        const double ms = bench::timed([&] {
            st.begin();
            st.write(0, account);
            st.write(1, day, account, QByteArray("现金银行付款"), -amount, QByteArray("张三"), QByteArray("备用金"));
            st.write(2, after, account);
            st.commit();
        });
        lastMs = ms;
    }

    void transfer(const QByteArray& day, const QByteArray& from, const QByteArray& to, double amount)
    {
        // Both results are worked out before either is written, so from and to must differ: with
        // one account on both sides the second update would overwrite the first and leave the
        // balance raised by amount.
        const double fromAfter = balanceOf(from) - amount;
        const double toAfter = balanceOf(to) + amount;
        lastMs = bench::timed([&] {
            st.begin();
            st.write(0, from);
            st.write(0, to);
            // What this read and the one before the last update return is not used. They are
            // stepped so that the floor carries the same statements as a transfer.
            st.write(3, from);
            st.write(1, day, from, QByteArray("现金银行转帐出款"), -amount, QByteArray("张三"), QByteArray("存现"));
            st.write(1, day, to, QByteArray("现金银行转帐入款"), amount, QByteArray("张三"), QByteArray("存现"));
            st.write(2, fromAfter, from);
            st.write(3, to);
            st.write(2, toAfter, to);
            st.commit();
        });
    }

    // Holds the latest call only, so it has to be read before the next payOut or transfer.
    double lastMs = 0;
};

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 41);
    const int rounds = run.rounds;
    std::printf("making the shop: %d cash-book lines over %d accounts...\n", YearLines, 5);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();
    // The day after the seeded year and New Year's Day, so the new lines land on a date that has
    // none yet; being fixed, it makes runs comparable.
    const QDate today(2026, 1, 2);
    const QByteArray day = today.toString("yyyy-MM-dd").toUtf8();

    std::vector<double> payOut, payOutFloor, transfer, transferFloor;
    int refused = 0;
    {
        // The inner block ends the floor, and the statements it holds, before the shop is closed.
        BareCash floor(h);
        for (int round = 0; round < rounds; ++round) {
            // Both sides post the same amount to the same account, and both really write, so a
            // round lowers the balance twice. Round 9 takes 12 (10 + 9 % 7) from 招商银行 on each
            // side, 24 together.
            const Money amount = Money::fromInt(10 + round % 7);
            const QString account = QString::fromUtf8(Accounts[round % 5]);
            bench::pairedRound(
                round % 2 == 0, payOut,
                [&] {
                    if (finance::PayOut({today, account, amount, "张三", "备用金"})) ++refused;
                },
                payOutFloor,
                [&] {
                    floor.payOut(day, account.toUtf8(), amount.toDouble());
                    // Hands back the time measured inside payOut, which leaves out reading the
                    // balance beforehand.
                    return floor.lastMs;
                });
        }
        for (int round = 0; round < rounds; ++round) {
            const Money amount = Money::fromInt(5 + round % 3);
            // The 1 + skips entry 0, which is the receiving account, so the two sides of a
            // transfer differ.
            const QString from = QString::fromUtf8(Accounts[1 + round % 4]);
            const QString to = QString::fromUtf8(Accounts[0]);
            bench::pairedRound(
                round % 2 == 0, transfer,
                [&] {
                    if (finance::TransferMoney({today, from, to, amount, "张三", "存现"})) ++refused;
                },
                transferFloor,
                [&] {
                    floor.transfer(day, from.toUtf8(), to.toUtf8(), amount.toDouble());
                    return floor.lastMs;
                });
        }
    }
    // A refused posting skips work and would look fast, so the figures are marked instead of being
    // passed off as postings.
    if (refused) std::printf("(%d postings were refused: the figures are not of a posting)\n", refused);
    bench::printFigures(Columns, "pay-out, 100,000 lines", payOut, "bare BEGIN..COMMIT", payOutFloor, "  (target 2.00)");
    bench::printFigures(Columns, "transfer, 100,000 lines", transfer, "bare BEGIN..COMMIT", transferFloor,
                        "  (target 2.00)");
    bench::closeShop();
    return 0;
}
