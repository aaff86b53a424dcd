/*
 * Checks the rules behind the till without opening a window: redeeming gifts for points and taking
 * them back, posting a check-out, and building the till receipt. The tests call the retail
 * functions directly and compare the database tables before and after, so a refused or failed call
 * can be shown to have left nothing behind. The gift basket and the sale lines are reached through
 * functions rather than held by a test, so both are cleared before they are filled. The member and
 * goods rows come from RetailShop, and the expected figures build on its starting values.
 */
#include "app/vekoraldmform.h"
#include "members/points.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "retail/checkout.h"
#include "retail/datasets.h"
#include "retail/gifts.h"
#include "retail/jzdreportform.h"
#include "retail/tillreceipt.h"
#include "retailshop.h"

#include <gtest/gtest.h>


namespace {

const QDate Day(2025, 3, 8);

retail::BasketGift basketGift(const QString& goods, qint64 quantity, double perUnit)
{
    // The points cover the whole quantity and may be fractional: 2 pieces at 2.5 make 5, and 3
    // pieces at 2.5 make 7.5. Rounding is left to the functions under test.
    return {goods, "赠品" + goods, quantity, double(quantity) * perUnit, QStringLiteral("主仓库")};
}

void points(RetailShop& s, const QString& card, qint64 n)
{
    // Writes the card's row directly, past the rules under test. The overload below reads the same
    // column back and gives 0 when there is no such card.
    s.exec("update [会员信息] set [会员积分]=:p where [会员卡号]=:k", {{"p", n}, {"k", card}});
}

qint64 points(RetailShop& s, const QString& card)
{
    return s.value("select [会员积分] from [会员信息] where [会员卡号]=:k", {{"k", card}}).toLongLong();
}

// Everything a redemption or a take-back writes.
QStringList giftState(RetailShop& s)
{
    // Two snapshots are compared as whole lists, so each query has a fixed order. The points are
    // those of card 1001, the one card these tests redeem with.
    return s.rows("select [商品编号],[赠送数量],[兑换积分] from [兑换商品记录] order by [编号]")
           + s.rows("select [商品编号],[库存数量],[销售总数] from [商品信息] order by [商品编号]")
           + s.rows("select * from [商品库存] order by rowid") + QStringList{QString::number(points(s, "1001"))};
}

QString receiptLabel(const report::Document& doc, const char* name)
{
    const report::PageItem* i = doc.pages.at(0).find(QString::fromLatin1(name));
    return i ? i->text : QStringLiteral("<none>");
}

} // namespace

TEST(GiftRedemption, TheBasketIsRedeemedWholeAgainstThePointsOfTheMembersRowOrNotAtAll)
{
    struct Case {
        const char* what;
        qint64 rowPoints;      // the member's row; the till's label may say anything
        bool withGoneGoods;    // a third gift whose goods row is gone
        const char* refusal;
    };
    // The basket costs 2 × 2.5 + 1 × 8 = 13 points, so 13 and 12 sit on either side of the limit.
    // The third case has plenty of points and must fail for the missing goods row alone.
    const Case cases[] = {
        {"exactly enough", 13, false, ""},
        {"one point short", 12, false, "会员积分不够，无法兑换！"},
        {"a gift without its goods", 100, true, "兑换商品G9在商品信息中不存在，无法兑换！"},
    };
    for (const Case& c : cases) {
        RetailShop s(false);
        s.member("1001");
        points(s, "1001", c.rowPoints);
        s.goods("G1", 5, "", 10);
        s.goods("G2", 5, "", 4);
        // G1 gets a warehouse row and G2 does not, so one redemption covers both lowering a row
        // and making one.
        s.stockRow("G1", "主仓库", 6);
        retail::ClearGiftBasket();
        qint64 selected = 0;
        QList<retail::BasketGift> basket{basketGift("G1", 2, 2.5), basketGift("G2", 1, 8)};
        if (c.withGoneGoods) basket << basketGift("G9", 1, 0);
        for (const retail::BasketGift& g : basket) {
            ASSERT_TRUE(retail::AddToGiftBasket(g));
            selected = retail::RunningPoints(selected, g.points);
        }
        // Sent with another quantity and other points, so the refusal rests on the goods number.
        // The basket still costs 13 afterwards.
        EXPECT_FALSE(retail::AddToGiftBasket(basketGift("G1", 1, 1))) << "a goods is in the basket once";
        ASSERT_EQ(selected, 13);
        const QStringList before = giftState(s);

        const retail::Redemption r = retail::RedeemGiftBasket("1001", "会员1001", Day, selected);
        EXPECT_EQ(r.refusal, QString::fromUtf8(c.refusal)) << c.what;
        if (!r.refusal.isEmpty()) {
            // G1 and G2 could be redeemed in the refused cases as well. An unchanged snapshot
            // shows that the good gifts are not booked ahead of the bad one.
            EXPECT_EQ(giftState(s), before) << c.what;
            continue;
        }
        EXPECT_EQ(r.points, 0);
        EXPECT_EQ(s.rows("select [会员卡号],[会员姓名],[赠送日期],[商品编号],[商品名称],[单位],[规格型号],[颜色],[赠送数量],"
                         "[兑换积分],[出货仓库] from [兑换商品记录] order by [编号]"),
                  (QStringList{"1001|会员1001|2025-03-08|G1|赠品G1|个|大号|白|2|5|主仓库",
                               "1001|会员1001|2025-03-08|G2|赠品G2|个|大号|白|1|8|主仓库"}));
        // Stock out of the goods and the warehouse; the sale totals stay.
        EXPECT_EQ(s.rows("select [商品编号],[库存数量],[销售总数],[销售总额] from [商品信息] order by [商品编号]"),
                  (QStringList{"G1|8|0|0", "G2|3|0|0"}));
        // G1 goes from 6 to 4. G2 had no row, so one is made and starts below zero at −1.
        EXPECT_EQ(s.rows("select * from [商品库存] order by rowid"), (QStringList{"G1|主仓库|0|4|1", "G2|主仓库|0|-1|0"}));
        EXPECT_EQ(points(s, "1001"), 0);
    }
}

