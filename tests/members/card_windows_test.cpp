/*
 * Works the windows for a single card with clicks and keystrokes: top-up, loss report and its
 * cancelling, transfer of the balance, card change and card information. The openers take their
 * member from the current record of the shared list, so a test locates a card there first; only
 * the till's top-up is handed the member's data directly. A refused opening shows a message and no
 * window. What happens inside a window is registered with hook.onModal before the opener is
 * called. Afterwards balances and members are read from the database, and the grid must have its
 * columns back.
 */
#include "app/passwords.h"
#include "members/datasets.h"
#include "members/hyhkform.h"
#include "members/hykxxform.h"
#include "members/hykzzform.h"
#include "members/hymmform.h"
#include "members/hyxfform.h"
#include "members/memberrecords.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Fixture with two members, 1001 with a password, a deposit scheme and 50 on the card, and 1002
// with 5. The list is opened and tied to the grid before each test, because the openers depend on
// its current record.
class CardWindows : public MemberWindows {
protected:
    void SetUp() override
    {
        MemberWindows::SetUp();
        // Every amount paid under this scheme is credited 1.1 times.
        insertDepositScheme(shop, "充值送", 1.1);
        insertMember(shop, MemberRow("1001").name("王芳").scheme("充值送").password(app::hashPassword("2468"))
                               .balance("50"));
        insertMember(shop, MemberRow("1002").name("李丽").balance("5"));
        list()->open();
        grid.setDataset(list());
    }
    db::Dataset* list() { return members::ADODS_hyxx(); }
    // Asks the table itself, so a check does not depend on the list having been refreshed. The
    // card is read as Latin-1, which is enough for digits.
    Money balance(const char* card)
    {
        return moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]=:k", {{"k", QString::fromLatin1(card)}});
    }
    ui::DBGrid grid;
};

} // namespace

