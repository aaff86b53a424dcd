/*
 * Tests cash and bank movements and the upkeep of accounts. A movement writes lines to [现金银行明细]
 * and adjusts the balance in [帐户信息], so most tests look at both tables. PostingShop starts each
 * test with 50 in cash and 100 in the bank, whereas one test uses the plain TestShop for its cash
 * account without a line. Refusals are compared as text, and database failures are expected as
 * exceptions that leave both tables unchanged.
 */
#include "finance/cashbank.h"
#include "postingshop.h"
#include "platform/db/dberror.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using finance::MovementBox;
using finance::TransferBox;

struct MovementCase {
    const char* name;
    // Held as a function so that the posting runs inside the loop, after that case's own shop has
    // been built.
    std::function<QString()> post;   // the refusal's "message|warning", or empty
    QString refusal;
    QStringList lines;               // written after the opening lines
    QStringList balances;
};

// Each kind of box has its own Refusal type, so a template lets payments and transfers share one
// text form.
template <typename Box>
QString told(const std::optional<finance::Refusal<Box>>& r)
{
    return r ? r->message + (r->warning ? "|warning" : "|error") : QString();
}

// The amount is passed as typed, without a sign for the direction; the remark is padded to show
// that it is stored trimmed.
QString payOut(const char* account, const char* amount, const char* handler = "张三")
{
    return told(finance::PayOut({Today, account, yuan(amount), handler, " 借款 "}));
}
QString payIn(const char* account, const char* amount, const char* handler = "张三")
{
    return told(finance::PayIn({Today, account, yuan(amount), handler, " 还款 "}));
}
QString transfer(const char* from, const char* to, const char* amount, const char* handler = "李四")
{
    return told(finance::TransferMoney({Today, from, to, yuan(amount), handler, " 转存 "}));
}

// The balances before any posting, which refused cases must leave as they are.
const QStringList Opening = {"现金|50.00", "工商银行|100.00"};

} // namespace

TEST(CashMovements, LinesAndBalancesCaseByCase)
{
    // Payments may overdraw: 100 - 150 = -50. Negative amounts reverse the direction, so a pay-in
    // of -20.5 leaves 50 - 20.5 = 29.5 and a pay-out of -5 leaves 55. Transfers are stricter: 100
    // out of 100 passes, 100.01 does not, and a negative amount is refused. A transfer to the same
    // account is accepted and writes two lines that cancel out.
    const MovementCase cases[] = {
        {"pay-out past the balance", [] { return payOut("工商银行", "150"); }, "",
         {"2024-05-02||工商银行|现金银行付款|-150.00|张三||借款"}, {"现金|50.00", "工商银行|-50.00"}},
        {"negative pay-in", [] { return payIn("现金", "-20.5"); }, "",
         {"2024-05-02||现金|现金银行收款|-20.50|张三||还款"}, {"现金|29.50", "工商银行|100.00"}},
        {"negative pay-out", [] { return payOut("现金", "-5"); }, "",
         {"2024-05-02||现金|现金银行付款|5.00|张三||借款"}, {"现金|55.00", "工商银行|100.00"}},
        {"transfer of exactly the balance", [] { return transfer("工商银行", "现金", "100"); }, "",
         {"2024-05-02||工商银行|现金银行转帐出款|-100.00|李四||转存", "2024-05-02||现金|现金银行转帐入款|100.00|李四||转存"},
         {"现金|150.00", "工商银行|0.00"}},
        {"transfer of more than the balance", [] { return transfer("工商银行", "现金", "100.01"); }, "转出的金额不能大于出款帐户中的余额！|warning",
         {}, Opening},
        {"transfer to the same account", [] { return transfer("现金", "现金", "50"); }, "",
         {"2024-05-02||现金|现金银行转帐出款|-50.00|李四||转存", "2024-05-02||现金|现金银行转帐入款|50.00|李四||转存"},
         Opening},
        {"negative transfer", [] { return transfer("现金", "工商银行", "-10"); }, "转帐金额不能小于零！|error", {}, Opening},
        {"transfer to a missing account", [] { return transfer("现金", "农业银行", "10"); }, "帐户不存在，请重新选择！|warning", {}, Opening},
        {"pay-out from a missing account", [] { return payOut("农业银行", "10"); }, "帐户不存在，请重新选择！|warning", {}, Opening},
        {"pay-in of nothing", [] { return payIn("现金", "0"); }, "金额不能为零！|error", {}, Opening},
        {"pay-out without handler", [] { return payOut("现金", "1", ""); }, "请选择经办人！|warning", {}, Opening},
        {"transfer without handler", [] { return transfer("现金", "工商银行", "1", ""); }, "请选择经办人！|warning", {}, Opening},
    };
    for (const MovementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shop for each case keeps the expected balances independent of the order of the
        // cases.
        PostingShop shop;
        EXPECT_EQ(c.post(), c.refusal);
        // Refused cases expect no line at all, and an accepted transfer expects the outgoing line
        // before the incoming one.
        EXPECT_EQ(shop.newLines(), c.lines);
        EXPECT_EQ(shop.balances(), c.balances);
        EXPECT_EQ(shop.unbalanced(), QStringList());
    }
}

