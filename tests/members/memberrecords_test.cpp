/*
 * Adds and changes members against a test database. Each test opens its own TestShop, fills a
 * MemberInput, passes it to AddMember or ChangeMember, and reads the tables back with SQL or
 * ReadMember. A refusal comes back as a result holding a box and a message, so ASSERT_FALSE on a
 * save means that it went through. Expiry reminders take a longer path: they are gathered in a
 * draft table first and reach the stored table only through a save with withExpiryDraft set.
 */
#include "members/expiryreminders.h"
#include "members/memberrecords.h"

#include "app/passwords.h"
#include "membershop.h"

#include <gtest/gtest.h>

using namespace members;

namespace {

// A fixed clock handed to AddMember, so the join date and the top-up time can be compared with
// literals on whatever day the tests run.
const QDateTime Now(QDate(2026, 3, 5), QTime(9, 30, 0));

// Gives an input that saves as it stands; the tests then fill or spoil single fields. The expiry
// has no leading zeros on purpose: 2027-3-5 has to read back as QDate(2027, 3, 5).
MemberInput newMember(const QString& card)
{
    MemberInput in;
    in.card = card;
    in.name = QStringLiteral("王芳");
    in.level = QStringLiteral("无卡客户");
    in.scheme = QStringLiteral("不优惠");
    in.state = QStringLiteral("可用");
    in.expiry = QStringLiteral("2027-3-5");
    return in;
}

} // namespace

TEST(MemberEntry, AddingWithAnOpeningAmountRecordsTheTopUpWithItsBonus)
{
    TestShop shop;
    // The rate multiplies the amount paid: 100 * 1.2 puts 120 on the card, and the 20 above the
    // payment is booked as the bonus.
    insertDepositScheme(shop, "充值送", 1.2);
    // The card is typed with spaces around it and must be stored without them, or
    // ReadMember("1001") below would find nothing.
    MemberInput in = newMember(" 1001 ");
    in.scheme = "充值送";
    in.amount = yuan("100");
    in.birthday = "2020-06-09";
    in.points = "";
    ASSERT_FALSE(AddMember(in, "店长", Now));

    const auto m = ReadMember("1001");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->balance, yuan("120"));
    EXPECT_EQ(m->points, 0);
    EXPECT_EQ(m->spent, Money());
    EXPECT_EQ(m->joined, Now.date());
    EXPECT_EQ(m->job, "未填");
    EXPECT_EQ(m->expiry, QDate(2027, 3, 5));
    EXPECT_FALSE(m->hasExpiry);   // the date of the unticked box is kept all the same
    EXPECT_EQ(m->tillRemark, "");
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值] where [会员卡号]='1001' and [交费金额]=100 and [优惠金额]=20 "
                            "and [支付方式]='现金' and [操作员]='店长' and [交费日期]='2026-03-05 09:30:00' "
                            "and [会员卡级别]='无卡客户'"),
              1);
    // The document summary carries only the 100 paid, with -100 as the amount owed and no bonus.
    // The 20 stands in the top-up row alone.
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总] where [单据号]='' and [会员编号]='1001' and [实付金额]=100 "
                            "and [欠款金额]=-100 and [优惠金额]=0 and [业务类型]='会员充值' and [单据类型]='现金' "
                            "and [客户对象]=2 and [开单日期]='2026-03-05' and [退货]=0"),
              1);
    // The birthday reminder, whether birthday reminders are on or not.
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [会员卡号]='1001' and [提醒方式]='5:生日提醒' "
                            "and [提醒格式]='0609' and [提醒时间]='生日前7天' and [提醒状态]='1:未联系' "
                            "and [提醒内容]='生日提醒' and [联系结果]=''"),
              1);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员结帐]"), 0);
}

TEST(MemberEntry, AddingWithoutAmountOrBirthdayWritesNoTopUpAndEmptyDates)
{
    TestShop shop;
    MemberInput in = newMember("1002");
    // An emptied expiry has to reach the table as null, just like the birthday that was never
    // filled in.
    in.expiry.clear();
    ASSERT_FALSE(AddMember(in, "店长", Now));
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员信息] where [会员卡号]='1002' and [出生日期] is null "
                            "and [有效日期] is null and [会员密码]=''"),
              1);
    EXPECT_EQ(textOf(shop, "select [提醒格式] from [事件提醒] where [会员卡号]='1002'"), "");
}

