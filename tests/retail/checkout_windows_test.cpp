/*
 * Drives the till and its check-out windows as an operator would, with scanned codes, keys and
 * button clicks, and then compares the written tables row by row. Windows open from inside one
 * another, so a test registers the handlers for the inner windows before the command or OpenSale
 * call that starts the chain. Tests that need the till itself start with command N15, while those
 * about a single bill call OpenSale with a member made up on the spot. The helpers at the top read
 * the card's figures, count the written rows and pick labels from the printed page. The expected
 * sums start from the figures the test shop gives a member: 12.5 spent, 3 visits and 95 points.
 */
#include "app/bcxwform.h"
#include "app/runcommand.h"
#include "members/datasets.h"
#include "platform/report/page.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "retail/datasets.h"
#include "retail/hyqgform.h"
#include "retail/lhjzform.h"
#include "retail/pendingbills.h"
#include "retail/qtxsform.h"
#include "retail/xjjzform.h"
#include "retail/xzdhspform.h"
#include "retail/zjxfform.h"
#include "previewcheck.h"
#include "retailshop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The till dates its documents by the clock when it saves; the test shop
// keeps the test clear of midnight, so the test's clock reads the same day.
QString today() { return QDate::currentDate().toString("yyyy-MM-dd"); }
QString number(const char* prefix, int n = 1)
{
    // The counter is padded to four digits after the date, so the first sale on 8 March 2025 is
    // XS2503080001. The tests expect n = 1 because each shop begins without documents.
    return QString::fromLatin1(prefix) + QDate::currentDate().toString("yyMMdd") + QStringLiteral("%1").arg(n, 4, 10, QChar('0'));
}

// A key of the window's own, as the window system hands it over once the
// window is active again after a dialog. A button's key clicks it a moment
// later, once the button was seen going down: true when `done` came true.
bool pressKey(QWidget* window, Qt::Key key, const std::function<bool()>& done)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    // The key goes to the native window and not to a widget, so it takes the way a real key press
    // takes, shortcuts included. The wait gives up after two seconds and then returns false.
    QTest::keyClick(window->windowHandle(), key);
    return QTest::qWaitFor(done, 2000);
}

void enterCard(TqtxsForm* t, const QString& card)
{
    // Setting the text sends no key event, so the handler for the entered card is called directly.
    t->Edit1->setText(card);
    t->Edit1KeyPress();
}

void scan(TzjxfForm* w, const QString& code)
{
    // Focus is set each time because the steps before may have left it elsewhere. Return ends the
    // code as a scanner does, and scanning a code twice adds two lines.
    w->Edit1->setFocus();
    QTest::keyClicks(w->Edit1, code);
    QTest::keyClick(w->Edit1, Qt::Key_Return);
}

// Typed over the charged amount, as the operator lowers it.
void charge(TzjxfForm* w, const QString& amount)
{
    w->CurrencyEdit1->setFocus();
    // Without the selection the digits would be added to the amount already there.
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, amount);
}

// The member's figures the check-out books.
QString card(RetailShop& s, const QString& no)
{
    // Gives balance|spend|visits|points|level in one string, for example 0|12.5|3|95|无卡客户. An
    // unknown card gives an empty string, because value(0) on an empty list does.
    return s.rows("select [卡内金额],[累计消费],[消费次数],[会员积分],[会员卡级别] from [会员信息] where [会员卡号]=:k",
                  {{"k", no}})
        .value(0);
}

// The free labels of the first page, by name.
QString printed(const report::Document& doc, const char* name)
{
    const report::PageItem* i = doc.pages.at(0).find(QString::fromLatin1(name));
    return i ? i->text : QStringLiteral("<none>");
}

int writtenRows(RetailShop& s)
{
    // A total of 0 proves each of the seven tables empty, since counts cannot be negative. Stock,
    // the account balance and the member's card are not covered, so tests that care about them
    // look separately.
    int n = 0;
    for (const char* t : {"销售单号", "销售退货单号", "单据明细", "单据汇总", "销售单据", "会员结帐", "现金银行明细"})
        n += s.count(QString::fromUtf8(t));
    return n;
}

retail::SaleMember member(const QString& card = QStringLiteral("1001"), Money balance = Money())
{
    // The points and spend are fixed display texts that match a new member of the test shop. Just
    // the card and the balance vary, and the balance is handed over both as text and as an amount.
    return {card, "会员" + card, "不优惠", "无卡客户", "95分", "12.50元", balance.toString(2) + "元", balance};
}

void levels(RetailShop& s)
{
    // Two bands that meet at 100 points: 银卡 up to 99 at a rate of 0.9, 金卡 from 100 at 0.8. A
    // member with 95 points needs 5 more to change level.
    s.exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
           "values ('01','银卡',0.9,0,99),('02','金卡',0.8,100,999)");
}

} // namespace

