/*
 * Drives the wholesale accounts window and the member picker through their own buttons and boxes,
 * on a shop with fixed members and balances. SetUp writes the levels, the members and one member's
 * purchases. A test first registers with hook.onModal what is to happen inside a window and then
 * calls the command that opens it; the handler runs within that call. The lists it checks are
 * shared datasets, reached through functions such as members::ADODS_hyxx, so the tests also look
 * at the state in which a closed window leaves them.
 */
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "members/hyxfform.h"
#include "members/pfhyzwform.h"
#include "members/xzhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

// Fixture whose balances lie around zero, since the debt filter turns on that: 1001 and 1012 are
// below it, 1002 is at it and 2001 above it.
class Accounts : public MemberWindows {
protected:
    void SetUp() override
    {
        MemberWindows::SetUp();
        insertLevel(shop, "银卡", 0, 999, 0.9);
        // The quote in the name puts the filter to the test: a level pasted into an expression
        // without escaping would break it. The 0.8 comes back later as the discount the picker
        // hands over.
        insertLevel(shop, "金'卡", 1000, 9999, 0.8);
        insertMember(shop, MemberRow("1001").name("王芳").level("银卡").balance("-20"));
        insertMember(shop, MemberRow("1002").name("李丽").level("银卡").balance("0"));
        // A single cent below zero must already count as debt.
        insertMember(shop, MemberRow("1012").name("张敏").level("金'卡").balance("-0.01"));
        insertMember(shop, MemberRow("2001").name("赵雪").level("银卡").balance("35"));
        // Listed here, never offered by the picker.
        insertMember(shop, MemberRow("3001").name("钱多").level("银卡"));
        shop.conn().exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='3001'");
        insertMember(shop, MemberRow("3002").name("孙悟").level("铜卡"));
        // For 1001 a sale of 2 pieces at 40 in all and a return of 1 piece at -20, on two days in
        // a row, so that both the signs and the date range can be checked.
        shop.conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户对象]) values('XS1','2024-05-01','1001',2)");
        shop.conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[数量],[总金额]) values('XS1','G1','奶瓶',2,40)");
        shop.conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户对象]) values('TH1','2024-05-02','1001',2)");
        shop.conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[数量],[总金额]) values('TH1','G1','奶瓶',-1,-20)");
    }
    // Gives one column in the dataset's present order and under its present filter, so comparing
    // the result checks the selection and the sorting together.
    QStringList listed(db::Dataset* ds, const char* column = "会员卡号")
    {
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, QString::fromUtf8(column)).toString();
        return out;
    }
};

} // namespace