TEST_F(CardWindows, TopUpFromTheListChecksTheCardAndPrintsTheReceipt)
{
    shop.conn().exec("update [用户信息] set [用户名称]='宝宝乐母婴店',[联系地址]='东街1号',[联系电话]='8888'");
    ASSERT_TRUE(list()->locate("会员卡号", "0000"));
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
    EXPECT_EQ(hook.lastText(), "0000会员是公共帐号，不能续费！");
    shop.conn().exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='1002'");
    // The update went past the open list, which is not reopened here, so the refusal has to rest
    // on the stored state.
    ASSERT_TRUE(list()->locate("会员卡号", "1002"));
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
    EXPECT_EQ(hook.lastText(), "该会员的状态为不可用，不能续费！");
    // A scheme that is gone: nothing, silently.
    shop.conn().exec("update [会员信息] set [当前状态]='可用',[优惠方式]='旧方案' where [会员卡号]='1002'");
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
    EXPECT_EQ(hook.messages.size(), 2u);
    EXPECT_TRUE(hook.modalsShown.isEmpty());

    ASSERT_TRUE(list()->locate("会员卡号", "1001"));
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        EXPECT_EQ(f->Label7->text(), "1001");
        EXPECT_EQ(f->Label9->text(), "实际款=所付存款*1.10");
        EXPECT_EQ(f->Label10->text(), "50.00元");
        EXPECT_EQ(f->DepositRate, 1.1);
        EXPECT_EQ(f->focusWidget(), f->CurrencyEdit1);
        // Enter walks through the paid amount, the credited amount, the way of paying and the
        // receipt box, where it acts as the confirming button. The amount is still zero, so the
        // top-up is refused and the focus goes back to the first box.
        QTest::keyClick(f->CurrencyEdit1, Qt::Key_Return);
        QTest::keyClick(f->CurrencyEdit2, Qt::Key_Return);
        QTest::keyClick(f->ComboBox1, Qt::Key_Return);
        QTest::keyClick(f->CheckBox1, Qt::Key_Return);   // the last box: 确定
        EXPECT_EQ(hook.lastText(), "交费金额不能是零！");
        EXPECT_EQ(f->focusWidget(), f->CurrencyEdit1);
        // Selects what the box already holds, so that the typed digits replace it.
        f->CurrencyEdit1->selectAll();
        QTest::keyClicks(f->CurrencyEdit1, "100");
        // Typing the paid amount fills in the credited one: 100 * 1.1 = 110.
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("110"));
        f->ComboBox1->setCurrentIndex(2);
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
    // 50 + 110 = 160. The card gets the credited amount, while the row in 会员充值 keeps the 100 paid
    // and the 10 on top apart.
    EXPECT_EQ(balance("1001"), yuan("160"));
    EXPECT_EQ(count("select count(*) from [会员充值] where [会员卡号]='1001' and [交费金额]=100 and [优惠金额]=10 "
                    "and [支付方式]='支付宝' and [操作员]='超级用户'"),
              1);
    // The window has to leave the list open and the grid's columns at their set width.
    EXPECT_EQ(grid.columnWidth(0), 70);
    EXPECT_TRUE(list()->isOpen());

    TWolaPreview* receipt = TWolaPreview::lastPreview();
    ASSERT_NE(receipt, nullptr);
    const report::Document& doc = receipt->document();
    EXPECT_EQ(doc.caption, "会员交费单据");
    EXPECT_DOUBLE_EQ(doc.setup.paperWidth, 58.0);
    EXPECT_DOUBLE_EQ(doc.setup.paperLength, 76.0);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList lines = doc.texts();
    // The balance of 160 already contains this top-up, so the receipt must take its figures after
    // the booking. The paid 100 and the extra 10 stand on lines of their own.
    for (const char* line : {"宝宝乐母婴店", "会员卡号：1001", "会员姓名：王芳", "会员级别：无卡客户",
                             "交费金额：￥100.00(支付宝)", "优惠金额：￥10.00", "卡内余额：￥160.00",
                             "收 款 人：超级用户", "地址：东街1号", "电话：8888"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // The time is that of the booking and differs with each run, so only the start of its line is
    // compared.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("续费时间："); }));
    // Each item must end at least 3 above the lower edge, at 76 - 3 = 73 or higher; the 1e-9 only
    // absorbs rounding in floating-point sums.
    for (const report::PageItem& item : doc.pages[0].items) EXPECT_LE(item.rect.bottom(), 76.0 - 3.0 + 1e-9);

    // Without the receipt ticked nothing more is previewed; the box keeps its state.
    TWolaPreview::closeAll();
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        f->CheckBox1->setChecked(false);
        f->CurrencyEdit1->setValue(yuan("10"));
        f->BitBtn1->click();
    });
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
    EXPECT_EQ(TWolaPreview::lastPreview(), nullptr);
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) { EXPECT_FALSE(f->CheckBox1->isChecked()); });
    members::OpenMemberTopUp(members::TopUpCaller::MemberHub, &grid);
}

TEST_F(CardWindows, TheTillIsToldTheNewPointsAndBalance)
{
    // One point for each 10 paid, given at the top-up and not at the sale.
    setPoints(shop, true, 10, 0);
    // The booking cannot give -1 here, so this value would show that the callback was not run.
    qint64 points = -1;
    Money shownBalance;
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        EXPECT_EQ(f->CallerMode, members::TopUpCaller::Till);
        f->CheckBox1->setChecked(false);
        f->CurrencyEdit1->setValue(yuan("99.5"));
        f->BitBtn1->click();
    });
    members::OpenMemberTopUp({"1002", "李丽", "可用", "不优惠", "无卡客户", yuan("5")},
                             [&](qint64 p, Money b) { points = p; shownBalance = b; });
    // 99.5 is first rounded to 100, and 100 div 10 gives 10 points; cutting off without rounding
    // would give 9.
    EXPECT_EQ(points, 10);
    // 5 + 99.5 = 104.5, as 不优惠 adds nothing to the amount paid.
    EXPECT_EQ(shownBalance, yuan("104.5"));
}