TEST(CheckOut, AMemberSalePaidJointlyIsPostedRowByRowAndTheTillShowsTheCardAsBooked)
{
    RetailShop s;
    levels(s);
    s.member("1001", "银卡", 100);
    // Switches automatic upgrading on for this member. The sale is meant to carry the card over
    // the edge of its band.
    s.exec("update [会员信息] set [自动升级]=1 where [会员卡号]='1001'");
    s.pointsAtTill(true, 2);
    s.goods("1001", 20, "", 50);
    s.goods("P1", 10);
    s.pointsGoods("P1", 3);
    s.stockRow("1001", "主仓库", 10);
    const QString xs = number("XS");

    // The joint payment window opens in the middle of the click on BitBtn7 further down, so its
    // handler has to be waiting before the sale starts.
    s.onEach<TlhjzForm>({[&](TlhjzForm* d) {
        EXPECT_EQ(d->windowTitle(), "联合结帐");
        EXPECT_EQ(d->CurrencyEdit1->value(), yuan("40.5"));
        EXPECT_EQ(d->CardBalance, yuan("100"));
        for (QCheckBox* b : {d->CheckBox1, d->CheckBox2, d->CheckBox3, d->CheckBox4}) EXPECT_FALSE(b->isChecked());
        for (ui::CurrencyEdit* e : {d->CurrencyEdit2, d->CurrencyEdit3, d->CurrencyEdit4, d->CurrencyEdit5})
            EXPECT_FALSE(e->isEnabled());
        d->CheckBox1->click();   // stored value takes all that is due
        EXPECT_EQ(d->CurrencyEdit2->value(), yuan("40.5"));
        EXPECT_EQ(d->focusWidget(), d->CurrencyEdit2);
        // What is typed replaces the 40.5 filled in by the tick. The next tick then offers 40.5 −
        // 30 = 10.5 as the rest.
        QTest::keyClicks(d->CurrencyEdit2, "30");
        d->CheckBox2->click();   // cash the rest
        EXPECT_EQ(d->CurrencyEdit3->value(), yuan("10.5"));
        d->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "确定要结帐吗？");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Question);
    }});
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        scan(w, "1001");
        scan(w, "P1");
        // Two pieces at 20 × 0.9 = 18 and one at 10 × 0.9 = 9 make 45. Lowering the charge to 40.5
        // is what later appears as a discount of 4.5.
        EXPECT_EQ(w->Label28->text(), "45.00");
        charge(w, "40.5");
        // P1: 3 points; the rest 40.5 − 9 = 31.5 at 2 yuan a point: 15.
        EXPECT_EQ(w->Label14->text(), "本次消费共积18分");
        // Typed with blanks around it, while the saved documents carry the remark trimmed.
        w->Edit2->setText(" 周末来 ");
        w->RadioButton5->setChecked(true);
        w->BitBtn7->click();
        EXPECT_FALSE(w->isVisible());
    });
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        enterCard(t, "1001");
        t->BitBtn2->click();
        // 95 + 18 = 113 leaves 银卡's band: the walk finds 金卡.
        EXPECT_EQ((QStringList{t->Label24->text(), t->Label26->text(), t->Label27->text(), t->Label28->text(),
                               t->Label30->text()}),
                  (QStringList{"金卡", "113分", "53.00元", "70.00元", "4次"}));
        EXPECT_EQ(column(retail::ADOQ_hyxflb(), "单据号"), QStringList{xs});
        EXPECT_EQ(column(retail::ADOQ_cgxsmx(), "商品编号"), (QStringList{"1001", "1001", "P1"}));

        const TWolaPreview* preview = TWolaPreview::lastPreview();
        // The preview is dereferenced right below, so a missing one has to end the handler here.
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->parentWidget(), t) << "the preview answers while the till is on screen";
        const report::Document& doc = preview->document();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pages[0].size, QSizeF(58, 6 * 3 + 70));
        EXPECT_EQ(doc.setup.leftMargin, 5);
        EXPECT_EQ(doc.setup.topMargin, 5);
        QStringList labels;
        for (const char* n : {"QRLabel1", "QRLabel18", "QRLabel19", "QRLabel20", "QRLabel21", "QRLabel22", "QRLabel23",
                              "QRLabel24", "QRLabel8", "QRLabel15"})
            labels << printed(doc, n);
        EXPECT_EQ(labels, (QStringList{"母婴用品店", "1001/会员1001", xs, "超级用户", "45.00元", "4.50元", "40.50元",
                                       "70.00元", "地址：", "电话："}));
        EXPECT_EQ(QDateTime::fromString(printed(doc, "QRLabel26"), "yyyy-MM-dd hh:mm:ss").date(), QDate::currentDate());
        EXPECT_TRUE(doc.texts().contains("欢迎光临 谢谢惠顾"));
        EXPECT_TRUE(doc.texts().contains("18.00"));
        int dashDotDot = 0;
        for (const report::PageItem& i : doc.pages[0].items)
            if (i.kind == report::PageItem::Kind::Rect && i.frame.style == Qt::DashDotDotLine) ++dashDotDot;
        EXPECT_EQ(dashDotDot, 2);
        t->close();
    });
    app::runCommand("N15");

    const QString d = today();
    EXPECT_EQ(s.rows("select * from [销售单号]"), QStringList{d + "|" + xs});
    EXPECT_EQ(s.rows("select * from [单据明细] order by rowid"),
              (QStringList{xs + "|1001|商品1001|大号|白|个|20|0.9|1|18", xs + "|1001|商品1001|大号|白|个|20|0.9|1|18",
                           xs + "|P1|商品P1|大号|白|个|10|0.9|1|9"}));
    EXPECT_EQ(s.rows("select * from [单据汇总]"),
              QStringList{xs + "|" + d + "|1001|会员1001|主仓库|45|40.5|0|4.5|张三|超级用户||周末来|0|商品销售|销售付款|"
                               "商品销售付款|销售单|2"});
    EXPECT_EQ(s.rows("select * from [销售单据]"),
              QStringList{xs + "|" + d + "|会员1001|主仓库|45|40.5|4.5|0|10.5|30|0|0|0|0|商品销售||张三|超级用户|周末来"});
    // One row for each way of payment used, and together they make the 40.5 charged. Ways left at
    // zero get no row.
    EXPECT_EQ(s.rows("select * from [会员结帐] order by rowid"),
              (QStringList{d + "|" + xs + "|10.5|现金", d + "|" + xs + "|30|储值卡"}));
    // The cash book takes the 10.5 paid in cash. The 30 from the card brings no new money in and
    // is left out.
    EXPECT_EQ(s.rows("select [日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注] from [现金银行明细]"),
              QStringList{d + "|" + xs + "|现金|商品销售|10.5|张三|会员1001|周末来"});
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 10.5);
    // The sales totals add up the line amounts, 36 + 9 = 45, and not the lowered charge. P1 was
    // never in stock and goes to −1, so a sale is not held back by missing stock.
    EXPECT_EQ(s.rows("select [商品编号],[库存数量],[销售总数],[销售总额] from [商品信息] order by [商品编号]"),
              (QStringList{"1001|48|2|36", "P1|-1|1|9"}));
    // P1 had no row in the warehouse: made with the line's price.
    EXPECT_EQ(s.rows("select * from [商品库存] order by rowid"), (QStringList{"1001|主仓库|0|8|1", "P1|主仓库|0|-1|10"}));
    EXPECT_EQ(card(s, "1001"), "70|53|4|113|金卡");
}