TEST_F(Accounts, TheMemberFiltersJoinLevelDebtAndCard)
{
    hook.onModal<TpfhyzwForm>([&](TpfhyzwForm* f) {
        EXPECT_EQ(f->ComboBox1->currentText(), "所有等级");
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        EXPECT_EQ(f->ComboBox1->count(), 4);
        EXPECT_EQ(f->DateEdit4->date(), QDate::currentDate());
        db::Dataset* list = members::ADODS_hyxx();
        ASSERT_EQ(list->field("会员卡号").asString(), "0000");
        // The list stands on 0000, which has bought nothing, so the goods list starts empty.
        EXPECT_EQ(members::ADOQ_hyxfqk()->recordCount(), 0);
        struct Case {
            QString level;
            // Index in ComboBox2: 0 leaves the debt out of account, 1 keeps balances below zero, 2
            // keeps balances of zero and above.
            int debt;
            // Matched anywhere in the number and not just at its start: "01" finds 1001.
            QString card;
            QStringList cards;
        };
        // The lone quote must find nothing without breaking the filter. The last case clears all
        // three conditions and has to bring every member back, the unusable 3001 included.
        const QList<Case> cases = {
            {"所有等级", 1, "", {"1001", "1012"}},
            {"所有等级", 2, "", {"0000", "1002", "2001", "3001", "3002"}},
            {"银卡", 1, "", {"1001"}},
            {"银卡", 2, "0", {"1002", "2001", "3001"}},
            {"金'卡", 1, "1", {"1012"}},
            {"银卡", 1, "01", {"1001"}},
            {"银卡", 1, "2", {}},
            {"所有等级", 0, "'", {}},
            {"所有等级", 0, "", {"0000", "1001", "1002", "1012", "2001", "3001", "3002"}},
        };
        for (const Case& c : cases) {
            // Each case sets all three boxes, so nothing carries over from the case before.
            f->ComboBox1->setCurrentText(c.level);
            f->ComboBox2->setCurrentIndex(c.debt);
            f->Edit1->setText(c.card);
            f->BitBtn1->click();
            EXPECT_EQ(listed(list), c.cards) << qPrintable(c.level) << c.debt << qPrintable(c.card);
        }
        // The goods lines follow the chosen member, returns with their negative amounts.
        ASSERT_TRUE(list->locate("会员卡号", "1001"));
        // Lets pending events run, so that a refresh queued by the move to 1001 has taken place
        // before the goods list is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(listed(members::ADOQ_hyxfqk(), "总金额"), QStringList({"-20", "40"}));
        EXPECT_EQ(f->DBGrid2->columnWidth(1), 135);
        // No card contains 9999. With the member list empty, the goods list must not go on showing
        // the lines of 1001.
        f->Edit1->setText("9999");
        f->BitBtn1->click();
        EXPECT_EQ(members::ADOQ_hyxfqk()->recordCount(), 0);
    });
    EXPECT_TRUE(app::runCommand("N31"));
    // The dataset outlives the window. A filter left on it would hide members from the next window
    // that opens it.
    EXPECT_FALSE(members::ADODS_hyxx()->isOpen());
    EXPECT_FALSE(members::ADODS_hyxx()->isFiltered());
}

TEST_F(Accounts, EitherCommandOpensTheWindowUnderItsOwnRight)
{
    setOperator("店员");
    // Gives the operator the right behind N18 only, so the same window opens for one command and
    // is refused for the other.
    shop.conn().exec("insert into [工作人员操作权限] values('店员','销售管理','批发帐务',1)");
    EXPECT_TRUE(app::runCommand("N18"));
    EXPECT_FALSE(app::runCommand("N31"));
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行批发会员帐务操作！"}));
    // The opener checks it too, for callers other than the main window.
    members::OpenWholesaleMemberAccounts(members::WholesaleAccountsCommand::WholesaleMemberAccounts);
    // One message came from N31 and one from the direct call; the window itself was shown once,
    // through N18.
    EXPECT_EQ(hook.messages.size(), 2u);
    EXPECT_EQ(hook.modalsShown, QStringList({"TpfhyzwForm"}));
}

TEST_F(Accounts, APaymentIsATopUpInModeThreeAndTheListFollows)
{
    // Registered before the accounts window's handler although it runs later: this window opens
    // from inside the other, when SpeedButton1 is clicked.
    hook.onModal<ThyxfForm>([&](ThyxfForm* t) {
        EXPECT_EQ(t->CallerMode, members::TopUpCaller::WholesaleAccounts);
        EXPECT_EQ(t->Label7->text(), "1001");
        t->CheckBox1->setChecked(false);
        // -20 + 20 = 0, which is no longer below zero. That is why 1001 drops out of the debt
        // list.
        t->CurrencyEdit1->setValue(yuan("20"));
        t->BitBtn1->click();
    });
    hook.onModal<TpfhyzwForm>([&](TpfhyzwForm* f) {
        f->ComboBox2->setCurrentIndex(1);
        f->BitBtn1->click();
        ASSERT_TRUE(members::ADODS_hyxx()->locate("会员卡号", "1001"));
        f->SpeedButton1->click();
        QCoreApplication::processEvents();
        // Paid off: the debt filter, kept on the reopened list, no longer shows it.
        EXPECT_EQ(listed(members::ADODS_hyxx()), QStringList({"1012"}));

        f->PageControl1->setCurrentIndex(1);
        f->DateEdit1->setText("2024-05-01");
        f->DateEdit2->setText("2024-05-02");
        f->BitBtn2->click();
        // Both end days belong to the range: the sale lies on the first, the return on the last.
        EXPECT_EQ(members::ADOQ_hyxf()->recordCount(), 2);
        f->BitBtn3->click();
        EXPECT_TRUE(TWolaPreview::lastPreview()->document().texts().contains("查询日期：2024-05-01至2024-05-02"));
        // The top-up above was booked today. DateEdit4 already stands on today when the window
        // opens, so setting DateEdit3 to the same day is enough to find it.
        f->DateEdit3->setDate(QDate::currentDate());
        f->BitBtn4->click();
        EXPECT_EQ(listed(members::ADOQ_hycz()), QStringList({"1001"}));
        f->SpeedButton3->click();
        EXPECT_TRUE(TWolaPreview::lastPreview()->document().texts().contains("记录数：1"));
    });
    members::OpenWholesaleMemberAccounts(members::WholesaleAccountsCommand::WholesaleAccounts);
    EXPECT_EQ(moneyOf(shop, "select [卡内金额] from [会员信息] where [会员卡号]='1001'"), yuan("0"));
}

