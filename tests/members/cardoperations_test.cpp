/*
 * Checks the card operations without their windows: top-up, password check, usable state, transfer
 * of a balance and change of a card number. TopUp, TransferBalance and ChangeCard take their input
 * as one struct and return nothing unless they refuse; a refusal names the box to go back to and
 * the message. So ASSERT_FALSE stands for an accepted call here. A failure in the database comes
 * out as an exception instead and must leave the tables as they were. Each test fills a TestShop
 * first and reads its tables afterwards.
 */
#include "members/cardoperations.h"
#include "members/memberrecords.h"
#include "members/topup.h"

#include "app/passwords.h"
#include "membershop.h"

#include <gtest/gtest.h>

using namespace members;

namespace {

// A fixed time, so that stored dates and times can be compared to the second.
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 5, 9));

// The credited amount is passed in next to the paid one and not worked out by the booking. The way
// of paying has blanks around it, which must be gone in the stored row.
TopUpInput topUp(const QString& card, const char* paid, const char* credited, const QString& level = "无卡客户")
{
    return {card, QStringLiteral("会员"), level, yuan(paid), yuan(credited), QStringLiteral(" 微信 "),
            QStringLiteral("小李"), Now};
}

} // namespace

TEST(TopUp, CreditsTheCardAndLeavesItsThreeRows)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").balance("20"));
    EXPECT_EQ(CreditedAmount(yuan("100"), 1.1), yuan("110"));
    EXPECT_EQ(CreditedAmount(yuan("0.05"), 1.5), yuan("0.08"));   // 0.075 goes to the even cent
    EXPECT_EQ(CreditedAmount(yuan("0.03"), 1.5), yuan("0.04"));   // 0.045 likewise

    TopUpResult r;
    ASSERT_FALSE(TopUp(topUp("1001", "100", "110"), &r));
    // 20 + 110 = 130: the credited amount goes onto the card, not the paid one.
    EXPECT_EQ(r.balance, yuan("130"));
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("130"));
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值] where [会员卡号]='1001' and [交费金额]=100 and [优惠金额]=10 "
                            "and [支付方式]='微信' and [操作员]='小李' and [交费日期]='2026-03-05 14:05:09'"),
              1);
    // 单据号 is empty, so the row can be found only by its contents. Nothing is due while 100 is
    // paid, which makes the debt -100; the extra 10 stands as a discount of -10.
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总] where [单据号]='' and [开单日期]='2026-03-05' "
                            "and [实付金额]=100 and [欠款金额]=-100 and [优惠金额]=-10 and [应付金额]=0 "
                            "and [业务类型]='会员充值' and [单据说明]='现金' and [销售类型]='现金' and [单据类型]='现金' "
                            "and [客户对象]=2 and [经办人]='小李' and [操作员]='小李'"),
              1);
    // The settlement holds the credited amount with its sign turned, -(100 + 10), and not the 100
    // that was paid.
    EXPECT_EQ(countOf(shop, "select count(*) from [会员结帐] where [单据号]='' and [金额]=-110 and [结帐方式]='储值卡' "
                            "and [销售日期]='2026-03-05'"),
              1);
}

TEST(TopUp, RefusesZeroNegativeAndUnknownCardsBeforeWriting)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001"));
    // In the second case both amounts are negative and the Paid box is named, so the paid amount
    // is looked at first.
    struct Case {
        TopUpInput input;
        TopUpBox box;
        const char* message;
    } cases[] = {
        {topUp("1001", "0", "0"), TopUpBox::Paid, "交费金额不能是零！"},
        {topUp("1001", "-50", "-50"), TopUpBox::Paid, "交费金额不能是负数！"},
        {topUp("1001", "50", "-1"), TopUpBox::Credited, "实际续费不能是负数！"},
        {topUp("9999", "50", "50"), TopUpBox::Paid, "该会员不存在，不能续费！"},
    };
    for (const Case& c : cases) {
        const auto r = TopUp(c.input);
        ASSERT_TRUE(r) << c.message;
        EXPECT_EQ(r->box, c.box);
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
    }
    // A refusal must come before the first write, so none of the three tables has a row.
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员结帐]"), 0);
}