TEST(GiftRedemption, PointsRunToWholeNumbersHalvesToEven)
{
    // The basket's figure as gifts go in and out, and the member's as they are saved.
    struct Case {
        qint64 running;
        double points;
        qint64 after;
    };
    // An exact half goes to the even neighbour: 0 + 2.5 gives 2, 0 + 3.5 gives 4 and 10 − 3.5 =
    // 6.5 gives 6. Rounding halves up would give 3 in the first case and 7 in the last but one.
    const Case cases[] = {{0, 2.5, 2}, {2, -2.5, 0}, {0, 3.5, 4}, {10, -2.5, 8}, {10, -3.5, 6}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(retail::RunningPoints(c.running, c.points), c.after) << c.running << " + " << c.points;

    RetailShop s(false);
    s.member("1001");
    points(s, "1001", 10);
    s.goods("G1", 5);
    retail::ClearGiftBasket();
    retail::AddToGiftBasket(basketGift("G1", 1, 2.5));
    // The member's row is charged the exact 2.5, not the 2 shown as the running total: 10 − 2.5 =
    // 7.5, which goes to the even 8.
    EXPECT_EQ(retail::RedeemGiftBasket("1001", "会员1001", Day, 2).points, 8);
    EXPECT_EQ(points(s, "1001"), 8);
}

TEST(GiftTakeBack, PutsTheGiftBackIntoStockAndItsPointsOnTheMembersRow)
{
    RetailShop s(false);
    s.member("1001");
    points(s, "1001", 20);
    s.goods("G1", 5, "", 10);
    retail::ClearGiftBasket();
    retail::AddToGiftBasket(basketGift("G1", 3, 2.5));
    // The total handed in is 8, which is 7.5 as the running figure rounds it.
    ASSERT_TRUE(retail::RedeemGiftBasket("1001", "会员1001", Day, 8).refusal.isEmpty());
    EXPECT_EQ(points(s, "1001"), 12);   // 20 − 7.5 to the even 12
    // The warehouse row is gone by the time the gift comes back: it is made again.
    s.exec("delete from [商品库存]");
    const qint64 record = s.value("select [编号] from [兑换商品记录]").toLongLong();

    EXPECT_EQ(retail::TakeGiftBack(record), std::optional<qint64>(20));   // 12 + 7.5 to the even 20
    EXPECT_EQ(s.count("兑换商品记录"), 0);
    EXPECT_EQ(s.rows("select [库存数量],[销售总数] from [商品信息]"), QStringList{"10|0"});
    // The new warehouse row holds just the 3 pieces that came back, while the goods row is back at
    // its full 10.
    EXPECT_EQ(s.rows("select * from [商品库存]"), QStringList{"G1|主仓库|0|3|0"});
    EXPECT_EQ(points(s, "1001"), 20);
    // The record is deleted with the first take-back, so a second call finds nothing, reports that
    // with nullopt and adds no points.
    EXPECT_EQ(retail::TakeGiftBack(record), std::nullopt) << "taken back once";
    EXPECT_EQ(points(s, "1001"), 20);
}

TEST(GiftRedemption, ASaveOrTakeBackThatFailsOnTheLastStatementWritesNothing)
{
    RetailShop s(false);
    s.member("1001");
    points(s, "1001", 50);
    s.goods("G1", 5, "", 10);
    retail::ClearGiftBasket();
    retail::AddToGiftBasket(basketGift("G1", 2, 3));
    // This redemption has to succeed before the trigger exists: it supplies the record for the
    // take-back, while the gift added below supplies the basket for the failing save.
    ASSERT_TRUE(retail::RedeemGiftBasket("1001", "会员1001", Day, 6).refusal.isEmpty());
    const qint64 record = s.value("select [编号] from [兑换商品记录]").toLongLong();
    retail::AddToGiftBasket(basketGift("G1", 1, 3));

    // The member's points are written after every gift; their failure undoes the gifts too.
    s.exec("create trigger fail before update of [会员积分] on [会员信息] begin select raise(abort,'磁盘已满'); end");
    const QStringList before = giftState(s);
    // The call must throw, and the snapshot must match as well. An exception by itself would not
    // show that the gift record and the stock changes were rolled back.
    EXPECT_THROW(retail::RedeemGiftBasket("1001", "会员1001", Day, 3), db::DbError);
    EXPECT_EQ(giftState(s), before);
    EXPECT_THROW(retail::TakeGiftBack(record), db::DbError);
    EXPECT_EQ(giftState(s), before);
}

TEST(TillCheckoutPosting, TheWalkInCardNeverPaysByStoredValue)
{
    RetailShop s(false);
    s.goods("1001", 10);
    // The walk-in card is given 100, more than the 4 it is asked to pay, and 4 + 6 matches the
    // charge of 10. That leaves the card itself as the reason for the refusal.
    s.exec("update [会员信息] set [卡内金额]=100 where [会员卡号]='0000'");
    basedata::DocumentLine l;
    l.goodsNumber = "1001";
    l.price = yuan("10");
    l.quantity = 1;
    l.amount = yuan("10");
    for (bool sale : {true, false}) {
        retail::TillCheckout b;
        b.sale = sale;
        b.card = "0000";
        b.warehouse = "主仓库";
        b.handler = "张三";
        b.date = Day;
        b.charged = yuan("10");
        b.parts.storedValue = yuan("4");
        b.parts.cash = yuan("6");
        b.lines = {l};
        EXPECT_THROW(retail::PostTillCheckout(b), db::DbError) << sale;
        // The number tables are counted too, so a refused bill does not use up a document number
        // either.
        EXPECT_EQ(s.count("单据汇总") + s.count("单据明细") + s.count("销售单号") + s.count("销售退货单号"), 0);
        EXPECT_EQ(s.value("select [卡内金额] from [会员信息] where [会员卡号]='0000'").toDouble(), 100);
    }
}

// A points goods stored with 1e20 points a piece (before the card settings
// had a range): the till refuses the bill instead of wrapping the card's points.
TEST(TillCheckoutPosting, PointsBeyondWhatTheCardHoldsAreRefusedAndWriteNothing)
{
    RetailShop s(false);
    s.goods("1001", 10);
    s.member("1001");
    s.pointsGoods("1001", 1e20);
    basedata::DocumentLine l;
    l.goodsNumber = "1001";
    l.price = yuan("10");
    l.quantity = 1;
    l.amount = yuan("10");
    retail::TillCheckout b;
    b.sale = true;
    b.card = "1001";
    b.warehouse = "主仓库";
    b.handler = "张三";
    b.date = Day;
    b.charged = yuan("10");
    b.parts.cash = yuan("10");
    // Points are switched on for this bill at 1 yuan a point. The piece itself is worth 1e20
    // points, while a 64-bit signed integer ends near 9.2e18.
    b.points = {true, yuan("1")};
    b.lines = {l};
    // A plain try block is used because the text of the error matters here: another DbError would
    // satisfy EXPECT_THROW just as well.
    try {
        retail::PostTillCheckout(b);
        ADD_FAILURE() << "posted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), members::PointsOutOfRange);
    }
    EXPECT_EQ(s.count("单据汇总") + s.count("单据明细") + s.count("销售单号") + s.count("现金银行明细"), 0);
    // 95 is the number of points the member starts with in this shop.
    EXPECT_EQ(s.value("select [会员积分] from [会员信息] where [会员卡号]='1001'").toLongLong(), 95);
}

TEST(TillReceipt, IsFiftyEightMillimetresWideAndSixPerLineLongWithItsFiguresInYuan)
{
    RetailShop s;
    s.exec("update [用户信息] set [联系地址]='东大街1号',[联系电话]='0571-1234'");
    for (int lines : {0, 1, 5}) {
        basedata::LineBuffer buffer = retail::SaleLines();
        // The lines of the round before must go first, since the paper length is expected to
        // follow the number of lines: 70 mm for none, 76 for one and 100 for five.
        buffer.clear();
        for (int i = 0; i < lines; ++i) {
            basedata::DocumentLine l;
            l.goodsNumber = QString::number(1001 + i);
            l.name = "商品" + l.goodsNumber;
            l.price = yuan("2.5");
            l.discount = 1;
            l.quantity = 2;
            l.amount = yuan("5");
            buffer.append(l);
        }
        retail::TillReceipt r = retail::NewTillReceipt("XS2503080001", retail::ReceiptGuest("0000", "散客"), "超级用户",
                                                       "0.00元", QDateTime(Day, QTime(9, 5, 7)));
        // Money counts in ten-thousandths of a yuan here: 50000 raw is 5.00 yuan, the amount of
        // one line. With five lines the label reads 25.00元.
        r.total = r.paid = Money::fromRaw(50000 * lines);
        const report::Document doc = retail::LayOutTillReceipt(r, buffer.dataset());
        // The checks below index page 0, so a document without pages has to end the test here.
        ASSERT_EQ(doc.pageCount(), 1) << lines;
        EXPECT_EQ(doc.pages[0].size, QSizeF(58, 6 * lines + 70)) << lines;
        EXPECT_EQ((QList<double>{doc.setup.leftMargin, doc.setup.topMargin, doc.setup.rightMargin, doc.setup.bottomMargin}),
                  (QList<double>{5, 5, 5, 5}));
        QStringList labels;
        for (const char* n : {"QRLabel18", "QRLabel19", "QRLabel20", "QRLabel26", "QRLabel21", "QRLabel22", "QRLabel23",
                              "QRLabel24", "QRLabel8", "QRLabel15"})
            labels << receiptLabel(doc, n);
        const QString sum = QString::number(5 * lines) + ".00元";
        EXPECT_EQ(labels, (QStringList{"普通宾客", "XS2503080001", "超级用户", "2025-03-08 09:05:07", sum, "0.00元", sum,
                                       "0.00元", "地址：东大街1号", "电话：0571-1234"}))
            << lines;
    }
    EXPECT_EQ(retail::ReceiptGuest("1001", "会员1001"), "1001/会员1001");
}

TEST(TillReceipt, AReturnPrintsAgainWhatItsReceiptShowedNeverMinusNought)
{
    RetailShop s(false);
    struct Case {
        const char* number;
        double due, paid, debt, discount;
        const char* total;   // 合计, 优惠, 实收 as printed; empty: nothing to print
        const char* shownDiscount;
        const char* shownPaid;
    };
    // Return documents are stored negative and printed positive. The paid figure takes in the
    // debt, which is how a refund to the card is stored: −5 in cash and −20 as debt print as
    // 25.00. The −0.0 row checks that turning the sign leaves no "-0.00".
    const Case cases[] = {
        {"XS2503080001", 45, 40.5, 0, 4.5, "45.00", "4.50", "40.50"},
        {"XT2503080001", -25, -5, -20, 0, "25.00", "0.00", "25.00"},   // cash and card refunded
        {"XT2503080002", -25, -20, 0, 5, "25.00", "5.00", "20.00"},    // a lowered cash refund
        {"XT2503080003", -0.0, -0.0, -0.0, 0, "0.00", "0.00", "0.00"}, // nothing refunded at all
        {"PF2503080001", 10, 10, 0, 0, "", "", ""},                     // not a till document
        {"XT2503089999", 0, 0, 0, 0, "", "", ""},                       // no header
    };
    for (const Case& c : cases) {
        // The last case gets no header on purpose, so the reader has to cope with a number that is
        // not in the table.
        if (QString::fromLatin1(c.number) != "XT2503089999")
            s.exec("insert into [单据汇总] ([单据号],[应付金额],[实付金额],[欠款金额],[优惠金额]) values(:d,:y,:s,:q,:h)",
                   {{"d", c.number}, {"y", c.due}, {"s", c.paid}, {"q", c.debt}, {"h", c.discount}});
        const std::optional<retail::TillReceipt> r =
            retail::ReadTillReceipt(c.number, "普通宾客", "超级用户", "0.00元", QDateTime::currentDateTime());
        // An empty total marks the cases where no receipt may come back, either because the prefix
        // is not one of the till's or because the number is unknown.
        if (!*c.total) {
            EXPECT_FALSE(r) << c.number;
            continue;
        }
        ASSERT_TRUE(r) << c.number;
        EXPECT_EQ((QStringList{r->total.toString(2), r->discount.toString(2), r->paid.toString(2)}),
                  (QStringList{c.total, c.shownDiscount, c.shownPaid}))
            << c.number;
    }
}
