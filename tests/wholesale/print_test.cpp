/*
 * Posts wholesale sales, or inserts a return's rows directly, prints them with PrintSalesDocument
 * and compares the labels and table cells of the first preview page with worked figures. A shared
 * fixture sets up two goods and the card 1001, and its postSale hands back the number under which
 * a stored sale is then printed. One test takes the other path and prints a sale still being
 * entered in TspxsForm, where the values come from the boxes and lines and nothing is stored. The
 * last test checks the text form of amounts by itself.
 */
#include "app/runcommand.h"
#include "members/xzhyform.h"
#include "platform/ui/currencyedit.h"
#include "printedpage.h"
#include "wholesale/sale.h"
#include "wholesale/salesprint.h"
#include "wholesale/spxsform.h"
#include "wholesale/spxsreportform.h"
#include "wholesaleshop.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using wholesale::SalesDocumentKind;

// The member's figures, none of them.
const Labels NoMember = {{"QRLabel44", ""}, {"QRLabel45", ""}, {"QRLabel46", ""}, {"QRLabel48", ""}, {"QRLabel49", ""}};

// Each test builds its own shop, so numbers and card figures start from the same values whatever
// ran before. Card 1001 starts with 200 on it.
struct SalesPrint : ::testing::Test {
    WholesaleShop s;

    SalesPrint()
    {
        s.goods("2001", 30);
        s.goods("2002", 12.5);
        s.member({"1001", "无卡客户", 200});
        // With points off, a posted sale leaves the card's points alone, so the printed points
        // change only where a test changes them.
        s.points(false);
    }

    // A sale of 2 × 30 at 0.9 and 1 × 12.50: 66.50 due, 50 in cash, the rest on the card or let off.
    QString postSale(const QString& card, bool onCard)
    {
        wholesale::WholesaleSale w;
        w.partyNumber = card;
        // The name follows from the card number: 1001 gives 会员1001, while 0000 keeps the walk-in
        // customer's own name.
        w.party = card == "0000" ? "无卡客户" : "会员" + card;
        w.warehouse = "主仓库";
        w.handler = "张三";
        w.remark = "五月批发";
        w.operatorName = "超级用户";
        w.date = QDate(2024, 5, 6);
        // 2 × 30 × 0.9 = 54, and 54 + 12.50 = 66.50. The second line is given no discount and
        // prints a rate of 1.
        w.lines = {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "12.5")};
        w.due = yuan("66.5");
        // 66.50 − 50 leaves 16.50, which goes to one of the two fields below. The choice decides
        // whether the print shows a card payment or 0.00元.
        w.paid = yuan("50");
        (onCard ? w.cardPaid : w.discount) = yuan("16.5");
        return wholesale::PostWholesaleSale(w);
    }
};

} // namespace

// The member's figures are read when the sale is printed, not when it is posted, so the points
// changed in between must show up on the page.
TEST_F(SalesPrint, ASavedSalePrintsTheMemberAsHeStandsAndWhatTheCardPaid)
{
    const QString number = postSale("1001", true);
    // Printed later: the figures of the time of printing.
    s.exec("update [会员信息] set [会员积分]=321 where [会员卡号]='1001'");
    ASSERT_EQ(wholesale::SalesDocumentKindOf(number), SalesDocumentKind::Sale);
    const TWolaPreview* preview = wholesale::PrintSalesDocument(number, SalesDocumentKind::Sale);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->document().caption, "商品销售单");
    EXPECT_EQ(preview->document().pageCount(), 1);
    const report::Page& p = firstPage(preview);
    // The spend is 1000 + 66.50 = 1066.5 and the balance 200 − 16.50 = 183.5, both as the posting
    // left them; 321 is the value written afterwards.
    expectLabels(p,
                 {{"QRLabel1", "商品销售单"}, {"QRLabel6", "要货"}, {"QRLabel20", "应收金额："}, {"QRLabel51", "销货"},
                  {"QRLabel23", number}, {"QRLabel24", "主仓库"}, {"QRLabel25", "张三"}, {"QRLabel26", "2024-05-06"},
                  {"QRLabel43", "1001"}, {"QRLabel47", "会员1001"}, {"QRLabel44", "1066.5"}, {"QRLabel45", "183.5"},
                  {"QRLabel46", "321"}, {"QRLabel48", "13800000000"}, {"QRLabel49", "东大街1号"},
                  {"QRLabel31", "66.50元"}, {"QRLabel32", "50.00元"},
                  // The card's part, which the sale does not store as a debt.
                  {"QRLabel50", "16.50元"}, {"QRLabel33", "超级用户"}, {"QRLabel40", "五月批发"},
                  {"QRLabel55", "沃岚母婴店"}, {"QRLabel56", "0571-8888"}, {"QRLabel57", "杭州路1号"}},
                 "sale");
    // In table order, as stored, the discount beside the quantity.
    EXPECT_EQ(cells(p, "QRDBText1"), (QStringList{"2001", "2002"}));
    EXPECT_EQ(cells(p, "QRDBText6"), (QStringList{"30", "12.5"}));
    EXPECT_EQ(cells(p, "QRDBText7"), (QStringList{"2", "1"}));
    EXPECT_EQ(cells(p, "QRDBText9"), (QStringList{"0.9", "1"}));
    EXPECT_EQ(cells(p, "QRDBText8"), (QStringList{"54", "12.5"}));
    // The two totals run over the lines: 2 + 1 pieces, and 54 + 12.5 = 66.5.
    EXPECT_EQ(cells(p, "QRExpr1"), QStringList{"3"});
    EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"66.5"});
    EXPECT_NE(p.findText("汇总合计"), nullptr);
    EXPECT_NE(p.findText("储值卡支付："), nullptr);
}