TEST(MemberEntry, RefusalsComeInTheirOrderAndWriteNothing)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001"));
    // One way to spoil a valid input, with the box and message that must answer it. Two cases also
    // rely on trimming: " 1001" must still count as a duplicate of 1001, and " 2001 " as the
    // member's own card.
    struct Case {
        const char* what;
        std::function<void(MemberInput&)> change;
        MemberBox box;
        const char* message;
    } cases[] = {
        {"card", [](MemberInput& m) { m.card = "  "; }, MemberBox::Card, "会员卡号不能为空！"},
        {"name", [](MemberInput& m) { m.name = ""; }, MemberBox::Name, "会员姓名不能为空！"},
        {"passwords", [](MemberInput& m) { m.password = "12"; m.confirmation = "13"; }, MemberBox::Password,
         "两次输入的会员密码不相同，请重新输入！"},
        {"level", [](MemberInput& m) { m.level = ""; m.name = "x"; }, MemberBox::Level, "会员卡级别不能为空！"},
        {"duplicate", [](MemberInput& m) { m.card = " 1001"; }, MemberBox::Card, "重复的会员卡号！"},
        {"birthday", [](MemberInput& m) { m.birthday = "2020-13-40"; }, MemberBox::Birthday, "出生日期不是有效的日期！"},
        {"expiry", [](MemberInput& m) { m.expiry = "明年"; }, MemberBox::Expiry, "有效日期不是有效的日期！"},
        {"own referrer", [](MemberInput& m) { m.referrer = " 2001 "; }, MemberBox::Referrer, "会员不能做自己的介绍人！"},
        {"negative amount", [](MemberInput& m) { m.amount = yuan("-5"); }, MemberBox::Amount, "开户金额不能是负数！"},
    };
    for (const Case& c : cases) {
        // A new input for each case, so that one case's change cannot cause the refusal seen in
        // the next.
        MemberInput in = newMember("2001");
        c.change(in);
        const auto r = AddMember(in, "店长", Now);
        // Stops here when nothing was refused, because the lines below dereference the result.
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->box, c.box) << c.what;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message)) << c.what;
    }
    // The two rows are 1001 and one that the shop holds from the start, so none of the nine
    // refusals stored a member.
    EXPECT_EQ(countOf(shop, "select count(*) from [会员信息]"), 2);
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒]"), 0);

    // Passwords that differ only by the spaces around them are one password, stored hashed.
    MemberInput in = newMember("2001");
    in.password = " 8866";
    in.confirmation = "8866 ";
    ASSERT_FALSE(AddMember(in, "店长", Now));
    const QString stored = ReadMember("2001")->password;
    EXPECT_TRUE(app::isHashedPassword(stored));
    EXPECT_TRUE(app::PasswordMatches("8866", stored));
}

TEST(MemberEntry, TheReferrerIsRewardedAndMovesUpTheFirstBandHoldingThePoints)
{
    TestShop shop;
    // The reward lifts the referrer from 95 to 105 points, which both 银卡 and 银卡二 hold. The band
    // inserted first wins, so the order of these calls matters.
    insertLevel(shop, "普通", 0, 99);
    insertLevel(shop, "银卡", 100, 199);
    insertLevel(shop, "银卡二", 100, 199);
    insertMember(shop, MemberRow("1001").level("普通").points(95).autoUpgrade());
    // The same points but no automatic upgrade: this referrer gets the 10 points and keeps its
    // level.
    insertMember(shop, MemberRow("1002").level("普通").points(95).autoUpgrade(false));
    setPoints(shop, true, 1, 1, true, 10);

    MemberInput in = newMember("2001");
    in.referrer = "1001";
    ASSERT_FALSE(AddMember(in, "店长", Now));
    EXPECT_EQ(countOf(shop, "select [会员积分] from [会员信息] where [会员卡号]='1001'"), 105);
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1001'"), "银卡");

    in = newMember("2002");
    in.referrer = "1002";
    ASSERT_FALSE(AddMember(in, "店长", Now));
    EXPECT_EQ(countOf(shop, "select [会员积分] from [会员信息] where [会员卡号]='1002'"), 105);
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1002'"), "普通");

    // Without the reward switched on the referrer is left as it is.
    setPoints(shop, true, 1, 1, false, 10);
    in = newMember("2003");
    in.referrer = "1001";
    ASSERT_FALSE(AddMember(in, "店长", Now));
    // Still the 105 from the first reward; a second one would have made it 115.
    EXPECT_EQ(countOf(shop, "select [会员积分] from [会员信息] where [会员卡号]='1001'"), 105);
}