TEST_F(CardWindows, LossReportAndItsCancelAskThePassword)
{
    ASSERT_TRUE(list()->locate("会员卡号", "1001"));
    hook.onModal<ThymmForm>([&](ThymmForm* f) {
        EXPECT_EQ(f->windowTitle(), "会员卡挂失");
        EXPECT_EQ(f->Edit1->text(), "1001");
        EXPECT_EQ(f->Edit2->text(), "王芳");
        EXPECT_EQ(f->focusWidget(), f->Edit3);
        QTest::keyClicks(f->Edit3, "1111");
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        EXPECT_EQ(hook.lastText(), "会员密码不正确！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
        // A wrong password empties the box and leaves the window open, so the next try is typed
        // into a clean box without reopening.
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        QTest::keyClicks(f->Edit3, "2468");
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    members::ReportCardLoss();
    EXPECT_EQ(hook.lastText(), "会员卡挂失成功！");
    EXPECT_TRUE(hymmForm->PasswordOk);
    EXPECT_EQ(members::ReadMember("1001")->state, "不可用");

    // The card is 不可用 by now, so the report is turned down before a password is asked; that is why
    // no handler is registered for this call.
    members::ReportCardLoss();
    EXPECT_EQ(hook.lastText(), "该会员卡已挂失！");
    hook.onModal<ThymmForm>([&](ThymmForm* f) {
        EXPECT_EQ(f->windowTitle(), "取消挂失");
        // The loss report left PasswordOk true on the same window. It has to be false at each
        // opening, or leaving the window without a password would pass for a right one.
        EXPECT_FALSE(f->PasswordOk);
        f->Edit3->setText("2468");
        f->BitBtn1->click();
    });
    members::CancelCardLoss();
    EXPECT_EQ(hook.lastText(), "会员卡取消挂失成功！");
    EXPECT_EQ(members::ReadMember("1001")->state, "可用");
    // The mirror case: the card is usable again, so there is nothing to cancel and no password is
    // asked.
    members::CancelCardLoss();
    EXPECT_EQ(hook.lastText(), "该会员卡未被挂失！");

    ASSERT_TRUE(list()->locate("会员卡号", "0000"));
    members::ReportCardLoss();
    EXPECT_EQ(hook.lastText(), "0000会员是公共帐号，不能挂失！");
}

TEST_F(CardWindows, TransferPicksTheTargetAndNeedsTheSourcePassword)
{
    ASSERT_TRUE(list()->locate("会员卡号", "1001"));
    hook.onModal<ThykzzForm>([&](ThykzzForm* f) {
        EXPECT_EQ(f->CardBalance, yuan("50"));
        EXPECT_EQ(f->Label13->text(), "50.00元");
        // The window starts with the whole balance chosen, so the amount box stays locked until
        // RadioButton2 is checked.
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_FALSE(f->CurrencyEdit1->isEnabled());
        EXPECT_FALSE(f->Panel1->isVisible());
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "请选择转入的会员卡号！");

        // The two hits are 1001 and 1002, so the source card is offered as well. Choosing it is
        // not stopped by the search but by TransferBalance, which refuses a transfer between equal
        // numbers.
        f->Edit1->setText("100");
        QTest::keyClick(f->Edit1, Qt::Key_Return);   // Enter searches
        ASSERT_TRUE(f->Panel1->isVisible());
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 2);   // 0000 is never offered
        ASSERT_TRUE(f->DBGrid1->dataset()->locate("会员卡号", "1002"));
        // Enter on a hit takes it over as the target, hides the panel again and closes the dataset
        // of the search.
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(f->Panel1->isVisible());
        EXPECT_EQ(f->Label15->text(), "1002");
        EXPECT_EQ(f->Label17->text(), "5.00元");
        EXPECT_FALSE(members::ADODS_zrhy()->isOpen());

        f->RadioButton2->setChecked(true);
        EXPECT_TRUE(f->CurrencyEdit1->isEnabled());
        f->CurrencyEdit1->setValue(yuan("-1"));
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "转帐金额不能是负数！");
        // More than the 50 on the card. As after the other refusals, the window stays open and
        // keeps the chosen target.
        f->CurrencyEdit1->setValue(yuan("60"));
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "指定转入的金额超出卡内余额，不能转帐！");

        f->CurrencyEdit1->setValue(yuan("20"));
        // Registered right before the click that opens the password window from inside this one.
        // Leaving that window by BitBtn2 counts as a wrong password: nothing is moved, and the
        // transfer can be confirmed a second time.
        hook.onModal<ThymmForm>([&](ThymmForm* p) {
            EXPECT_EQ(p->windowTitle(), "验证密码");
            EXPECT_EQ(p->Edit1->text(), "1001");
            p->BitBtn2->click();
        });
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "会员密码不正确，无法正常转帐！");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(balance("1001"), yuan("50"));

        hook.onModal<ThymmForm>([&](ThymmForm* p) {
            p->Edit3->setText("2468");
            p->BitBtn1->click();
        });
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "会员转帐成功！");
        EXPECT_FALSE(f->isVisible());
    });
    members::OpenCardTransfer(&grid);
    // 50 - 20 = 30 here, and 5 + 20 = 25 on the other card.
    EXPECT_EQ(balance("1001"), yuan("30"));
    EXPECT_EQ(balance("1002"), yuan("25"));
    EXPECT_EQ(grid.columnWidth(0), 70);

    shop.conn().exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='1002'");
    // Reads the list again, so that it holds the new state before 1002 is looked up in it.
    list()->reopen();
    ASSERT_TRUE(list()->locate("会员卡号", "1002"));
    members::OpenCardTransfer(&grid);
    EXPECT_EQ(hook.lastText(), "该会员卡状态为不可用，不能转帐！");
}

