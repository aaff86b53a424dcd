/*
 * Prints purchase receipts and returns into a preview window and reads the labels and column cells
 * back from its first page. Documents reach the print in two ways: by number, from rows already in
 * the tables, and from the receipt form, whose print button works on what is on the screen without
 * saving it. The fixture supplies the shop and a supplier with a contact, so expected texts can be
 * traced to the rows inserted here. Form tests register their handler first, because the command
 * that opens the form runs it modally.
 */
#include "app/runcommand.h"
#include "platform/ui/currencyedit.h"
#include "printedpage.h"
#include "purchaseshop.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/documentprint.h"
#include "purchasing/receipt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using purchasing::PurchaseDocumentKind;

struct PurchasePrint : ::testing::Test {
    // Google Test builds a new fixture for each test, so tables and document numbers start afresh;
    // that is why the form test can expect CJ2405060001.
    PurchaseShop s;

    PurchasePrint()
    {
        // These three texts come back in QRLabel27 to QRLabel29, and the supplier's phone and
        // address inserted next in QRLabel42 and QRLabel43. Changing them here means changing the
        // expected labels too.
        s.exec("update [用户信息] set [用户名称]='沃岚母婴店',[联系电话]='0571-8888',[联系地址]='杭州路1号'");
        s.exec("insert into [供货商] ([供货商名称],[联系电话],[联系地址],[我方应付金额]) "
               "values ('宏达婴童','139000','义乌市场3号',0)");
        s.goods("1001");
        s.goods("1002");
    }
    // Previews stay open after the print call returns and are tracked outside the fixture. Left
    // open, they would upset the test that counts exactly one open preview.
    void TearDown() override { TWolaPreview::closeAll(); }

    // A receipt of two lines, the later goods first, 14.95 due and 2.45 paid.
    QString postReceipt(Money debt, Money discount)
    {
        purchasing::PurchaseReceipt r;
        r.party = "宏达婴童";
        r.warehouse = "主仓库";
        r.handler = "张三";
        r.remark = "五月进货";
        r.operatorName = "超级用户";
        r.date = QDate(2024, 5, 6);
        // 1002 goes before 1001 so that row order and goods order differ; a print sorted by goods
        // number would fail. The amounts are 2 × 5 = 10 and 1.5 × 3.3 = 4.95.
        r.lines = {purchaseLine("1002", 2, "5"), purchaseLine("1001", 1.5, "3.3")};
        r.due = yuan("14.95");
        r.paid = yuan("2.45");
        // Debt and discount are taken as given, not worked out from due and paid. The 12.5 left of
        // 14.95 after 2.45 can thus be passed as debt, or a zero debt with a discount of 3 to get
        // the other note.
        r.debt = debt;
        r.discount = discount;
        return purchasing::PostPurchaseReceipt(r);
    }
};

} // namespace

TEST_F(PurchasePrint, ASavedReceiptPrintsItsHeaderBothPartiesTheDebtAndTheLinesInTableOrder)
{
    const QString number = postReceipt(yuan("12.5"), Money());
    const TWolaPreview* preview = purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKindOf(number));
    // Fatal on null, since the preview is dereferenced from here on.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->document().caption, "采购进货单");
    EXPECT_EQ(preview->document().pageCount(), 1);
    const report::Page& p = firstPage(preview);
    expectLabels(p,
                 {{"QRLabel1", "采购进货单"}, {"QRLabel6", "购货"}, {"QRLabel51", "销货"}, {"QRLabel20", "应付金额："},
                  {"QRLabel21", "实付金额："}, {"QRLabel23", number}, {"QRLabel24", "主仓库"}, {"QRLabel25", "张三"},
                  {"QRLabel26", "2024-05-06"}, {"QRLabel27", "沃岚母婴店"}, {"QRLabel28", "0571-8888"},
                  {"QRLabel29", "杭州路1号"}, {"QRLabel30", ""}, {"QRLabel41", "宏达婴童"}, {"QRLabel42", "139000"},
                  {"QRLabel43", "义乌市场3号"}, {"QRLabel44", "此单欠款金额：12.5000元"},
                  {"QRLabel31", "拾肆元玖角伍分"}, {"QRLabel32", "贰元肆角伍分"}, {"QRLabel33", "超级用户"},
                  {"QRLabel40", "五月进货"}},
                 "receipt");
    // As the table holds them, without a mask.
    EXPECT_EQ(cells(p, "QRDBText1"), (QStringList{"1002", "1001"}));
    EXPECT_EQ(cells(p, "QRDBText2"), (QStringList{"商品1002", "商品1001"}));
    // Numbers print in their shortest form: 5 rather than 5.00, and 1.5 for the quantity.
    EXPECT_EQ(cells(p, "QRDBText6"), (QStringList{"5", "3.3"}));
    EXPECT_EQ(cells(p, "QRDBText7"), (QStringList{"2", "1.5"}));
    EXPECT_EQ(cells(p, "QRDBText8"), (QStringList{"10", "4.95"}));
    // The totals run over the printed lines: 2 + 1.5 = 3.5 pieces here and 10 + 4.95 = 14.95
    // below.
    EXPECT_EQ(cells(p, "QRExpr1"), QStringList{"3.5"});
    EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"14.95"});
    EXPECT_NE(p.findText("汇总合计"), nullptr);
}