TEST(MemberEntry, ChangingKeepsTheBookedValuesAndThePasswordWhileUntouched)
{
    TestShop shop;
    // insertMember stores the password as given, so 4321 stays unhashed in the row and any
    // rewriting of it would show.
    insertMember(shop, MemberRow("1001").password("4321").balance("88.5").points(30));
    shop.conn().exec("update [会员信息] set [备注信息]='爱买奶粉'");
    // Both reminders start with the same 0101, so the checks after the save can tell which of the
    // two was moved.
    for (const char* kind : {"5:生日提醒", "1:一次性提醒"})
        shop.conn().exec("insert into [事件提醒] ([会员卡号],[提醒方式],[提醒格式],[提醒时间]) values('1001',:k,'0101','生日前7天')",
                         {{"k", QString::fromUtf8(kind)}});

    MemberInput in = newMember("1001");
    in.name = "王芳芳";
    // With keepPassword set, the text in the two password boxes must be ignored; otherwise the
    // stored 4321 would be replaced.
    in.password = in.confirmation = "placeholder";
    in.keepPassword = true;
    in.points = "30";
    in.amount = yuan("0");   // what a stale box would show; the balance is not written from it
    in.birthday = "1990-12-25";
    in.job = "  ";
    ASSERT_FALSE(ChangeMember(in));
    auto m = ReadMember("1001");
    EXPECT_EQ(m->name, "王芳芳");
    EXPECT_EQ(m->password, "4321");
    EXPECT_EQ(m->balance, yuan("88.5"));
    // Spent, visits and join date are the constants insertMember writes. They are not part of the
    // input set here, so a change must carry them over.
    EXPECT_EQ(m->spent, yuan("12.5"));
    EXPECT_EQ(m->visits, 3);
    EXPECT_EQ(m->joined, QDate(2025, 1, 2));
    EXPECT_EQ(m->tillRemark, "爱买奶粉");
    EXPECT_EQ(m->job, "未填");
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [提醒格式]='1225' and [提醒方式]='5:生日提醒' "
                            "and [提醒时间]='生日前7天'"),
              1);
    // The birthday 1990-12-25 turned the birthday reminder into 1225; the one left at 0101 is the
    // one-off reminder, which a birthday does not touch.
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [提醒格式]='0101'"), 1);

    // Both boxes emptied: no password; a new one is stored hashed.
    in.keepPassword = false;
    in.password = in.confirmation = "";
    ASSERT_FALSE(ChangeMember(in));
    EXPECT_EQ(ReadMember("1001")->password, "");
    in.password = in.confirmation = "5678";
    ASSERT_FALSE(ChangeMember(in));
    EXPECT_TRUE(app::PasswordMatches("5678", ReadMember("1001")->password));

    // The member being changed is in the referrer list, but cannot refer itself.
    in.referrer = "1001";
    EXPECT_EQ(ChangeMember(in)->box, MemberBox::Referrer);
}

