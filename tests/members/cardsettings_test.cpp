/*
 * Checks how card levels, discount schemes, points settings, reminder settings and the goods kept
 * for points and gifts are saved, changed and deleted. The save and delete functions take no
 * connection, so each test creates its own TestShop before calling them. An empty result from a
 * save means the row was written, while a value is a refusal with a message and, for most kinds,
 * the box at fault. Deletes of levels and schemes answer with text, empty when done. Results are
 * then read from the tables by SQL or through the matching read functions.
 */
#include "members/cardsettings.h"

#include "membershop.h"

#include <functional>

#include <gtest/gtest.h>

using namespace members;

namespace {

// Looks up the row number by level name, because a save does not hand back the number of the row
// it adds. SaveLevel takes this key to change a row and DeleteLevel takes it to remove one. It is
// only useful while the name occurs once in the table.
qint64 levelKey(TestShop& shop, const QString& name)
{
    return shop.conn().scalar("select [编号] from [储值卡等级] where [会员卡级别]=:n", {{"n", name}}).toLongLong();
}

// Same lookup for schemes, which live in 储值卡 and not in 储值卡等级; a key from one table means nothing
// in the other.
qint64 schemeKey(TestShop& shop, const QString& name)
{
    return shop.conn().scalar("select [编号] from [储值卡] where [会员卡名称]=:n", {{"n", name}}).toLongLong();
}

} // namespace

// Each input breaks one rule and is acceptable otherwise, so a wrong box or message points to a
// single check. Spaces alone count as empty for the code and the name.
TEST(CardLevels, RefusalsNameTheirBoxAndWriteNothing)
{
    TestShop shop;
    struct Case {
        LevelInput input;
        LevelBox box;
        // Kept as plain UTF-8 text, so it must go through QString::fromUtf8 before it is compared.
        const char* message;
        // True only for the two cases where the bounds are in the wrong order; malformed or
        // missing input is reported without it.
        bool warning;
    } cases[] = {
        {{" ", "银卡", "", "", ""}, LevelBox::Code, "会员卡编号不能为空！", false},
        {{"02", "  ", "", "", ""}, LevelBox::Name, "会员卡级别不能为空！", false},
        {{"02", "银卡", "0.9.5", "", ""}, LevelBox::Multiplier, "产品折扣率不是有效的数字！", false},
        {{"02", "银卡", "", "99999999999999999999", ""}, LevelBox::Lower, "积分区间不是有效的整数！", false},
        {{"02", "银卡", "", "100", "99"}, LevelBox::Upper, "积分下区间值不能小于上区间值！", true},
        {{"02", "银卡", "", "1", ""}, LevelBox::Upper, "积分下区间值不能小于上区间值！", true},  // blank upper is 0
    };
    // All cases run in the same shop with no existing key, so each one is an attempt to add. The
    // twenty nines exceed the largest 64-bit integer, about 9.2e18, and must come back as an
    // invalid number, not as a wrapped one.
    for (const Case& c : cases) {
        const auto r = SaveLevel(c.input, std::nullopt);
        // Stops the test here when nothing was refused, because the lines below read through the
        // optional.
        ASSERT_TRUE(r.has_value()) << c.message;
        EXPECT_EQ(r->box, c.box) << c.message;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
        EXPECT_EQ(r->warning, c.warning) << c.message;
    }
    // The one row is the default level that a new TestShop already holds.
    EXPECT_EQ(countOf(shop, "select count(*) from [储值卡等级]"), 1);
}

TEST(CardLevels, AddChangeAndDeleteKeepTheDefaultLevel)
{
    TestShop shop;
    // Equal bounds are a band; blanks are multiplier 1 and bounds 0.
    EXPECT_FALSE(SaveLevel({" 02 ", " 银卡 ", "", "100", "100"}, std::nullopt));
    EXPECT_FALSE(SaveLevel({"03", "金卡", "", "", ""}, std::nullopt));
    EXPECT_EQ(countOf(shop, "select count(*) from [储值卡等级] where [会员卡编号]='02' and [会员卡级别]='银卡' "
                            "and [产品折扣]=1 and [积分区间（上）]=100 and [积分区间（下）]=100"),
              1);
    EXPECT_EQ(countOf(shop, "select count(*) from [储值卡等级] where [会员卡级别]='金卡' and [积分区间（下）]=0"), 1);
    // Passing a key turns the save into a change of that row. If it added a row instead, the count
    // of 2 at the end of this test would be 3.
    EXPECT_FALSE(SaveLevel({"02", "银卡", "0.88", "100", "199"}, levelKey(shop, "银卡")));
    EXPECT_EQ(textOf(shop, "select [产品折扣] from [储值卡等级] where [会员卡级别]='银卡'"), "0.88");

    // The default level is guarded by its row: the values sent are well formed, so the refusal
    // comes from the key alone.
    const qint64 defaultKey = levelKey(shop, DefaultLevel);
    const auto refused = SaveLevel({"00", "散客", "1", "0", "0"}, defaultKey);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "该级别是系统默认方式，不能修改！");
    EXPECT_EQ(DeleteLevel(defaultKey), "该级别是系统默认方式，不能删除！");

    // A level in use can still be deleted. The member holds the level by name, so the text 银卡
    // stays in the member's row after the level row is gone.
    insertMember(shop, MemberRow("1001").level("银卡"));
    EXPECT_EQ(DeleteLevel(levelKey(shop, "银卡")), "");
    // What remains is the default level and 金卡.
    EXPECT_EQ(countOf(shop, "select count(*) from [储值卡等级]"), 2);
    EXPECT_EQ(textOf(shop, "select [会员卡级别] from [会员信息] where [会员卡号]='1001'"), "银卡");
}