TEST_F(Accounts, ThePickerHandsAUsableMemberToItsOpener)
{
    // A choice reaches the opener in two ways, as the return value and as the memberChosen signal;
    // the spy watches the second.
    QSignalSpy spy(xzhyForm, &TxzhyForm::memberChosen);
    hook.onModal<TxzhyForm>([&](TxzhyForm* p) {
        db::Dataset* list = vekoralDMForm->ADODS_xzhy;
        // 3001 is left out for its state 不可用, and 3002 is missing as well, whose level 铜卡 SetUp
        // does not insert.
        EXPECT_EQ(listed(list), QStringList({"0000", "1001", "1002", "1012", "2001"}));
        EXPECT_EQ(p->DBGrid1->columnWidth(5), 80);
        // The list narrows while the text is entered, with no button pressed. One member is left,
        // and the click below takes that one.
        p->Edit1->setText("张");
        EXPECT_EQ(listed(list), QStringList({"1012"}));
        p->BitBtn1->click();
    });
    const auto chosen = members::OpenMemberPicker(members::MemberPickerCaller::WholesaleSale);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->card, "1012");
    EXPECT_EQ(chosen->name, "张敏");
    // The 0.8 belongs to the level 金'卡 and not to the member's own row, so the picker has to look
    // it up there.
    EXPECT_EQ(chosen->discount, 0.8);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<members::MemberPickerCaller>(), members::MemberPickerCaller::WholesaleSale);
    EXPECT_FALSE(vekoralDMForm->ADODS_xzhy->isOpen());

    // The query dialogs get the name only; 取消 and an empty list hand over nothing.
    hook.onModal<TxzhyForm>([&](TxzhyForm* p) {
        // A search text left from the last use would keep the list at 1012. With the full list the
        // first record, 0000, is current, and the click takes its name.
        EXPECT_TRUE(p->Edit1->text().isEmpty());
        p->BitBtn1->click();
    });
    const auto nameOnly = members::OpenMemberPicker(members::MemberPickerCaller::ReturnFind);
    EXPECT_EQ(nameOnly->name, "无卡客户");
    EXPECT_TRUE(nameOnly->card.isEmpty());
    EXPECT_FALSE(nameOnly->discount);
    hook.onModal<TxzhyForm>([&](TxzhyForm* p) {
        // With no match there is nothing to hand over, so BitBtn1 keeps the window open and only
        // BitBtn2 leaves it.
        p->Edit1->setText("没有这个人");
        p->BitBtn1->click();
        EXPECT_TRUE(p->isVisible());
        p->BitBtn2->click();
    });
    EXPECT_FALSE(members::OpenMemberPicker(members::MemberPickerCaller::CustomerReturn));
    // Two choices gave two signals; the cancelled opening added none.
    EXPECT_EQ(spy.count(), 2);
}
