/*
 * Drives the money and asset dialogs against a test shop and checks what they refuse, what they
 * write and what they hand back. A test first registers a handler for a form type, then calls the
 * finance function that opens the form; the handler runs inside that call, where it types, clicks
 * and closes the form. Refusals are read from the last message box the hook recorded, results from
 * the shop's tables afterwards. The expected sums start from 50 in 现金 and 100 in 工商银行.
 */
#include "finance/ckform.h"
#include "finance/dialogs.h"
#include "finance/jkform.h"
#include "finance/qcjzform.h"
#include "finance/xjyhszform.h"
#include "finance/yhzzform.h"
#include "finance/zcjsform.h"
#include "finance/zcqcform.h"
#include "finance/zczjform.h"
#include "postingshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FinanceDialogs : ::testing::Test {
    PostingShop shop{true};

    // The last box shown: its text and whether it was a warning.
    QString told()
    {
        // Before the first box there is no last element to read, so the answer is an empty text,
        // which matches none of the expected messages.
        if (shop.hook.messages.empty()) return {};
        const ui::MessageCall& m = shop.hook.messages.back();
        return m.text + (m.icon == ui::Icon::Warning ? "|warning" : m.icon == ui::Icon::Error ? "|error" : "|other");
    }
    // The database formats the sum to two decimals, so tests compare exact text such as "-30.00"
    // and not a floating-point number.
    QString balance(const char* account)
    {
        return shop.value("select printf('%.2f',[累计余额]) from [帐户信息] where [现金及银行]=:n", {{"n", account}})
            .toString();
    }
};

} // namespace