TEST(TopUp, PointsAtTopUpMoveTheLevelPastTheCurrentOne)
{
    TestShop shop;
    insertLevel(shop, "A", 0, 199);
    // From 100 to 199 both bands apply. At exactly 100 points the walk passes over the current A
    // and ends at B.
    insertLevel(shop, "B", 100, 299);
    insertMember(shop, MemberRow("1001").level("A").points(90).autoUpgrade());
    insertMember(shop, MemberRow("1002").level("A").points(90).autoUpgrade(false));

    // Points earned at sale: the top-up adds none and leaves the level.
    setPoints(shop, true, 10, 1);
    TopUpResult r;
    ASSERT_FALSE(TopUp(topUp("1001", "100", "100", "A"), &r));
    EXPECT_EQ(r.points, 90);
    // An empty level in the result means that the level was not changed.
    EXPECT_FALSE(r.level);

    // With 0 as the last argument the points are given at the top-up, one for each 10 paid.
    setPoints(shop, true, 10, 0);
    ASSERT_FALSE(TopUp(topUp("1001", "101.5", "101.5", "A"), &r));
    // The result holds the card's new total, 90 + 10, and not just the points earned by this
    // top-up.
    EXPECT_EQ(r.points, 100);   // 101.5 rounds to 102, 102 div 10
    EXPECT_EQ(r.level, QString("B"));
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1001'"), "B");

    // Without automatic upgrade the points come but the level stays.
    ASSERT_FALSE(TopUp(topUp("1002", "100", "100", "A"), &r));
    // Again 90 + 100 div 10 = 100, which would be enough for B.
    EXPECT_EQ(r.points, 100);
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1002'"), "A");

    // Points switched off altogether.
    setPoints(shop, false, 10, 0);
    ASSERT_FALSE(TopUp(topUp("1002", "100", "100", "A"), &r));
    // Still the 100 from before, although another 100 was paid.
    EXPECT_EQ(r.points, 100);
}

TEST(TopUp, AFailureAfterTheBalanceLeavesTheCardAsItWas)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").balance("20"));
    // Refuses the settlement row, by which time the new balance is already written. In SQLite
    // raise(abort) takes back only the failing statement, so the balance and the other two rows go
    // away only through a rollback of the whole top-up. A temp trigger belongs to its connection
    // and vanishes with it.
    shop.conn().exec("create temp trigger refuse_settlement before insert on [会员结帐] "
                     "begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(TopUp(topUp("1001", "100", "100")), std::exception);
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("20"));
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总]"), 0);
}

TEST(CardPassword, StoredHashesPlainOldPasswordsAndNoPasswordAllMatch)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").password(app::hashPassword("2468")));
    insertMember(shop, MemberRow("1002").password("1357"));
    insertMember(shop, MemberRow("1003"));
    // Empty text is right only where no password is stored: it passes for 1003 and fails for 1002.
    // An unknown card is told apart from a wrong password, even with nothing typed.
    struct Case {
        const char* card;
        const char* typed;
        PasswordCheck expected;
    } cases[] = {
        {"1001", " 2468 ", PasswordCheck::Ok},   // typed text is trimmed
        {"1001", "2469", PasswordCheck::Wrong},
        {"1002", "1357", PasswordCheck::Ok},     // a plain password of an older file
        {"1002", "", PasswordCheck::Wrong},
        {"1003", "", PasswordCheck::Ok},         // no password: nothing to type
        {"1003", "0", PasswordCheck::Wrong},
        {"9999", "", PasswordCheck::NoSuchCard},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckMemberPassword(c.card, c.typed), c.expected) << c.card << " " << c.typed;

    // The state is stored as text, and callers elsewhere compare with these two words.
    SetCardUsable("1001", false);
    EXPECT_EQ(ReadMember("1001")->state, "不可用");
    SetCardUsable("1001", true);
    EXPECT_EQ(ReadMember("1001")->state, "可用");
}

TEST(Transfer, MovesTheWholeOrAGivenAmountBetweenTheTwoCards)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").balance("80.5"));
    insertMember(shop, MemberRow("1002").balance("10"));
    // The input is source, target, the source's balance, the flag for the whole balance and the
    // amount. An amount equal to the balance is allowed; the refusal begins at one cent more.
    ASSERT_FALSE(TransferBalance({"1001", "1002", yuan("80.5"), false, yuan("80.5")}));   // the whole balance, given
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), Money());
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1002'"), yuan("90.5"));

    ASSERT_FALSE(TransferBalance({"1002", "1001", yuan("90.5"), false, yuan("30.25")}));
    // 90.5 - 30.25 = 60.25 stays on the source. The next transfer moves just that back, so 1001
    // ends at 30.25 + 60.25 = 90.5.
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1002'"), yuan("60.25"));
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("30.25"));

    // "全部金额" moves the balance shown when the transfer opened and leaves exactly 0.
    ASSERT_FALSE(TransferBalance({"1002", "1001", yuan("60.25"), true, {}}));
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1002'"), Money());
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("90.5"));
    // A transfer is neither a top-up nor a sale and leaves no row in either table; adding the two
    // counts checks both at once.
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值]") + countOf(shop, "select count(*) from [单据汇总]"), 0);
}