TEST(CheckOut, AWalkInCashSaleGivesChangeAndBooksOnlyTheWalkInSpendAndVisits)
{
    RetailShop s;
    s.goods("1001", 27.75);
    // The walk-in card's figures are read before the sale and compared as differences, so the test
    // does not depend on what the shop gives that card.
    const QString before = card(s, "0000");
    // The payment window opens twice: the first handler leaves it without paying, and the second
    // pays. The sale window must survive the first and close after the second.
    s.onEach<TxjjzForm>({[&](TxjjzForm* d) {
                             EXPECT_EQ(d->windowTitle(), "付款");
                             EXPECT_EQ(d->CurrencyEdit1->value(), yuan("55.5"));
                             EXPECT_EQ(d->CurrencyEdit2->value(), yuan("55.5"));
                             EXPECT_EQ(d->CurrencyEdit3->value(), Money());
                             d->BitBtn2->click();   // 退出: nothing is written
                         },
                         [&](TxjjzForm* d) {
                             EXPECT_EQ(d->focusWidget(), d->CurrencyEdit2);
                             QTest::keyClicks(d->CurrencyEdit2, "50");
                             // 50 − 55.5 = −5.5. The change is shown negative while too little is
                             // tendered, and Return is then refused without closing the window.
                             EXPECT_EQ(d->CurrencyEdit3->value(), yuan("-5.5"));
                             QTest::keyClick(d->CurrencyEdit2, Qt::Key_Return);
                             EXPECT_EQ(s.hook.lastText(), "付款金额小于应付金额，请重新输入！");
                             EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
                             EXPECT_TRUE(d->isVisible());
                             QTest::keyClicks(d->CurrencyEdit2, "100");
                             // 100 − 55.5 = 44.50, read as text this time to check the two
                             // decimals as well.
                             EXPECT_EQ(d->CurrencyEdit3->text(), "44.50");
                             QTest::keyClick(d->CurrencyEdit2, Qt::Key_Return);
                             EXPECT_FALSE(d->isVisible());
                         }});
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        scan(w, "1001");
        w->BitBtn7->click();
        EXPECT_TRUE(w->isVisible());
        // Leaving the payment window must write nothing at all, not even a document number.
        EXPECT_EQ(writtenRows(s), 0);
        EXPECT_TRUE(pressKey(w, Qt::Key_F9, [w] { return !w->isVisible(); }));   // 收费确定 from the keyboard
    });
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        t->BitBtn13->click();
        t->BitBtn2->click();
        // The receipt is the till's, answering while the till stays open.
        expectPreviewAnswers(TWolaPreview::lastPreview(), t);
        ASSERT_NE(TWolaPreview::lastPreview(), nullptr);
        const report::Document& doc = TWolaPreview::lastPreview()->document();
        EXPECT_EQ(printed(doc, "QRLabel18"), "普通宾客");
        EXPECT_EQ(printed(doc, "QRLabel23"), "55.50元");
        EXPECT_EQ(printed(doc, "QRLabel24"), "0.00元");
        t->close();
    });
    app::runCommand("N15");

    const QString xs = number("XS"), d = today();
    // What is booked is the 55.5 due, not the 100 handed over.
    EXPECT_EQ(s.rows("select * from [会员结帐]"), QStringList{d + "|" + xs + "|55.5|现金"});
    EXPECT_EQ(s.rows("select [现金],[储值卡],[信用卡] from [销售单据]"), QStringList{"55.5|0|0"});
    EXPECT_EQ(s.rows("select [金额] from [现金银行明细]"), QStringList{"55.5"});
    EXPECT_EQ(s.rows("select * from [商品库存]"), QStringList{"1001|主仓库|0|-2|27.75"});
    // Spend and one visit more; its balance, points and level stay, points on the till or not.
    QStringList was = before.split('|'), now = card(s, "0000").split('|');
    EXPECT_EQ(now[1].toDouble(), was[1].toDouble() + 55.5);
    EXPECT_EQ(now[2].toInt(), was[2].toInt() + 1);
    EXPECT_EQ((QStringList{now[0], now[3], now[4]}), (QStringList{was[0], was[3], was[4]}));
}