TEST(PurchaseDocumentNote, TellsTheDebtFirstThenTheDiscount)
{
    // The note has room for one amount. With a debt of 2 and a discount of 3 only the debt is
    // told; the discount shows when the debt is zero, with its sign kept, and two zeros give an
    // empty text. Amounts carry four decimals.
    struct Case {
        const char* debt;
        const char* discount;
        QString note;
    };
    const Case cases[] = {
        {"12.5", "0", "此单欠款金额：12.5000元"},
        {"0", "3", "此单优惠金额：3.0000元"},
        {"0", "-5", "此单优惠金额：-5.0000元"},   // paid 5 more than was due
        {"2", "3", "此单欠款金额：2.0000元"},
        {"0", "0", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(purchasing::DebtOrDiscountNote(yuan(c.debt), yuan(c.discount)), c.note) << c.debt << " " << c.discount;
}

// The rows are inserted directly rather than posted, which fixes the signs the print has to turn
// round. Stored −14.95, −2.45 and −12.5 must come out as positive amounts, in the Chinese capitals
// and in the debt note as well.
TEST_F(PurchasePrint, ASavedReturnPrintsPositiveUnderTheSameCaptions)
{
    // A return stores its amounts and its lines' quantities and amounts negative.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
           "[优惠金额],[经办人],[操作员],[备注],[退货],[业务类型],[单据说明],[单据类型],[客户对象]) values "
           "('CT2405070001','2024-05-07','','宏达婴童','主仓库',-14.95,-2.45,-12.5,0,'李四','王五','破损退回',0,"
           "'采购退货','退货返还','退货单',1)");
    // Price stays positive while quantity and amount are negative: −2 × 5 = −10 and −1.5 × 3.3 =
    // −4.95, which add up to the header's −14.95.
    for (const auto& [goods, q, price, amount] :
         {std::tuple{"1002", -2.0, 5.0, -10.0}, std::tuple{"1001", -1.5, 3.3, -4.95}})
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
               "values ('CT2405070001',:b,'退回的',:p,1,:q,:t)",
               {{"b", goods}, {"p", price}, {"q", q}, {"t", amount}});
    ASSERT_EQ(purchasing::PurchaseDocumentKindOf("CT2405070001"), PurchaseDocumentKind::Return);

    const report::Page& p = firstPage(purchasing::PrintPurchaseDocument("CT2405070001", PurchaseDocumentKind::Return));
    expectLabels(p,
                 {{"QRLabel1", "采购退货单"}, {"QRLabel20", "应付金额："}, {"QRLabel21", "实付金额："},
                  {"QRLabel26", "2024-05-07"}, {"QRLabel25", "李四"}, {"QRLabel33", "王五"},
                  {"QRLabel31", "拾肆元玖角伍分"}, {"QRLabel32", "贰元肆角伍分"},
                  {"QRLabel44", "此单欠款金额：12.5000元"}, {"QRLabel40", "破损退回"}},
                 "return");
    EXPECT_EQ(cells(p, "QRDBText1"), (QStringList{"1002", "1001"}));
    EXPECT_EQ(cells(p, "QRDBText6"), (QStringList{"5", "3.3"}));
    EXPECT_EQ(cells(p, "QRDBText7"), (QStringList{"2", "1.5"}));
    EXPECT_EQ(cells(p, "QRDBText8"), (QStringList{"10", "4.95"}));
    // Totals turn positive like the lines: −3.5 pieces print as 3.5, and −14.95 as 14.95.
    EXPECT_EQ(cells(p, "QRExpr1"), QStringList{"3.5"});
    EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"14.95"});
}