TEST(Transfer, RefusalsInTheirOrder)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").balance("50"));
    insertMember(shop, MemberRow("1002"));
    // The balance judged is the one in the input: the first two cases pass 0 and -3 and are
    // refused, though 50 is stored for 1001. A caller therefore has to pass a current figure.
    struct Case {
        TransferInput input;
        TransferBox box;
        const char* message;
    } cases[] = {
        {{"1001", "1002", yuan("0"), true, {}}, TransferBox::None, "没有多余的金额可以转帐！"},
        {{"1001", "1002", yuan("-3"), true, {}}, TransferBox::None, "没有多余的金额可以转帐！"},
        {{"1001", "1002", yuan("50"), false, yuan("0")}, TransferBox::Amount, "转帐金额不能是零！"},
        {{"1001", "1002", yuan("50"), false, yuan("-10")}, TransferBox::Amount, "转帐金额不能是负数！"},
        {{"1001", "1002", yuan("50"), false, yuan("50.01")}, TransferBox::Amount, "指定转入的金额超出卡内余额，不能转帐！"},
        {{"1001", "", yuan("50"), true, {}}, TransferBox::Target, "请选择转入的会员卡号！"},
        {{"1001", "1001", yuan("50"), true, {}}, TransferBox::None, "同一卡号不能相互转帐！"},
        {{"1001", "7777", yuan("50"), true, {}}, TransferBox::Target, "转入的会员卡号不存在！"},
    };
    for (const Case& c : cases) {
        const auto r = TransferBalance(c.input);
        ASSERT_TRUE(r) << c.message;
        EXPECT_EQ(r->box, c.box) << c.message;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
    }
    // After all the refusals both cards are as they were inserted.
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("50"));
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1002'"), Money());
}

TEST(Transfer, AFailureOnTheSourceLeavesTheTargetUncredited)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").balance("50"));
    insertMember(shop, MemberRow("1002").balance("5"));
    // Lets an update of 1002 through and stops the one of 1001. If the target is credited first,
    // its 50 must be taken back, or the money would exist twice.
    shop.conn().exec("create temp trigger refuse_source before update on [会员信息] when old.[会员卡号]='1001' "
                     "begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(TransferBalance({"1001", "1002", yuan("50"), true, {}}), std::exception);
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1002'"), yuan("5"));
}

TEST(CardChange, GivesTheMemberANewNumberAndPasswordOnly)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").password("1111"));
    insertMember(shop, MemberRow("1002"));
    // An earlier top-up under the old number, to show what a card change does to the member's
    // history.
    shop.conn().exec("insert into [会员充值] ([会员卡号],[交费金额]) values('1001',100)");
    // The order is the new number, then the old password, then the two new ones. The number is
    // compared after trimming, as " 1002 " is found to be taken.
    struct Case {
        CardChangeInput input;
        CardChangeBox box;
        const char* message;
    } cases[] = {
        {{"1001", "  ", "1111", "", ""}, CardChangeBox::NewCard, "会员卡号不能为空！"},
        {{"1001", " 1002 ", "wrong", "", ""}, CardChangeBox::NewCard, "会员卡号已存在！"},   // before the passwords
        {{"1001", "2001", "111", "", ""}, CardChangeBox::OldPassword, "输入的旧密码不正确，请重新输入！"},
        {{"1001", "2001", "1111", "a", "b"}, CardChangeBox::NewPassword, "两次输入的会员密码不相同，请重新输入！"},
    };
    for (const Case& c : cases) {
        // Starts as true, so that the check below passes only if ChangeCard itself sets it to
        // false on a refusal.
        bool changed = true;
        const auto r = ChangeCard(c.input, &changed);
        ASSERT_TRUE(r) << c.message;
        EXPECT_EQ(r->box, c.box);
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
        EXPECT_FALSE(changed);
    }
    bool changed = false;
    EXPECT_FALSE(ChangeCard({"9999", "2001", "", "", ""}, &changed));   // the old card is gone: nothing, silently
    // No refusal came back, so changed is all that tells the caller that nothing was done.
    EXPECT_FALSE(changed);
    EXPECT_EQ(ReadMember("1001")->password, "1111");

    // The new number and all three passwords carry blanks, which must not count.
    ASSERT_FALSE(ChangeCard({"1001", " 2001 ", " 1111 ", "9999 ", " 9999"}, &changed));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(ReadMember("1001"));
    const auto m = ReadMember("2001");
    ASSERT_TRUE(m);
    EXPECT_TRUE(app::PasswordMatches("9999", m->password));
    // Only the member's own row gets the new number; the earlier top-up stays under 1001 and is
    // not found under 2001.
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值] where [会员卡号]='1001'"), 1);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值] where [会员卡号]='2001'"), 0);
}

TEST(CardChange, AFailingNumberChangeKeepsTheOldPassword)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").password("1111"));
    // Fires only when the number column is updated. A new password written by a statement of its
    // own before that would get through, so it has to be undone together with the failed number.
    shop.conn().exec("create temp trigger refuse_number before update of [会员卡号] on [会员信息] "
                     "begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(ChangeCard({"1001", "2001", "1111", "2222", "2222"}), std::exception);
    EXPECT_EQ(ReadMember("1001")->password, "1111");
}