TEST(CheckOut, CardsAndWalletsTakeTheWholeChargeAndWriteNoCashLine)
{
    struct Case {
        const char* kind;
        const char* column;
        // A pointer to member, because each round has a window of its own: the case names the
        // button, and the handler looks it up in the window at hand.
        QRadioButton* TzjxfForm::*button;
    };
    const Case cases[] = {{"信用卡", "信用卡", &TzjxfForm::RadioButton3},
                          {"代金券", "代金券", &TzjxfForm::RadioButton4},
                          {"微信", "微信", &TzjxfForm::RadioButton6},
                          {"支付宝", "支付宝", &TzjxfForm::RadioButton7}};
    for (const Case& c : cases) {
        RetailShop s;
        s.member("1001");
        s.goods("1001", 10);
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            scan(w, "1001");
            (w->*c.button)->setChecked(true);
            w->BitBtn7->click();
        });
        retail::OpenSale(retail::SaleKind::Sale, member());
        const QString kind = QString::fromUtf8(c.kind);
        EXPECT_EQ(s.rows("select [结帐方式],[金额] from [会员结帐]"), QStringList{kind + "|10"}) << c.kind;
        EXPECT_EQ(s.value(QStringLiteral("select [%1] from [销售单据]").arg(QString::fromUtf8(c.column))).toDouble(), 10);
        // The named column already holds 10, so a sum of 10 over the six ways of payment means the
        // others add nothing.
        EXPECT_EQ(s.value("select [现金]+[储值卡]+[微信]+[支付宝]+[信用卡]+[代金券] from [销售单据]").toDouble(), 10);
        EXPECT_EQ(s.count("现金银行明细"), 0) << c.kind;
        EXPECT_EQ(s.value("select [累计余额] from [帐户信息]").toDouble(), 0);
        // 12.5 + 10 = 22.5 spent, a fourth visit, and 10 more points at a yuan a point, 95 + 10 =
        // 105.
        EXPECT_EQ(card(s, "1001"), "0|22.5|4|105|无卡客户") << "the balance is not touched";
    }
}