TEST(DiscountSchemes, DuplicatesZeroAmountsAndTheDefaultSchemeAreRefused)
{
    TestShop shop;
    // This row is the one that the duplicate code and duplicate name cases collide with, so it
    // must be saved before they run.
    const SchemeInput deposit{"01", "充值优惠", SchemeKind::Deposit, "1.2", {}, {}};
    EXPECT_FALSE(SaveScheme(deposit, std::nullopt));
    struct Case {
        SchemeInput input;
        SchemeBox box;
        const char* message;
    } cases[] = {
        {{"01", "新名称", SchemeKind::Deposit, "1", {}, {}}, SchemeBox::Code, "重复的会员卡编号！"},
        {{" 09 ", " 充值优惠 ", SchemeKind::Deposit, "1", {}, {}}, SchemeBox::Name, "重复的会员卡名称！"},
        {{"10", "积分换钱", SchemeKind::SpendToCash, "", {}, yuan("5")}, SchemeBox::Spend, "数据不能为零！"},
        {{"10", "积分换钱", SchemeKind::SpendToCash, "", yuan("500"), {}}, SchemeBox::Cash, "数据不能为零！"},
        {{"11", "错数", SchemeKind::Deposit, "1..2", {}, {}}, SchemeBox::Multiplier, "优惠量不是有效的数字！"},
    };
    // Surrounding spaces do not get round the duplicate check: the name typed with a space on each
    // side still matches 充值优惠. The two 积分换钱 cases can reuse code 10 because neither is written.
    for (const Case& c : cases) {
        const auto r = SaveScheme(c.input, std::nullopt);
        ASSERT_TRUE(r) << c.message;
        EXPECT_EQ(r->box, c.box) << c.message;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
    }
    // The default scheme and the deposit scheme saved above.
    EXPECT_EQ(countOf(shop, "select count(*) from [储值卡]"), 2);

    // Kind 2 keeps its amounts and no multiplier; a blank deposit multiplier is 0; only an exact 0 is refused.
    EXPECT_FALSE(SaveScheme({"10", "积分换钱", SchemeKind::SpendToCash, "3", yuan("500"), yuan("0.01")}, std::nullopt));
    EXPECT_FALSE(SaveScheme({"12", "空倍数", SchemeKind::Deposit, "", {}, {}}, std::nullopt));
    const auto cash = FindSchemeByName("积分换钱");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->kindNumber, 2);
    EXPECT_EQ(cash->kindText, "消费金额转现金");
    EXPECT_EQ(cash->rate, 0);
    EXPECT_EQ(cash->spend, yuan("500"));
    EXPECT_EQ(cash->cash, yuan("0.01"));
    EXPECT_EQ(FindSchemeByName("空倍数")->rate, 0);

    // Changing never checks for duplicates (code and name cannot change there).
    EXPECT_FALSE(SaveScheme({"01", "充值优惠", SchemeKind::Deposit, "1.5", {}, {}}, schemeKey(shop, "充值优惠")));
    EXPECT_EQ(FindSchemeByName("充值优惠")->rate, 1.5);

    // As with levels, the default scheme is found by its name and refused by its key, for changing
    // and for deleting.
    const qint64 none = schemeKey(shop, DefaultScheme);
    EXPECT_EQ(SaveScheme({"00", DefaultScheme, SchemeKind::Deposit, "2", {}, {}}, none)->message,
              "该优惠方式是系统默认方式，不能修改！");
    EXPECT_EQ(DeleteScheme(none), "该优惠方式是系统默认方式，不能删除！");
    EXPECT_EQ(DeleteScheme(schemeKey(shop, "积分换钱")), "");
    EXPECT_FALSE(FindSchemeByName("积分换钱"));
}