TEST(CashMovements, AFailurePartWayWritesNothing)
{
    PostingShop shop;
    // The in-line of a transfer, or a pay-out's balance update, fails after
    // the statements before it have run.
    shop.exec("create trigger fail_in before insert on [现金银行明细] when new.[单据类型]='现金银行转帐入款' "
              "begin select raise(abort, '写入失败'); end");
    // Fires when a balance would fall below zero. The pay-out of 150 from 100 does that, whereas
    // the transfer of 10 leaves 90 and so meets the other trigger.
    shop.exec("create trigger fail_balance before update on [帐户信息] when new.[累计余额]<0 "
              "begin select raise(abort, '写入失败'); end");
    // The amount is within the balance and both accounts exist, so the transfer is not refused and
    // gets as far as its incoming line.
    EXPECT_THROW(transfer("工商银行", "现金", "10"), db::DbError);
    EXPECT_THROW(payOut("工商银行", "150"), db::DbError);
    // Statements that had already succeeded must be rolled back, or the outgoing line would remain
    // without its partner.
    EXPECT_EQ(shop.newLines(), QStringList());
    EXPECT_EQ(shop.balances(), Opening);
}

TEST(CashAccounts, AddAtZeroAndRefuseEmptyOrTakenNames)
{
    PostingShop shop;
    // Zero is a valid opening balance and still gets an opening line, unlike in a movement, where
    // it is refused.
    EXPECT_EQ(finance::AddAccount(Today, {" 建设银行 ", Money(), " 备用 "}), "");
    EXPECT_EQ(finance::AddAccount(Today, {"  ", yuan("5"), ""}), "银行名称不能为空！");
    EXPECT_EQ(finance::AddAccount(Today, {"icbc", yuan("5"), QString()}), "");
    // Names are compared without regard to case, so ICBC collides with icbc from the line before.
    EXPECT_EQ(finance::AddAccount(Today, {"ICBC", yuan("7"), ""}), "银行名称不能重复！");
    EXPECT_EQ(shop.balances(), QStringList({"现金|50.00", "工商银行|100.00", "建设银行|0.00", "icbc|5.00"}));
    EXPECT_EQ(shop.lines(), QStringList({"2024-01-01|现金|期初金额|50.00|现金帐户", "2024-01-01|工商银行|期初金额|100.00|基本户",
                                         "2024-05-02|建设银行|期初金额|0.00|备用", "2024-05-02|icbc|期初金额|5.00|"}));
    EXPECT_EQ(shop.value("select [备注] from [帐户信息] where [现金及银行]='建设银行'").toString(), "备用");
    // Nothing typed is stored as an empty text, never a null.
    EXPECT_EQ(shop.value("select count(*) from [帐户信息] where [备注] is null").toInt(), 0);
    // The opening lines must fill the text columns they have no value for with empty texts as
    // well.
    EXPECT_EQ(shop.value("select count(*) from [现金银行明细] where [备注] is null or [经办人] is null "
                         "or [单据号] is null or [供货商/客户] is null").toInt(), 0);
}