TEST(CheckOut, AStoredValueReturnFromEitherButtonRefundsTheCardAsADebtAndReprintsAsItsReceipt)
{
    // The return is posted once through BitBtn7 and once through BitBtn8, each time in a new shop,
    // and the rows must come out the same.
    for (bool fromExit : {false, true}) {
        RetailShop s;
        s.member("1001", "无卡客户", 20);
        s.exec("update [会员信息] set [会员积分]=10 where [会员卡号]='1001'");
        s.goods("1001", 25);
        s.stockRow("1001", "主仓库", 5);
        const QString xt = number("XT"), d = today();
        // Waits for the question that leaving through BitBtn8 brings up. BitBtn1 in it lets the
        // return be posted.
        s.onEach<TbcxwForm>({[](TbcxwForm* b) { b->BitBtn1->click(); }});
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            scan(w, "1001");
            EXPECT_EQ(w->Label14->text(), "本次退货共退25分");
            w->RadioButton2->setChecked(true);
            (fromExit ? w->BitBtn8 : w->BitBtn7)->click();
            EXPECT_FALSE(w->isVisible());
        });
        QStringList receipt, reprint;
        s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
            enterCard(t, "1001");
            t->BitBtn4->click();
            // The refund goes onto the card: 20 + 25 = 45. The points go from 10 to 10 − 25 = −15.
            EXPECT_EQ(t->Label28->text(), "45.00元");
            EXPECT_EQ(t->Label26->text(), "-15分") << "a return may take more points than the card has";
            for (const char* n : {"QRLabel19", "QRLabel21", "QRLabel22", "QRLabel23"})
                receipt << printed(TWolaPreview::lastPreview()->document(), n);
            // The first receipt comes from the return just posted, the second from a request to
            // print it again. Collecting the same four labels from both lets them be compared
            // directly.
            t->SpeedButton5->click();   // 重打单据 of the return just made
            const report::Document& doc = TWolaPreview::lastPreview()->document();
            for (const char* n : {"QRLabel19", "QRLabel21", "QRLabel22", "QRLabel23"}) reprint << printed(doc, n);
            // Stored as −1 piece and −25 yuan, but printed without the sign.
            EXPECT_EQ(printed(doc, "QRDBText4"), "1");
            EXPECT_EQ(printed(doc, "QRDBText2"), "25.00");
            t->close();
        });
        app::runCommand("N15");
        EXPECT_EQ(receipt, (QStringList{xt, "25.00元", "0.00元", "25.00元"})) << fromExit;
        EXPECT_EQ(reprint, receipt) << fromExit;

        EXPECT_EQ(s.rows("select * from [销售退货单号]"), QStringList{d + "|" + xt});
        EXPECT_EQ(s.count("销售单号") + s.count("销售单据") + s.count("现金银行明细"), 0);
        EXPECT_EQ(s.rows("select [数量],[总金额] from [单据明细]"), QStringList{"-1|-25"});
        // No money changes hands when the refund goes to the card, so paid stays 0 and the whole
        // −25 stands as debt. A cash return, tested below, puts its amount under paid instead.
        EXPECT_EQ(s.rows("select [应付金额],[实付金额],[欠款金额],[优惠金额],[退货],[业务类型],[单据说明],[销售类型],"
                         "[单据类型],[客户对象] from [单据汇总]"),
                  QStringList{"-25|0|-25|0|0|销售退货|退货支出|销售退货支出|退货单|2"})
            << fromExit;
        EXPECT_EQ(s.rows("select [结帐方式],[金额] from [会员结帐]"), QStringList{"储值卡|-25"});
        EXPECT_EQ(s.rows("select [库存数量],[销售总数],[销售总额] from [商品信息]"), QStringList{"1|-1|-25"});
        EXPECT_EQ(s.rows("select [数量] from [商品库存]"), QStringList{"6"});
        // The spend falls by the refund, 12.5 − 25 = −12.5, and is allowed below zero. A return
        // still counts as a visit, 3 + 1 = 4.
        EXPECT_EQ(card(s, "1001"), "45|-12.5|4|-15|无卡客户");
    }
}

TEST(CheckOut, ACashReturnPaysOutOfTheCashBook)
{
    RetailShop s;
    s.member("1001");
    s.goods("1001", 25);
    s.pointsAtTill(false);
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        charge(w, "20");
        w->BitBtn7->click();
    });
    retail::OpenSale(retail::SaleKind::Return, member());
    // The goods were worth 25 and 20 was paid back. The difference is kept as a positive 5 under
    // 优惠金额, so −25 = −20 − 5.
    EXPECT_EQ(s.rows("select [应付金额],[实付金额],[欠款金额],[优惠金额] from [单据汇总]"), QStringList{"-25|-20|0|5"});
    EXPECT_EQ(s.rows("select [结帐方式],[金额] from [会员结帐]"), QStringList{"现金|-20"});
    EXPECT_EQ(s.rows("select [单据类型],[金额] from [现金银行明细]"), QStringList{"顾客退货|-20"});
    // 12.5 − 20 = −7.5: the spend follows the cash refunded, not the value of the goods.
    EXPECT_EQ(card(s, "1001"), "0|-7.5|4|95|无卡客户") << "points not booked at the till stay";
}