// The print turns the stored signs round, so the negative rows below must come out as positive
// amounts and quantities.
TEST_F(SalesPrint, ASavedReturnPrintsPositiveUnderTheReturnsCaptions)
{
    // A return stores its amounts and its lines' quantities and amounts negative.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
           "[优惠金额],[经办人],[操作员],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) values "
           "('XT2405070001','2024-05-07','1001','会员1001','主仓库',-100,-80,-20,0,'李四','王五','尺码不对',0,"
           "'销售退货','退货支出','销售退货支出','退货单',2)");
    // 12.5 × 0.8 × −10 = −100, which agrees with the header's amount.
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
           "values ('XT2405070001','2002','退回的',12.5,0.8,-10,-100)");
    ASSERT_EQ(wholesale::SalesDocumentKindOf("XT2405070001"), SalesDocumentKind::Return);
    const report::Page& p = firstPage(wholesale::PrintSalesDocument("XT2405070001", SalesDocumentKind::Return));
    // 100 − 80 leaves the 20.00 that the header stores as −20. The card still shows 200, because
    // the rows were inserted without a posting.
    expectLabels(p,
                 {{"QRLabel1", "顾客退货单"}, {"QRLabel6", "退货"}, {"QRLabel20", "应退金额："}, {"QRLabel26", "2024-05-07"},
                  {"QRLabel31", "100.00元"}, {"QRLabel32", "80.00元"}, {"QRLabel50", "20.00元"}, {"QRLabel45", "200"},
                  {"QRLabel33", "王五"}, {"QRLabel40", "尺码不对"}},
                 "return");
    EXPECT_EQ(cells(p, "QRDBText7"), QStringList{"10"});
    EXPECT_EQ(cells(p, "QRDBText9"), QStringList{"0.8"});
    EXPECT_EQ(cells(p, "QRDBText8"), QStringList{"100"});
    EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"100"});
}

// Three prints follow one another, from the fullest to the emptiest, so a label that is not reset
// would still carry the text of the print before it.
TEST_F(SalesPrint, APrintShowsNothingThatTheOneBeforeItLeft)
{
    // The first sale fills the member's figures and the card payment, the very labels the next two
    // prints must blank or set to zero.
    const QString member = postSale("1001", true);
    expectLabels(firstPage(wholesale::PrintSalesDocument(member, SalesDocumentKind::Sale)),
                 {{"QRLabel45", "183.5"}, {"QRLabel50", "16.50元"}}, "member");

    // The walk-in customer: the card and the name, no figures; a discount is no card payment.
    const QString walkIn = postSale("0000", false);
    Labels walkInLabels = NoMember;
    walkInLabels << QPair<const char*, QString>{"QRLabel43", "0000"} << QPair<const char*, QString>{"QRLabel47", "无卡客户"}
                 << QPair<const char*, QString>{"QRLabel50", "0.00元"};
    expectLabels(firstPage(wholesale::PrintSalesDocument(walkIn, SalesDocumentKind::Sale)), walkInLabels, "walk-in");

    // A number without a header: the kind's captions and the shop, nothing of the document before.
    const report::Page& missing = firstPage(wholesale::PrintSalesDocument("XS2405069999", SalesDocumentKind::Sale));
    // Without a header the amount labels are blank, not 0.00元; a zero amount is printed only for a
    // document that exists.
    Labels empty = NoMember;
    for (const char* name : {"QRLabel23", "QRLabel24", "QRLabel25", "QRLabel26", "QRLabel43", "QRLabel47", "QRLabel31",
                             "QRLabel32", "QRLabel50", "QRLabel33", "QRLabel40"})
        empty << QPair<const char*, QString>{name, ""};
    empty << QPair<const char*, QString>{"QRLabel1", "商品销售单"} << QPair<const char*, QString>{"QRLabel55", "沃岚母婴店"};
    expectLabels(missing, empty, "no header");
    EXPECT_TRUE(cells(missing, "QRDBText1").isEmpty());
    // The total is a sum over no lines and therefore prints 0, unlike the blank labels.
    EXPECT_EQ(cells(missing, "QRExpr2"), QStringList{"0"});
}