TEST_F(FinanceDialogs, PayOutRefusesUntilAmountAndHandlerThenPosts)
{
    shop.hook.onModal<TckForm>([&](TckForm* f) {
        EXPECT_EQ(f->windowTitle(), "出款");
        EXPECT_EQ(f->ComboBox1->currentText(), "工商银行");
        EXPECT_EQ(f->ComboBox1->count(), 2);
        // No handler is chosen in advance. That is why the second click, with the amount already
        // valid, still runs into the refusal about the 经办人.
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        f->BitBtn1->click();
        EXPECT_EQ(told(), "金额不能为零！|error");
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
        f->CurrencyEdit1->setValue(yuan("130"));
        f->BitBtn1->click();
        EXPECT_EQ(told(), "请选择经办人！|warning");
        EXPECT_TRUE(f->isVisible());
        f->ComboBox2->setCurrentText("李四");
        f->Edit1->setText(" 借款 ");
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(finance::OpenPayOut("工商银行"));
    // Paying out may overdraw the account: 100 - 130 = -30. A transfer, in contrast, stops at the
    // balance.
    EXPECT_EQ(balance("工商银行"), "-30.00");
    EXPECT_EQ(shop.newLines().size(), 1);
    // section skips the first two fields of the line. What remains shows that the amount typed as
    // 130 is stored as -130.00 and that the blanks around 借款 are trimmed.
    EXPECT_EQ(shop.newLines().value(0).section('|', 2), "工商银行|现金银行付款|-130.00|李四||借款");
}

TEST_F(FinanceDialogs, PayInTakesANegativeAmountAndCancelWritesNothing)
{
    // The handlers are used in order, the first for the first opening and the second for the next,
    // so the second can check what the first left behind.
    shop.onEach<TjkForm>({[&](TjkForm* f) {
                              EXPECT_EQ(f->ComboBox1->currentText(), "现金");
                              f->CurrencyEdit1->setFocus();
                              // Real key presses, because setValue would not show that the edit
                              // lets a minus sign be typed.
                              QTest::keyClicks(f->CurrencyEdit1, "-5");
                              EXPECT_EQ(f->CurrencyEdit1->value(), yuan("-5"));
                              f->ComboBox2->setCurrentText("张三");
                              f->BitBtn1->click();
                          },
                          [&](TjkForm* f) {
                              // Filled afresh: nothing of the last entry stays.
                              EXPECT_EQ(f->CurrencyEdit1->value(), Money());
                              EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
                              f->CurrencyEdit1->setValue(yuan("9"));
                              f->BitBtn2->click();
                          }});
    EXPECT_TRUE(finance::OpenPayIn("现金"));
    EXPECT_FALSE(finance::OpenPayIn("现金"));
    // 50 - 5 = 45; had the cancelled 9 been written, this would be 54.
    EXPECT_EQ(balance("现金"), "45.00");
    EXPECT_EQ(shop.unbalanced(), QStringList());
}

TEST_F(FinanceDialogs, TransferGoesToTheFirstAccountAndAtMostTheBalance)
{
    shop.hook.onModal<TyhzzForm>([&](TyhzzForm* f) {
        EXPECT_EQ(f->ComboBox1->currentText(), "工商银行");
        EXPECT_EQ(f->ComboBox2->currentText(), "现金");
        // The handler is chosen before any amount is tried, so the refusals below can come from
        // the amount alone.
        f->ComboBox3->setCurrentText("张三");
        // One hundredth above the balance of 100, the smallest amount that must fail.
        f->CurrencyEdit1->setValue(yuan("100.01"));
        f->BitBtn1->click();
        EXPECT_EQ(told(), "转出的金额不能大于出款帐户中的余额！|warning");
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
        // -1 is below the balance and would pass the upper limit, so it needs a check of its own.
        f->CurrencyEdit1->setValue(yuan("-1"));
        f->BitBtn1->click();
        EXPECT_EQ(told(), "转帐金额不能小于零！|error");
        EXPECT_EQ(shop.newLines(), QStringList());
        // Exactly the balance is allowed. It leaves 100 - 100 = 0 in the bank and 50 + 100 = 150
        // in cash.
        f->CurrencyEdit1->setValue(yuan("100"));
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(finance::OpenTransfer("工商银行"));
    EXPECT_EQ(balance("工商银行"), "0.00");
    EXPECT_EQ(balance("现金"), "150.00");
}

TEST_F(FinanceDialogs, OpeningBalanceListAddsChangesAndDeletesAccounts)
{
    // This payment gives 工商银行 a posting, on which both "已有业务发生" refusals below depend, and lifts
    // its balance to 101.
    ASSERT_EQ(finance::PayIn({Today, "工商银行", yuan("1"), "张三", ""}), std::nullopt);
    shop.hook.onModal<TqcjzForm>([&](TqcjzForm* f) {
        EXPECT_EQ(f->SpeedButton1->text(), "增加银行");
        EXPECT_EQ(f->SpeedButton2->text(), "修改");
        EXPECT_EQ(f->SpeedButton3->text(), "删除");
        EXPECT_EQ(f->SpeedButton7->text(), "退出");
        // These three pointers stay null in this form, so code that walks the buttons has to test
        // them first.
        EXPECT_EQ(f->SpeedButton4, nullptr);
        EXPECT_EQ(f->SpeedButton5, nullptr);
        EXPECT_EQ(f->SpeedButton6, nullptr);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        // The balance under its title 期初金额, written as money.
        EXPECT_EQ(column(f->list(), "期初金额"), QStringList({"50", "101"}));
        // Model columns are counted with the hidden column 0 included. The grid shows two decimals
        // where the dataset's own text above is plain 101.
        EXPECT_EQ(f->DBGrid1->model()->index(1, 2).data().toString(), "101.00");

        // 增加银行: a name taken without regard to case is refused in the editor.
        shop.hook.onModal<TxjyhszForm>([&](TxjyhszForm* e) {
            EXPECT_TRUE(e->AddMode);
            EXPECT_FALSE(e->Edit1->isReadOnly());
            e->Edit1->setText("工商银行");
            e->BitBtn1->click();
            EXPECT_EQ(told(), "银行名称不能重复！|error");
            e->Edit1->setText("建设银行");
            e->BitBtn1->click();
            EXPECT_FALSE(e->isVisible());
        });
        // The editor opens on top of the list, and its handler has finished by the time click
        // returns.
        f->SpeedButton1->click();
        announce({"帐户信息"});
        EXPECT_EQ(f->list()->recordCount(), 3);

        // 修改 of an account money has moved on is refused before the editor opens.
        ASSERT_TRUE(f->list()->locate("现金及银行", "工商银行"));
        // The count of forms shown so far; if it is unchanged after the click, the refusal came
        // before an editor was opened.
        const int shown = shop.hook.modalsShown.size();
        f->SpeedButton2->click();
        EXPECT_EQ(told(), "该银行帐户已有业务发生，不能修改！|warning");
        EXPECT_EQ(shop.hook.modalsShown.size(), shown);

        // 修改 of "现金": the name stays, the amount comes in and goes out.
        ASSERT_TRUE(f->list()->locate("现金及银行", "现金"));
        shop.hook.onModal<TxjyhszForm>([&](TxjyhszForm* e) {
            EXPECT_FALSE(e->AddMode);
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->CurrencyEdit1->value(), yuan("50"));
            e->CurrencyEdit1->setValue(yuan("60"));
            e->BitBtn1->click();
        });
        // The grid's double click leads to the same editor in change mode, so it is called here in
        // place of the 修改 button.
        f->DBGrid1DblClick();
        announce({"帐户信息"});

        // 删除: "现金" never, a used account not, a new one after OK.
        ASSERT_TRUE(f->list()->locate("现金及银行", "现金"));
        // 现金 was changed a moment ago without complaint, so it is its name that blocks the
        // deletion, not its postings.
        f->SpeedButton3->click();
        EXPECT_EQ(told(), "“现金”不能被删除！|warning");
        ASSERT_TRUE(f->list()->locate("现金及银行", "工商银行"));
        f->SpeedButton3->click();
        EXPECT_EQ(told(), "该银行帐户已有业务发生，不能删除！|warning");
        ASSERT_TRUE(f->list()->locate("现金及银行", "建设银行"));
        // The queued answer serves the next question only. The first click is cancelled and leaves
        // three accounts; the second finds no queued answer, counts as OK and leaves two.
        shop.hook.answers.push_back(ui::Answer::Cancel);
        f->SpeedButton3->click();
        EXPECT_EQ(shop.hook.lastText(), "是否要删除该银行帐户？");
        EXPECT_EQ(shop.count("帐户信息"), 3);
        f->SpeedButton3->click();
        announce({"帐户信息"});
        EXPECT_EQ(column(f->list(), "现金及银行"), QStringList({"现金", "工商银行"}));
        f->SpeedButton7->click();
    });
    finance::OpenOpeningBalances();
    // The list's dataset is still reachable once the form has gone, and must have been closed with
    // it.
    EXPECT_FALSE(finance::ADODS_xjyhqc()->isOpen());
    EXPECT_EQ(shop.balances(), QStringList({"现金|60.00", "工商银行|101.00"}));
    EXPECT_EQ(shop.count("现金银行明细"), 3);
    EXPECT_EQ(shop.unbalanced(), QStringList());
}

TEST_F(FinanceDialogs, AssetDialogsRefuseAndWriteTheirRows)
{
    shop.hook.onModal<TzcqcForm>([&](TzcqcForm* f) {
        EXPECT_TRUE(f->AddMode);
        f->BitBtn1->click();
        EXPECT_EQ(told(), "金额不能为零！|error");
        f->CurrencyEdit1->setValue(yuan("1000"));
        f->Edit1->setText("店面");
        f->BitBtn1->click();
    });
    EXPECT_TRUE(finance::OpenAssetOpening());
    // With an opening row in the table the same call opens the form for change, filled from that
    // row, and cancelling returns false.
    shop.hook.onModal<TzcqcForm>([&](TzcqcForm* f) {
        EXPECT_FALSE(f->AddMode);
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("1000"));
        EXPECT_EQ(f->Edit1->text(), "店面");
        f->BitBtn2->click();
    });
    EXPECT_FALSE(finance::OpenAssetOpening());

    shop.hook.onModal<TzczjForm>([&](TzczjForm* f) {
        EXPECT_EQ(f->windowTitle(), "资产增加");
        f->CurrencyEdit1->setValue(yuan("30"));
        f->BitBtn1->click();
        EXPECT_EQ(told(), "请选择经办人！|warning");
        f->ComboBox1->setCurrentText("张三");
        f->BitBtn1->click();
    });
    EXPECT_TRUE(finance::OpenAssetIncrease());
    shop.hook.onModal<TzcjsForm>([&](TzcjsForm* f) {
        // An amount typed as positive is stored as -2000. It is accepted although the assets stand
        // at 1000 + 30 = 1030, so this dialog sets no ceiling.
        f->CurrencyEdit1->setValue(yuan("2000"));
        f->ComboBox1->setCurrentText("李四");
        f->BitBtn1->click();
    });
    EXPECT_TRUE(finance::OpenAssetDecrease());
    EXPECT_EQ(shop.rows("select [类型],printf('%.2f',[金额]),[经办人] from [固定资产] order by rowid"),
              QStringList({"期初资产|1000.00|", "资产增加|30.00|张三", "资产减少|-2000.00|李四"}));

    const int shown = shop.hook.modalsShown.size();
    // Once an increase or decrease exists the opening entry is locked: the call warns and returns
    // false without showing the form.
    EXPECT_FALSE(finance::OpenAssetOpening());
    EXPECT_EQ(told(), "固定资产已经存在资产增加或减少，不能再建期初帐！|warning");
    EXPECT_EQ(shop.hook.modalsShown.size(), shown);
}