TEST(CheckOut, ABillTakenBackEarnsItsPointsAndLeavesNoPendingRows)
{
    RetailShop s;
    s.member("1001");
    s.goods("1001", 10);
    s.goods("1002", 4);
    s.pointsAtTill(true, 1);
    s.level("银卡", 0.5);   // the member's level now: the parked discount stays
    s.exec("update [会员信息] set [会员卡级别]='银卡' where [会员卡号]='1001'");
    // Builds a line as it was when the bill was parked, at a rate of 0.9: 10 × 2 × 0.9 = 18 and 4
    // × 3 × 0.9 = 10.8, which add up to the 28.8 expected later.
    auto line = [](const char* goods, double price, double quantity) {
        basedata::DocumentLine l;
        l.goodsNumber = QString::fromLatin1(goods);
        l.name = "商品" + l.goodsNumber;
        l.price = Money::fromDouble(price);
        l.discount = 0.9;
        l.quantity = quantity;
        l.amount = lineAmount(quantity, l.price, 0.9);
        return l;
    };
    const QString kept = retail::ParkSale({"1001", "会员1001", "超级用户", QDateTime::currentDateTime(),
                                           {line("1001", 10, 2), line("1002", 4, 3)}});
    const QString gone = retail::ParkSale({"1001", "会员1001", "超级用户", QDateTime::currentDateTime(), {line("1002", 4, 1)}});
    s.onEach<ThyqgForm>({[&](ThyqgForm* q) {
                             EXPECT_EQ(q->windowTitle(), "会员取挂");
                             EXPECT_EQ(column(members::ADOQ_hygzd(), "挂单号"), (QStringList{kept, gone}));
                             EXPECT_TRUE(q->DBGrid1->isColumnHidden(0));
                             // Row 1 is the second bill, the one to be deleted. The one queued
                             // Cancel covers the first click, and the second click finds no answer
                             // waiting and deletes.
                             members::ADOQ_hygzd()->moveTo(1);
                             s.hook.answers = {ui::Answer::Cancel};
                             q->BitBtn2->click();
                             EXPECT_EQ(s.hook.lastText(), "是否要删除该挂单记录？");
                             EXPECT_EQ(s.count("会员挂帐单"), 2);
                             q->BitBtn2->click();
                             EXPECT_EQ(column(members::ADOQ_hygzd(), "挂单号"), QStringList{kept});
                             q->BitBtn1->click();   // taken back, then left parked
                             EXPECT_FALSE(q->isVisible());
                         },
                         [&](ThyqgForm* q) {
                             EXPECT_EQ(column(members::ADOQ_hygzd(), "挂单号"), QStringList{kept});
                             q->DBGrid1->setFocus();
                             // The second opening takes the bill with Return on the list, where
                             // the first used the button.
                             QTest::keyClick(q->DBGrid1, Qt::Key_Return);
                         }});
    // Answers the question raised by Escape in the sale window. BitBtn2 leaves without posting, so
    // the bill must still be there for the second attempt.
    s.onEach<TbcxwForm>({[](TbcxwForm* b) { b->BitBtn2->click(); }});
    s.onEach<TzjxfForm>({[&](TzjxfForm* w) {
                             EXPECT_EQ(w->windowTitle(), "会员取单");
                             EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "序号"), (QStringList{"1", "2"}));
                             EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "数量"), (QStringList{"2", "3"}));
                             EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "折扣率"), (QStringList{"0.9", "0.9"}));
                             EXPECT_EQ(w->Label27->text(), "5.00");
                             EXPECT_EQ(w->Label28->text(), "28.80");
                             EXPECT_EQ(w->CurrencyEdit1->value(), yuan("28.8"));
                             EXPECT_EQ(w->Label14->text(), "本次消费共积28分") << "worked out when the bill is loaded";
                             EXPECT_TRUE(w->FromPendingBill);
                             EXPECT_FALSE(w->BitBtn5->isEnabled());
                             // The window knows the member's present rate of 0.5, while the lines
                             // above still show 0.9. New prices must not reach a bill that was
                             // already agreed.
                             EXPECT_EQ(w->MemberDiscount, 0.5);
                             QTest::keyClick(w, Qt::Key_Escape);   // 否: the bill stays parked
                         },
                         [&](TzjxfForm* w) {
                             w->RadioButton3->setChecked(true);
                             w->BitBtn7->click();
                         }});
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        enterCard(t, "1001");
        t->BitBtn7->click();
        // Both lines of the kept bill are still stored after it was opened and left. They may go
        // only once the bill is posted.
        EXPECT_EQ(s.count("会员挂帐单明细"), 2);
        // The wait ends when the till shows 95 + 28 = 123 points, which also proves that the sale
        // window opened by the key has been posted.
        EXPECT_TRUE(pressKey(t, Qt::Key_F6, [t] { return t->Label26->text() == "123分"; }));   // 会员取单 again
        t->close();
    });
    app::runCommand("N15");
    EXPECT_EQ(s.count("会员挂帐单") + s.count("会员挂帐单明细"), 0);
    EXPECT_EQ(s.rows("select [应付金额],[实付金额] from [单据汇总]"), QStringList{"28.8|28.8"});
    EXPECT_EQ(card(s, "1001"), "0|41.3|4|123|银卡");
    EXPECT_FALSE(members::ADOQ_hygzd()->isOpen());
}

TEST(CheckOut, AFailureAfterTheLinesWritesNothingAndKeepsTheBill)
{
    RetailShop s;
    s.member("1001", "无卡客户", 50);
    s.goods("1001", 10);
    // The trigger refuses the document header, while the bill's number and lines go into other
    // tables. Finding those empty afterwards shows that the posting is undone as a whole.
    s.exec("create trigger fail before insert on [单据汇总] begin select raise(abort,'磁盘已满'); end");
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        scan(w, "1001");
        w->RadioButton2->setChecked(true);
        w->BitBtn7->click();
        EXPECT_TRUE(s.hook.lastText().contains("磁盘已满"));
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_TRUE(w->isVisible());
        // The bill stays on screen with its two lines, so the operator can try again without
        // scanning.
        EXPECT_EQ(w->lines().count(), 2);
        EXPECT_EQ(writtenRows(s), 0);
        EXPECT_EQ(card(s, "1001"), "50|12.5|3|95|无卡客户");
        s.exec("drop trigger fail");
        // The same click succeeds once the cause is gone, so the failed attempt left nothing in
        // the window that blocks a second one.
        w->BitBtn7->click();
        EXPECT_FALSE(w->isVisible());
    });
    retail::OpenSale(retail::SaleKind::Sale, member("1001", yuan("50")));
    EXPECT_EQ(s.rows("select [单据号] from [单据汇总]"), QStringList{number("XS")}) << "the number was not used up";
    // The second attempt is booked once: 50 − 20 = 30 on the card, 12.5 + 20 = 32.5 spent, 95 + 20
    // = 115 points.
    EXPECT_EQ(card(s, "1001"), "30|32.5|4|115|无卡客户");
}