TEST(PointsSettings, ABaseThatRoundsToZeroIsRefusedWhilePointsAreOn)
{
    TestShop shop;
    // The refusal looks at the base rounded to a whole number: 0.3 and 0.5 give 0, while 0.51
    // gives 1 and passes. With points switched off a base of 0 is accepted.
    struct Case {
        bool enabled;
        const char* base;
        const char* refusal;   // nullptr: saved
    } cases[] = {
        {true, "0", "如果启用会员积分制，则积分基数不能是零！"},
        {true, "0.5", "如果启用会员积分制，则积分基数不能是零！"},   // half to even: 0
        {true, "0.3", "如果启用会员积分制，则积分基数不能是零！"},
        {true, "-10", "积分基数不能是负数！"},
        {true, "0.51", nullptr},
        {false, "0", nullptr},
    };
    for (const Case& c : cases) {
        // The fourth value is the referral points as typed; blank is allowed.
        const auto r = SavePointsSettings({c.enabled, yuan(c.base), true, "", yuan("30"), 0});
        if (c.refusal) {
            ASSERT_TRUE(r) << c.base;
            EXPECT_EQ(r->message, QString::fromUtf8(c.refusal));
            EXPECT_EQ(r->box, PointsBox::Base);
            EXPECT_TRUE(r->warning);
        } else {
            EXPECT_FALSE(r) << c.base;
            const PointsSettings s = ReadPointsSettings();
            EXPECT_EQ(s.enabled, c.enabled);
            // The base is stored as typed, 0.51 and not the 1 it rounds to; rounding only decides
            // the refusal.
            EXPECT_EQ(s.base, yuan(c.base));
            EXPECT_EQ(s.referralPoints, 0);   // blank is 0
            EXPECT_EQ(s.accumulated, yuan("30"));
            EXPECT_EQ(s.rule, 0);
        }
    }
    // Only plain digits will do here: 1e3 would be 1000 to a floating-point parser but is refused.
    EXPECT_EQ(SavePointsSettings({true, yuan("1"), true, "1e3", {}, 1})->box, PointsBox::ReferralPoints);
    EXPECT_FALSE(SavePointsSettings({true, yuan("10"), true, "15", {}, 1}));
    EXPECT_EQ(ReadPointsSettings().referralPoints, 15);
    EXPECT_EQ(ReadPointsSettings().rule, 1);
}

TEST(ReminderSettings, TheDaysAsTypedRewriteEveryBirthdayReminder)
{
    TestShop shop;
    // All three rows start with the same time text, so only the kind can decide which of them are
    // rewritten.
    for (const char* kind : {"5:生日提醒", "5:生日提醒", "1:一次性提醒"})
        shop.conn().exec("insert into [事件提醒] ([会员卡号],[提醒方式],[提醒时间]) values('1001',:k,'生日前7天')",
                         {{"k", QString::fromUtf8(kind)}});
    // The days are kept in two forms: as the number 7 in the settings and as the typed 07 in the
    // reminder text. The rewrite happens although birthday reminders are being switched off in the
    // same save.
    EXPECT_FALSE(SaveReminderSettings({false, "07", true, yuan("20"), false}));
    EXPECT_EQ(countOf(shop, "select [生日提醒天数] from [提醒项目]"), 7);
    EXPECT_EQ(countOf(shop, "select [余额提醒] from [提醒项目]"), 1);
    EXPECT_EQ(countOf(shop, "select [生日提醒] from [提醒项目]"), 0);
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [提醒时间]='生日前07天'"), 2);
    // The one-time reminder keeps its old text.
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [提醒时间]='生日前7天'"), 1);
    // Blank days become 0. The rows now read 生日前07天, so the rewrite must find them by kind, not by
    // the previous wording.
    EXPECT_FALSE(SaveReminderSettings({true, "", false, {}, true}));
    EXPECT_EQ(countOf(shop, "select count(*) from [事件提醒] where [提醒时间]='生日前0天'"), 2);
}