TEST_F(SalesPrint, TheSaleOnTheScreenPrintsItsBoxesAndItsLinesAndNeedsAMember)
{
    // The handler is registered first and runs while the command at the end of the test holds the
    // window open.
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        f->setMember({"1001", "会员1001", 0.9});
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        f->ComboBox2->setCurrentIndex(1);
        // The blanks around the remark must not reach the page; it prints as 先付一部分.
        f->Edit3->setText(" 先付一部分 ");
        f->lines().append(saleLine("2002", 1, "12.5"));
        f->lines().append(saleLine("2001", 1, "30", 0.9));
        // Announcing the change recomputes the amount due and also overwrites the amount paid, so
        // the 30 has to be entered after it.
        f->linesChanged();
        f->CurrencyEdit2->setValue(yuan("30"));
        f->SpeedButton10->click();
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        // 12.50 + 30 × 0.9 = 39.50 due, less 30 paid, leaves 9.50. The number is the one the
        // window proposes, and the balance is still 200 because nothing has been booked.
        expectLabels(p,
                     {{"QRLabel1", "商品销售单"}, {"QRLabel6", "要货"}, {"QRLabel20", "应收金额："},
                      {"QRLabel23", "XS2405060001"}, {"QRLabel24", "主仓库"}, {"QRLabel25", "李四"},
                      {"QRLabel26", "2024-05-06"}, {"QRLabel43", "1001"}, {"QRLabel47", "会员1001"},
                      {"QRLabel45", "200"}, {"QRLabel31", "39.50元"}, {"QRLabel32", "30.00元"},
                      {"QRLabel50", "9.50元"}, {"QRLabel33", "超级用户"}, {"QRLabel40", "先付一部分"},
                      {"QRLabel55", "沃岚母婴店"}},
                     "entered");
        EXPECT_EQ(cells(p, "QRDBText1"), (QStringList{"2002", "2001"}));
        EXPECT_EQ(cells(p, "QRDBText9"), (QStringList{"1", "0.9"}));
        EXPECT_EQ(cells(p, "QRDBText8"), (QStringList{"12.5", "27"}));
        EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"39.5"});
        EXPECT_TRUE(s.hook.messages.empty());

        // Back to the walk-in customer: no figures.
        f->setMember({"0000", "无卡客户", 1.0});
        f->SpeedButton10->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()), NoMember, "entered walk-in");

        f->Edit1->setText("  ");
        // A name of blanks counts as empty: the print is refused with an error and the focus goes
        // back to the name box.
        f->SpeedButton10->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"会员名称不能为空！"});
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        // Two prints succeeded, so two previews are open; the refused one added none and left both
        // lines in place.
        EXPECT_EQ(TWolaPreview::openPreviews().size(), 2);
        EXPECT_EQ(f->lines().count(), 2);
        f->lines().clear();
        f->close();
    });
    app::runCommand("N16");
    // Printing from the screen stores no document, even though a number is printed on it.
    EXPECT_EQ(s.count("单据汇总"), 0);
}

// Two decimals are written even for whole and zero amounts, and a minus sign is kept. Turning a
// return's amounts positive is thus not done by AmountText.
TEST(SalesAmountText, TwoDecimalsAndTheWordYuan)
{
    EXPECT_EQ(wholesale::AmountText(yuan("12.5")), "12.50元");
    EXPECT_EQ(wholesale::AmountText(Money()), "0.00元");
    EXPECT_EQ(wholesale::AmountText(yuan("-20")), "-20.00元");
}