TEST(MemberEntry, ExpiryRemindersAreWrittenWithTheSaveOnly)
{
    TestShop shop;
    // The draft starts without a card, since a new member has none yet. The rows get their card
    // number from the AddMember call that stores them.
    StartExpiryDraft("");
    // Passing nullopt adds a reminder, while passing a draft number changes that one. Name and
    // remark are trimmed on the way in.
    ASSERT_FALSE(SaveExpiryDraft(std::nullopt, " 疫苗 ", "2026-04-01", " 第二针 "));
    ASSERT_FALSE(SaveExpiryDraft(std::nullopt, "体检", "2026-5-2", ""));
    EXPECT_EQ(SaveExpiryDraft(std::nullopt, "", "2026-04-01", "")->message, "事件名称不能为空！");
    EXPECT_EQ(SaveExpiryDraft(std::nullopt, "体检", "2026-02-30", "")->message, "到期时间不是有效的日期！");
    // Typed under a card that is then refused: nothing is left behind.
    MemberInput in = newMember("1001");
    in.withExpiryDraft = true;
    in.name = "";
    // The empty name refuses the save, but the draft must outlive the refusal, because the
    // corrected save below still has to store its two reminders.
    ASSERT_TRUE(AddMember(in, "店长", Now));
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒]"), 0);

    in.name = "王芳";
    ASSERT_FALSE(AddMember(in, "店长", Now));
    // Two and not four: the entries refused for an empty name and for 2026-02-30 never entered the
    // draft.
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [会员卡号]='1001'"), 2);
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [事件名称]='疫苗' and [到期时间]='2026-04-01' "
                            "and [备注]='第二针'"),
              1);
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [到期时间]='2026-05-02'"), 1);

    // Changing: a reminder changed, one deleted, one added; a cancelled opening changes nothing.
    StartExpiryDraft("1001");
    const qint64 first = shop.conn().scalar("select [编号] from [临时到期提醒] where [事件名称]='疫苗'").toLongLong();
    const qint64 second = shop.conn().scalar("select [编号] from [临时到期提醒] where [事件名称]='体检'").toLongLong();
    DeleteExpiryDraft(second);
    // Opening again reloads the draft from the stored reminders, which brings back the 体检 deleted
    // a moment ago.
    StartExpiryDraft("1001");   // the dialog opened again without saving
    EXPECT_EQ(countOf(shop, "select count(*) from [临时到期提醒]"), 2);
    // The draft numbers are looked up again after the reload rather than reused from the first
    // opening.
    const qint64 again = shop.conn().scalar("select [编号] from [临时到期提醒] where [事件名称]='体检'").toLongLong();
    ASSERT_FALSE(SaveExpiryDraft(shop.conn().scalar("select [编号] from [临时到期提醒] where [事件名称]='疫苗'").toLongLong(),
                                 "疫苗", "2026-04-08", "改期"));
    DeleteExpiryDraft(again);
    ASSERT_FALSE(SaveExpiryDraft(std::nullopt, "生日会", "2026-06-09", ""));
    // The number in the stored table, taken before the save. Finding it afterwards with the new
    // date shows that the reminder was updated in place, not deleted and inserted anew.
    const qint64 storedFirst = shop.conn().scalar("select [编号] from [到期提醒] where [事件名称]='疫苗'").toLongLong();
    (void)first;
    in.withExpiryDraft = true;
    ASSERT_FALSE(ChangeMember(in));
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒]"), 2);
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [编号]=:b and [到期时间]='2026-04-08' and [备注]='改期'",
                      {{"b", storedFirst}}),
              1);
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [事件名称]='生日会' and [会员卡号]='1001'"), 1);
    EXPECT_EQ(countOf(shop, "select count(*) from [到期提醒] where [事件名称]='体检'"), 0);
}

TEST(MemberEntry, AFailurePartWayLeavesNothingOfTheSave)
{
    TestShop shop;
    insertMember(shop, MemberRow("1001").points(5));
    setPoints(shop, true, 1, 1, true, 10);
    // The database refuses the last statement of the save, the referrer's reward.
    shop.conn().exec("create temp trigger refuse_reward before update of [会员积分] on [会员信息] "
                     "begin select raise(abort, 'disk full'); end");
    // The amount and the referrer make the save touch several tables before the trigger fires, so
    // there are earlier writes to undo.
    MemberInput in = newMember("2001");
    in.amount = yuan("50");
    in.referrer = "1001";
    // A database failure leaves AddMember as an exception, unlike a refusal, and the counts below
    // require the whole save to be rolled back.
    EXPECT_THROW(AddMember(in, "店长", Now), std::exception);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员信息] where [会员卡号]='2001'"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [会员充值]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [单据汇总]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒]"), 0);
    EXPECT_EQ(countOf(shop, "select [会员积分] from [会员信息] where [会员卡号]='1001'"), 5);
}