TEST(CheckOut, EachRefusalWritesNothingAndKeepsTheWindowOpen)
{
    RetailShop s;
    s.member("1001", "无卡客户", 15);
    s.goods("1001", 10);
    s.goods("1002", 10);
    // Gives the walk-in card enough money, so that its refusals at the end cannot be put down to a
    // low balance.
    s.exec("update [会员信息] set [卡内金额]=100 where [会员卡号]='0000'");
    const auto expectNothing = [&](const char* what) { EXPECT_EQ(writtenRows(s), 0) << what; };

    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "单据中没有业务发生不能保存！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        scan(w, "1001");
        scan(w, "1002");
        // The fields are emptied one at a time and filled again, so each click meets a single
        // fault and the message can be tied to it.
        w->ComboBox1->setCurrentIndex(-1);
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "仓库名称不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(w->focusWidget(), w->ComboBox1);
        w->ComboBox1->setCurrentIndex(0);
        w->ComboBox2->setCurrentIndex(-1);
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "经办人不能为空！");
        EXPECT_EQ(w->focusWidget(), w->ComboBox2);
        w->ComboBox2->setCurrentIndex(0);
        charge(w, "-5");
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "收费金额不能为负数，请重新输入！");
        // Back to a valid charge for two goods at 10, so what follows is refused for the way of
        // payment.
        charge(w, "20");

        // Stored value above the balance of 15.
        w->RadioButton2->setChecked(true);
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "卡内余额不足，不能使用储值卡结帐！请用联系结帐或其它结帐方法。");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        expectNothing("stored value");

        w->RadioButton5->setChecked(true);
        s.onEach<TlhjzForm>({[&](TlhjzForm* d) {
                                 d->CheckBox2->click();   // cash: all 20
                                 d->CurrencyEdit3->setValue(yuan("25"));
                                 // Ticking a box fills in what is left of the charge, and with 25
                                 // already entered that is 20 − 25 = −5. The rest may be negative
                                 // here and is caught at the confirmation.
                                 d->CheckBox1->click();   // stored value: 20 − 25
                                 EXPECT_EQ(d->CurrencyEdit2->value(), yuan("-5"));
                                 d->BitBtn1->click();
                                 EXPECT_EQ(s.hook.lastText(), "结帐金额不能为负数，请重新输入！");
                                 // 5 + 25 = 30 against a charge of 20: no amount is negative now,
                                 // so the check of the sum is reached.
                                 d->CurrencyEdit2->setValue(yuan("5"));
                                 d->BitBtn1->click();
                                 EXPECT_EQ(s.hook.lastText(), "付款金额不等于结算金额，请重新输入！");
                                 d->CurrencyEdit3->setValue(Money());
                                 // The sum is right at 20, but the card holds 15.
                                 d->CurrencyEdit2->setValue(yuan("20"));
                                 d->BitBtn1->click();
                                 EXPECT_EQ(s.hook.lastText(), "储值卡余额不足，请重新输入！");
                                 // 15 + 5 = 20 passes each check and uses the card's balance to
                                 // the last yuan. Just the cancelled question stops the payment.
                                 d->CurrencyEdit2->setValue(yuan("15"));
                                 d->CurrencyEdit3->setValue(yuan("5"));
                                 s.hook.answers = {ui::Answer::Cancel};
                                 d->BitBtn1->click();
                                 EXPECT_EQ(s.hook.lastText(), "确定要结帐吗？");
                                 EXPECT_TRUE(d->isVisible());
                                 d->BitBtn2->click();   // 退出
                             },
                             [&](TlhjzForm* d) {
                                 // Nothing carries over from the last opening.
                                 EXPECT_FALSE(d->CheckBox1->isChecked());
                                 EXPECT_EQ(d->CurrencyEdit3->value(), Money());
                                 d->close();
                             }});
        // Two clicks for the two handlers above. The second opens the joint window again to show
        // that it starts empty.
        w->BitBtn7->click();
        w->BitBtn7->click();
        expectNothing("joint");
        EXPECT_TRUE(w->isVisible());
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member("1001", yuan("15")));

    // The walk-in card never pays by stored value, alone or in part.
    s.hook.messages.clear();
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        ASSERT_TRUE(w->RadioButton2->isEnabled());
        w->RadioButton2->setChecked(true);
        w->BitBtn7->click();
        w->RadioButton5->setChecked(true);
        s.onEach<TlhjzForm>({[&](TlhjzForm* d) {
            // The card is to pay the whole charge through the joint window, which refuses it just
            // as the direct way does. The two identical texts expected below are one from each
            // path.
            d->CheckBox1->click();
            d->BitBtn1->click();
            EXPECT_TRUE(d->isVisible());
            d->BitBtn2->click();
        }});
        w->BitBtn7->click();
        EXPECT_EQ(s.hook.texts(), QStringList(2, "0000会员是公共帐号，不能储值卡付款！"));
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member("0000", yuan("100")));
    expectNothing("walk-in");
}