TEST(PointsAndGiftGoods, RowsCopyTheGoodsAndTheSameGoodsMayComeTwice)
{
    TestShop shop;
    shop.conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[生产厂商],[库存数量],[备注]) "
                     "values('A01','奶瓶','个','240ml','蓝','某厂',12,'热销')");
    // Reads the goods once; the saves below copy from this value into their own rows.
    const auto goods = ReadGoodsFacts("A01");
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->maker, "某厂");
    EXPECT_EQ(goods->stock, 12);
    EXPECT_FALSE(SavePointsGoods(*goods, "5", std::nullopt));
    // Blank points count as 0, which is why the sum below stays at 5 with two rows.
    EXPECT_FALSE(SavePointsGoods(*goods, "", std::nullopt));
    EXPECT_EQ(countOf(shop, "select count(*) from [积分商品] where [商品编号]='A01' and [商品名称]='奶瓶' and [单位]='个' "
                            "and [规格型号]='240ml' and [颜色]='蓝'"),
              2);
    EXPECT_EQ(countOf(shop, "select sum([每件积分]) from [积分商品]"), 5);

    EXPECT_FALSE(SaveGiftGoods(*goods, "300", " 主仓库 ", std::nullopt));
    const qint64 gift = shop.conn().scalar("select [编号] from [兑换商品]").toLongLong();
    // Changing touches only the points and the warehouse, and a warehouse may be left empty.
    shop.conn().exec("update [兑换商品] set [商品名称]='旧名'");
    EXPECT_FALSE(SaveGiftGoods(*goods, "250", "", gift));
    EXPECT_EQ(countOf(shop, "select count(*) from [兑换商品] where [所需积分]=250 and [出货仓库]='' and [商品名称]='旧名'"), 1);
    DeleteGiftGoods(gift);
    EXPECT_EQ(countOf(shop, "select count(*) from [兑换商品]"), 0);
}

// Each box of a multiplier or of points a piece takes what a shop can mean;
// beyond it the box is refused with its range and nothing is written.
TEST(CardSettingsRanges, MultipliersAndPointsAPieceRefuseWhatLiesBeyondTheirRange)
{
    TestShop shop;
    shop.conn().exec("insert into [商品信息] ([商品编号],[商品名称]) values('A01','奶瓶')");
    const GoodsFacts goods = *ReadGoodsFacts("A01");
    // Shared by the level and scheme savers, so every attempt has a fresh code and name and cannot
    // be refused as a duplicate.
    int n = 0;
    // Each saver returns the refusal's message, or an empty string when the row was saved, so all
    // four can be checked in the same way.
    const auto level = [&](const QString& v) {
        const auto r = SaveLevel({QString::number(++n), "级别" + QString::number(n), v, "", ""}, std::nullopt);
        return r ? r->message : QString();
    };
    const auto scheme = [&](const QString& v) {
        const auto r = SaveScheme({QString::number(++n), "方式" + QString::number(n), SchemeKind::Deposit, v, {}, {}},
                                  std::nullopt);
        return r ? r->message : QString();
    };
    const auto pointsGoods = [&](const QString& v) {
        const auto r = SavePointsGoods(goods, v, std::nullopt);
        return r ? r->message : QString();
    };
    const auto gift = [&](const QString& v) {
        const auto r = SaveGiftGoods(goods, v, "主仓库", std::nullopt);
        return r ? r->message : QString();
    };
    struct Box {
        const char* what;
        std::function<QString(const QString&)> save;
        const char* top;
        const char* refusal;
    };
    const Box boxes[] = {
        {"level", level, "100", "产品折扣率必须在0到100之间！"},
        {"deposit scheme", scheme, "100", "优惠量必须在0到100之间！"},
        {"points goods", pointsGoods, "1000000", "积分必须在0到1000000之间！"},
        {"gift", gift, "1000000", "积分必须在0到1000000之间！"},
    };
    const QStringList rows = {"储值卡等级", "储值卡", "积分商品", "兑换商品"};
    for (const Box& b : boxes) {
        QStringList counts;
        // All four tables are counted, so a refusal that wrote into a neighbouring table would be
        // noticed too.
        for (const QString& t : rows) counts << QString::number(countOf(shop, "select count(*) from [" + t + "]"));
        const QString top = b.top;
        // The tops are extended as text, not added to: 100 becomes 1001 and 100.5, and 1000000
        // becomes 10000001 and 1000000.5.
        for (const QString& v : {QStringLiteral("-1"), QStringLiteral("-0.5"), top + "1", top + ".5",
                                 QStringLiteral("100000000000000000000")})
            EXPECT_EQ(b.save(v), QString::fromUtf8(b.refusal)) << b.what << " " << v.toStdString();
        QStringList after;
        for (const QString& t : rows) after << QString::number(countOf(shop, "select count(*) from [" + t + "]"));
        EXPECT_EQ(after, counts) << b.what << ": a refusal writes nothing";
        // Both ends of the range are allowed. These saves do write, so they come after the counts
        // have been compared.
        for (const QString& v : {QStringLiteral("0"), QStringLiteral("0.5"), top})
            EXPECT_EQ(b.save(v), "") << b.what << " " << v.toStdString();
    }
    EXPECT_EQ(countOf(shop, "select count(*) from [积分商品] where [每件积分]=1000000"), 1);
}