TEST(CashAccounts, ChangeSetsBalanceAndOpeningLineUntilMoneyMoves)
{
    PostingShop shop;
    const qint64 bank = shop.value("select [编号] from [帐户信息] where [现金及银行]='工商银行'").toLongLong();
    EXPECT_EQ(finance::ChangeRefusal("工商银行"), "");
    // Both the account's balance and its opening line move from 100 to 80.5. The new remark does
    // not reach the opening line.
    EXPECT_EQ(finance::ChangeAccount(Today, bank, {"工商银行", yuan("80.5"), " 新 "}), "");
    // The opening line keeps its date and remark; no second line comes.
    EXPECT_EQ(shop.lines(), QStringList({"2024-01-01|现金|期初金额|50.00|现金帐户", "2024-01-01|工商银行|期初金额|80.50|基本户"}));
    EXPECT_EQ(shop.balances(), QStringList({"现金|50.00", "工商银行|80.50"}));

    // One movement closes the account to changes: 80.5 + 1 = 81.5 is the balance the later
    // refusals must preserve.
    EXPECT_EQ(payIn("工商银行", "1"), "");
    EXPECT_EQ(finance::ChangeRefusal("工商银行"), "该银行帐户已有业务发生，不能修改！");
    EXPECT_EQ(finance::ChangeAccount(Today, bank, {"工商银行", yuan("3"), ""}), "该银行帐户已有业务发生，不能修改！");
    // Both reasons apply here, and the empty name is reported ahead of the business that has taken
    // place.
    EXPECT_EQ(finance::ChangeAccount(Today, bank, {" ", yuan("3"), ""}), "银行名称不能为空！");
    EXPECT_EQ(shop.balances(), QStringList({"现金|50.00", "工商银行|81.50"}));
    EXPECT_EQ(shop.unbalanced(), QStringList());
}

TEST(CashAccounts, ChangingTheShippedCashAccountWritesItsOpeningLine)
{
    TestShop s;   // "现金" as shipped: a row and no line
    const qint64 cash = s.conn().scalar("select [编号] from [帐户信息] where [现金及银行]='现金'").toLongLong();
    // There is no opening line to update, so the change has to insert one, dated with the day
    // passed in.
    EXPECT_EQ(finance::ChangeAccount(Today, cash, {"现金", yuan("12.34"), "现金帐户"}), "");
    EXPECT_EQ(s.conn().scalar("select [日期]||'|'||[单据类型]||'|'||[金额]||'|'||[备注] from [现金银行明细]").toString(),
              "2024-05-02|期初金额|12.34|现金帐户");
    EXPECT_EQ(s.conn().scalar("select [累计余额] from [帐户信息]").toDouble(), 12.34);
}

TEST(CashAccounts, DeleteRefusalsAndADeleteWithItsLine)
{
    PostingShop shop;
    ASSERT_EQ(finance::AddAccount(Today, {"建设银行", yuan("9"), ""}), "");
    // Looks an account up by name, since DeleteRefusal takes the name while DeleteAccount takes
    // the key.
    auto key = [&](const char* name) {
        return shop.value("select [编号] from [帐户信息] where [现金及银行]=:n", {{"n", name}}).toLongLong();
    };
    EXPECT_EQ(finance::DeleteRefusal("现金"), "“现金”不能被删除！");
    // The delete repeats the check itself and returns the same text, so skipping DeleteRefusal
    // does not get round it.
    EXPECT_EQ(finance::DeleteAccount(key("现金")), "“现金”不能被删除！");
    // Leaves 99 in the bank and gives the account a line other than its opening, which is what
    // blocks the deletion.
    EXPECT_EQ(payOut("工商银行", "1"), "");
    EXPECT_EQ(finance::DeleteRefusal("工商银行"), "该银行帐户已有业务发生，不能删除！");
    EXPECT_EQ(finance::DeleteAccount(key("工商银行")), "该银行帐户已有业务发生，不能删除！");
    EXPECT_EQ(finance::DeleteRefusal("建设银行"), "");
    // The account still holds 9, yet it can go because nothing but its opening line exists.
    EXPECT_EQ(finance::DeleteAccount(key("建设银行")), "");
    EXPECT_EQ(shop.balances(), QStringList({"现金|50.00", "工商银行|99.00"}));
    // Two opening lines and the pay-out remain; the opening line of 建设银行 went with its account.
    EXPECT_EQ(shop.count("现金银行明细"), 3);
    EXPECT_EQ(shop.unbalanced(), QStringList());
}