TEST(CheckOut, ThePointsBookedAreWorkedOutFromTheLinesNotReadFromThePreview)
{
    RetailShop s;
    s.member("1001");
    s.goods("1001", 30);
    s.pointsAtTill(true, 10);
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        scan(w, "1001");
        // The label is overwritten with a false figure. The card still gains 30 / 10 = 3 points,
        // 95 + 3 = 98, so the text on screen has no say in what is booked.
        w->Label14->setText("本次消费共积999分");
        w->RadioButton3->setChecked(true);
        w->BitBtn7->click();
    });
    retail::OpenSale(retail::SaleKind::Sale, member());
    EXPECT_EQ(card(s, "1001"), "0|42.5|4|98|无卡客户");
}

TEST(Gifts, ThePickerFillsABasketRedeemsItAndTheTillTakesAGiftBack)
{
    RetailShop s;
    s.member("1001");   // 95 points
    s.goods("G1", 5, "", 10);
    s.goods("G2", 5, "", 10);
    // The figures give a fraction and a large sum: three 奶瓶 cost 7.5 points, and three 口水巾 cost
    // 120, more than the member's 95.
    s.exec("insert into [兑换商品] ([商品编号],[商品名称],[所需积分],[出货仓库]) values "
           "('G1','奶瓶',2.5,'主仓库'),('G2','口水巾',40,'主仓库')");
    s.hook.onModal<TxzdhspForm>([&](TxzdhspForm* p) {
        EXPECT_EQ(p->windowTitle(), "选择兑换商品");
        EXPECT_EQ(p->MemberPoints, 95);
        EXPECT_EQ(p->Edit1->text(), "1");
        // Nothing, however many noughts, is refused.
        for (const char* typed : {"", "0", "00"}) {
            p->Edit1->setText(QString::fromLatin1(typed));
            p->BitBtn1->click();
            EXPECT_EQ(s.hook.lastText(), "兑换商品数量不能为空或零！") << typed;
            EXPECT_EQ(p->focusWidget(), p->Edit1);
        }
        EXPECT_EQ(s.count("临时兑换商品"), 0);
        // The keyboard: Enter on the list goes to the quantity, Enter there adds.
        p->DBGrid1->setFocus();
        QTest::keyClick(p->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(p->focusWidget(), p->Edit1);
        QTest::keyClicks(p->Edit1, "3");
        QTest::keyClick(p->Edit1, Qt::Key_Return);
        EXPECT_EQ(p->SelectedPoints, 8) << "7.5 to the even 8";
        p->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "该商品已存在已选商品列表中！");
        // Moves to the second gift, as the list still stands on the one just refused as a
        // duplicate.
        retail::ADODS_dhspqd()->moveTo(1);
        p->Edit1->setText("3");
        p->BitBtn1->click();
        // 8 + 3 × 40 = 128. The basket may grow past the member's 95 points, and the check comes
        // with the redemption.
        EXPECT_EQ(p->SelectedPoints, 128);
        p->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "会员积分不够，无法兑换！");
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(s.count("兑换商品记录"), 0);
        p->DBGrid2->setFocus();
        // Removing the gift takes its 120 points off again, 128 − 120 = 8, and the basket becomes
        // affordable.
        QTest::keyClick(p->DBGrid2, Qt::Key_Delete);   // the 口水巾 go
        EXPECT_EQ(p->SelectedPoints, 8);
        p->BitBtn3->click();
        EXPECT_FALSE(p->isVisible());
    });
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        enterCard(t, "1001");
        t->BitBtn6->click();
        // The exact 7.5 is taken off and not the 8 shown in the picker, which would leave 87.
        EXPECT_EQ(t->Label26->text(), "88分");   // 95 − 7.5 to the even 88
        // Lets queued events run before the gift list is read. The same is done after the
        // take-back below.
        QCoreApplication::processEvents();
        EXPECT_EQ(column(retail::ADOQ_jfhsp(), "商品编号"), QStringList{"G1"});
        s.hook.answers = {ui::Answer::Cancel};
        t->BitBtn8->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该兑换商品信息？");
        EXPECT_EQ(s.count("兑换商品记录"), 1);
        t->DBGrid3->setFocus();
        // The Delete key asks the same question as the button, and with no answer queued the gift
        // is taken back.
        QTest::keyClick(t->DBGrid3, Qt::Key_Delete);
        EXPECT_EQ(t->Label26->text(), "96分") << "88 + 7.5 to the even 96";
        QCoreApplication::processEvents();
        EXPECT_TRUE(retail::ADOQ_jfhsp()->isEmpty());
        t->close();
    });
    app::runCommand("N15");
    EXPECT_EQ(s.rows("select [库存数量] from [商品信息] order by [商品编号]"), (QStringList{"10", "10"}));
    // The goods had no warehouse row. The redemption made one at −3 and the take-back brought it
    // to 0, so the row stays behind.
    EXPECT_EQ(s.rows("select [数量] from [商品库存]"), QStringList{"0"});
    // Gifts leave the spend and the visits alone. The points end at 96 and not at 95, because both
    // steps rounded a half to the even number.
    EXPECT_EQ(card(s, "1001"), "0|12.5|3|96|无卡客户");
}