TEST_F(CardWindows, CardChangeAndCardInformation)
{
    ASSERT_TRUE(list()->locate("会员卡号", "0000"));
    members::OpenCardChange(&grid);
    EXPECT_EQ(hook.lastText(), "卡号：0000是默认为会员，不能更换卡号！");

    ASSERT_TRUE(list()->locate("会员卡号", "1001"));
    hook.onModal<ThykxxForm>([&](ThykxxForm* f) {
        // This window shows the balance as 50元, the card change window as 50.00元, so the two texts
        // are not interchangeable. The date, the 12.5 and the 0 points are not set by the fixture
        // and come from MemberRow.
        EXPECT_EQ(QStringList({f->Label9->text(), f->Label10->text(), f->Label11->text(), f->Label12->text(),
                               f->Label13->text(), f->Label14->text(), f->Label15->text()}),
                  QStringList({"1001", "王芳", "无卡客户", "2025-01-02", "50元", "12.5元", "0分"}));
        f->BitBtn1->click();
    });
    members::ShowCardInformation();
    EXPECT_TRUE(hook.modalsShown.contains("ThykxxForm"));

    hook.onModal<ThyhkForm>([&](ThyhkForm* f) {
        EXPECT_EQ(f->Label7->text(), "1001");
        EXPECT_EQ(f->Label11->text(), "50.00元");
        // The number is checked before the old password: 1002 is taken, and that is reported while
        // the password box is still empty. Each refusal puts the focus into the box at fault.
        f->Edit1->setText("1002");
        f->BitBtn1->click();
        EXPECT_EQ(hook.lastText(), "会员卡号已存在！");
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        f->Edit1->setText("2001");
        f->Edit2->setText("0000");
        f->BitBtn1->click();
        EXPECT_EQ(hook.lastText(), "输入的旧密码不正确，请重新输入！");
        EXPECT_EQ(f->focusWidget(), f->Edit2);
        f->Edit2->setText("2468");
        f->Edit3->setText("1357");
        f->Edit4->setText("1357");
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    members::OpenCardChange(&grid);
    EXPECT_EQ(hook.lastText(), "会员换卡成功！");
    // The member has moved to the new number, so nothing is found under the old one.
    EXPECT_FALSE(members::ReadMember("1001"));
    EXPECT_TRUE(app::PasswordMatches("1357", members::ReadMember("2001")->password));
    // Found only if the list was read again after the change, as the new number did not exist
    // before.
    EXPECT_TRUE(list()->locate("会员卡号", "2001"));
}