TEST_F(PurchasePrint, APrintShowsNothingThatTheOneBeforeItLeft)
{
    // Three prints follow one another, each with less to show than a full one. The first fills the
    // contact and the note, so a value carried over into a later print would be seen there.
    const QString number = postReceipt(Money(), yuan("3"));
    expectLabels(firstPage(purchasing::PrintPurchaseDocument(number, PurchaseDocumentKind::Receipt)),
                 {{"QRLabel42", "139000"}, {"QRLabel44", "此单优惠金额：3.0000元"}}, "first");

    // A number without a header: the kind's captions and the shop, nothing of the document before.
    const report::Page& missing = firstPage(purchasing::PrintPurchaseDocument("CJ2405069999", PurchaseDocumentKind::Receipt));
    // Labels are expected as empty texts rather than left out of the list, since a leftover from
    // the first print would otherwise go unnoticed.
    expectLabels(missing,
                 {{"QRLabel1", "采购进货单"}, {"QRLabel27", "沃岚母婴店"}, {"QRLabel23", ""}, {"QRLabel24", ""},
                  {"QRLabel25", ""}, {"QRLabel26", ""}, {"QRLabel41", ""}, {"QRLabel42", ""}, {"QRLabel43", ""},
                  {"QRLabel44", ""}, {"QRLabel31", ""}, {"QRLabel32", ""}, {"QRLabel33", ""}, {"QRLabel40", ""}},
                 "no header");
    EXPECT_TRUE(cells(missing, "QRDBText1").isEmpty());
    // With no lines the total still prints, as 0 and not as an empty cell.
    EXPECT_EQ(cells(missing, "QRExpr2"), QStringList{"0"});

    // Then the receipt on the screen, from a supplier without a contact.
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        // The line goes straight into the form's list, so linesChanged has to be called by hand
        // before printing.
        f->lines().append(purchaseLine("1001", 1, "2"));
        f->linesChanged();
        f->SpeedButton10->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()),
                     {{"QRLabel41", "普通供货商"}, {"QRLabel42", ""}, {"QRLabel43", ""}, {"QRLabel44", ""}}, "entered");
        // Closing the form ends the modal run; until then runCommand below does not return.
        f->close();
    });
    app::runCommand("N10");
}

TEST_F(PurchasePrint, TheReceiptOnTheScreenPrintsItsBoxesAndItsLinesAndNeedsASupplier)
{
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        // The blanks around the supplier and the remark are deliberate: the print shows both
        // trimmed, and the trimmed name still finds the supplier's phone and address.
        f->Edit1->setText(" 宏达婴童 ");
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        f->ComboBox2->setCurrentIndex(1);
        f->Edit2->setText("原单7");
        f->Edit3->setText(" 先付一部分 ");
        f->lines().append(purchaseLine("1002", 2, "5"));
        f->lines().append(purchaseLine("1001", 1, "0.5"));
        f->linesChanged();
        // The lines come to 10 + 0.5 = 10.5 and 8 is paid. The 2.5 still open is not told:
        // QRLabel44 is expected empty for a receipt printed from the screen.
        f->CurrencyEdit2->setValue(yuan("8"));
        f->SpeedButton10->click();
        const TWolaPreview* preview = TWolaPreview::lastPreview();
        ASSERT_NE(preview, nullptr);
        const report::Page& p = firstPage(preview);
        expectLabels(p,
                     {{"QRLabel1", "采购进货单"}, {"QRLabel6", "购货"}, {"QRLabel51", "销货"},
                      {"QRLabel23", "CJ2405060001"}, {"QRLabel24", "主仓库"}, {"QRLabel25", "李四"},
                      {"QRLabel26", "2024-05-06"}, {"QRLabel27", "沃岚母婴店"}, {"QRLabel41", "宏达婴童"},
                      {"QRLabel42", "139000"}, {"QRLabel43", "义乌市场3号"}, {"QRLabel44", ""},
                      {"QRLabel31", "拾元伍角"}, {"QRLabel32", "捌元整"}, {"QRLabel33", "超级用户"},
                      {"QRLabel40", "先付一部分"}},
                     "entered");
        EXPECT_EQ(cells(p, "QRDBText1"), (QStringList{"1002", "1001"}));
        EXPECT_EQ(cells(p, "QRDBText8"), (QStringList{"10", "0.5"}));
        EXPECT_EQ(cells(p, "QRExpr2"), QStringList{"10.5"});
        // Checked before the refusal, so that the single text expected further down can only come
        // from the second click.
        EXPECT_TRUE(s.hook.messages.empty());

        // Blanks alone count as no supplier. The refusal shows an error, puts the focus back in
        // the supplier box, opens no second preview and keeps both lines.
        f->Edit1->setText("  ");
        f->SpeedButton10->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"供货商名称不能为空！"});
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        EXPECT_EQ(TWolaPreview::openPreviews().size(), 1);
        EXPECT_EQ(f->lines().count(), 2);
        f->close();
    });
    app::runCommand("N10");
    // Printing showed a document number, yet no header row was written.
    EXPECT_EQ(s.count("单据汇总"), 0);
}
