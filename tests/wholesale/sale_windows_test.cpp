/*
 * Drives the wholesale sale window TspxsForm as a user would, from the command N16 to closing it,
 * and checks what its boxes, messages and tables then hold. Handlers for the window and for the
 * dialogs it opens are registered first; runCommand then shows the window, and the checks run
 * inside the handler while it is open. The lines being entered live in a dataset shared through
 * vekoralDMForm, which the tests read directly. They cover opening, picking a member and goods,
 * changing, deleting and importing lines, saving with a payment difference, refusals, leaving and
 * the keyboard. Changing the lines resets the amount paid to the amount due, so tests enter a
 * payment after the lines.
 */
#include "app/bcxwform.h"
#include "app/ceclform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "basedata/sjdrform.h"
#include "documentwindow.h"
#include "members/xzhyform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "wholesale/spxsform.h"
#include "wholesaleshop.h"
#include "workbooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Till sales use the same prefix and counter, so a number built here can also stand for one.
QString saleNumber(const QDate& day, int counter) { return documentNumber("XS", day, counter); }

// The dataset belongs to the data module, not to the window, so it can still be looked at after
// the window has closed.
db::Dataset* saleLines() { return vekoralDMForm->ADODS_tmpxsd; }

QStringList lineColumn(const QString& name) { return column(saleLines(), name); }

// The member picker chooses the card.
void pickMember(WholesaleShop& s, const QString& card)
{
    // This only queues the answer. It must be called before the click that opens the picker, and
    // it serves one opening.
    s.onEach<TxzhyForm>({[card](TxzhyForm* p) {
        EXPECT_EQ(p->CallerMode, members::MemberPickerCaller::WholesaleSale);
        p->Edit1->setText(card);
        p->BitBtn1->click();
    }});
}

// Two goods, a member 1001 of 银卡 (0.9) holding 50 on the card.
struct SaleWindow : ::testing::Test {
    // It is rebuilt for each test, so numbers, messages and queued answers do not carry over.
    WholesaleShop s;

    SaleWindow()
    {
        s.goods("2001", 30, 7);
        s.goods("2002", 20, 1);
        s.level("银卡", 0.9);
        s.member({"1001", "银卡", 50});
    }

    // A sale to 1001 by 张三 with two lines, 54 + 20 = 74 due.
    void ready(TspxsForm* f)
    {
        // The member is set first, as in real use. The rates are given by the lines themselves, so
        // 2001 has 0.9 and 2002 stays at 1 although the member's discount is 0.9.
        f->setMember({"1001", "会员1001", 0.9});
        f->ComboBox2->setCurrentIndex(0);
        enter(f, {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")});
    }
};

} // namespace

// Three attempts to open: one without the right, one with leftovers from earlier work in the
// tables, and one after the window was left on another customer.
TEST_F(SaleWindow, OpensOnlyWithTheRightOnTheWalkInCustomerAndAnEmptyBuffer)
{
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    int shown = 0;
    // The counter proves that the refused command never showed the window; a failed check inside
    // an unused handler would go unnoticed.
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        ++shown;
        f->close();
    });
    EXPECT_FALSE(app::runCommand("N16"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行批发销售操作！");
    EXPECT_EQ(shown, 0);

    setOperator("超级用户");
    // The new warehouse must be listed after 主仓库, which stays the one selected.
    s.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
    // A line left in the temporary table by an earlier session must be gone when the window opens.
    s.exec("insert into [临时销售单] ([序号],[商品名称]) values (1,'上次留下的')");
    // A till sale of today (and of tomorrow, should the window open after midnight): the two share one counter.
    for (const QDate& day : {QDate::currentDate(), QDate::currentDate().addDays(1)})
        s.exec("insert into [销售单号] values (:d,:n)", {{"d", day}, {"n", saleNumber(day, 4)}});
    // The refusal is dropped from the record, since the end of the test expects no message from
    // the permitted openings.
    s.hook.messages.clear();
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        EXPECT_EQ(f->windowTitle(), "商品销售");
        EXPECT_EQ(f->Label1->text(), "商品销售");
        EXPECT_EQ(f->Edit1->text(), "无卡客户");
        EXPECT_TRUE(f->Edit1->isReadOnly());
        EXPECT_EQ(f->MemberCardNo, "0000");
        EXPECT_EQ(f->MemberDiscount, 1.0);
        EXPECT_EQ(items(f->ComboBox1), (QStringList{"主仓库", "二号仓"}));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(items(f->ComboBox2), (QStringList{"张三", "李四"}));
        // No handler is chosen in advance, so the user has to pick one before a sale can be saved.
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->CurrencyEdit2->value(), Money());
        EXPECT_TRUE(f->CurrencyEdit1->isReadOnly());
        // The window shows the number after the day's last: 4 is taken, so it proposes 5. Showing
        // it does not use it up.
        EXPECT_EQ(f->Label2->text(), "单号：" + saleNumber(f->DateEdit1->date(), 5));
        EXPECT_EQ(saleLines()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 120);
        EXPECT_EQ(f->DBGrid1->columnWidth(8), 70);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(9));
        EXPECT_TRUE(f->BitBtn2->isEnabled());
        // Changing the date looks up the counter of that day, and a day without sales starts at
        // 0001.
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        EXPECT_EQ(f->Label2->text(), "单号：XS2402290001");
        // Left on another customer: the next opening starts on the walk-in customer again.
        f->setMember({"1001", "会员1001", 0.9});
        f->BitBtn4->click();   // nothing entered: closes at once
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(app::runCommand("N16"));
    // Leaving the window closes the dataset, so the next opening starts with a fresh one.
    EXPECT_FALSE(saleLines()->isOpen());
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        EXPECT_EQ(f->Edit1->text(), "无卡客户");
        EXPECT_EQ(f->MemberCardNo, "0000");
        EXPECT_EQ(f->MemberDiscount, 1.0);
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N16"));
    EXPECT_TRUE(s.hook.messages.empty());
}

// The member's discount is a proposal for lines added from then on. Lines already entered keep
// their rates, while the amounts due and paid are recomputed after each adding, changing or
// deleting.
TEST_F(SaleWindow, TheMembersDiscountGoesToNewLinesAndTheAmountsFollowEveryChange)
{
    // A goods with no stock can still be sold; the picker must take it like the other two.
    s.goods("2003", 5, 0);
    // The picker's answer is queued here and used by the first click on SpeedButton1 below.
    pickMember(s, "1001");
    // The goods picker gets the warehouse and the discount from the sale window and stays open for
    // several goods, until it is closed with BitBtn4.
    s.onEach<TspxszjspForm>({[](TspxszjspForm* p) {
        EXPECT_EQ(p->CallerMode, TspxszjspForm::Caller::Wholesale);
        EXPECT_EQ(p->WarehouseName, "主仓库");
        EXPECT_EQ(p->DefaultDiscount, 0.9);
        for (const char* goods : {"2001", "2002", "2003"}) {
            p->Edit1->setText(QString::fromLatin1(goods));
            p->BitBtn1->click();
        }
        p->BitBtn4->click();
    }});
    // The picker's line dialog proposes the member's discount; quantity 2 for the first goods.
    s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
                                 // The four handlers are used in turn: three for the goods being
                                 // added and the last for the change made later.
                                 EXPECT_EQ(d->Edit2->text(), "0.90");
                                 d->Edit1->setText("2");
                                 d->BitBtn1->click();
                             },
                             [](TspxsxgspForm* d) { d->BitBtn1->click(); },
                             [](TspxsxgspForm* d) { d->BitBtn1->click(); },
                             // 修改 of the second line: the short layout on the line, the goods' whole stock.
                             [](TspxsxgspForm* d) {
                                 EXPECT_EQ(d->CallerMode, TspxsxgspForm::Caller::WholesaleLine);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->height(), 252);
                                 EXPECT_EQ(d->Label11->text(), "2002");
                                 // The stock shown is the goods' total of 1, and a quantity of 3
                                 // is nevertheless accepted.
                                 EXPECT_EQ(d->Label17->text(), "1");
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 EXPECT_EQ(d->Edit2->text(), "0.90");
                                 EXPECT_EQ(d->CurrencyEdit1->value(), yuan("20"));
                                 d->Edit1->setText("3");
                                 d->Edit2->setText("1");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        f->SpeedButton1->click();
        EXPECT_EQ(f->Edit1->text(), "会员1001");
        EXPECT_EQ(f->MemberCardNo, "1001");
        EXPECT_EQ(f->MemberDiscount, 0.9);

        f->BitBtn1->click();
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(lineColumn("折扣率"), (QStringList{"0.9", "0.9", "0.9"}));
        // 2 × 30 × 0.9 = 54, 20 × 0.9 = 18 and 5 × 0.9 = 4.5, which makes 76.5 due. The amount
        // paid starts out equal to it.
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"54", "18", "4.5"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("76.5"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("76.5"));

        f->CurrencyEdit2->setValue(yuan("70"));   // typed before the lines change: overwritten
        // Rows count from 0, so this selects the second line, goods 2002.
        saleLines()->moveTo(1);
        f->SpeedButton8->click();
        // The changed line is now 3 × 20 × 1 = 60, and 54 + 60 + 4.5 = 118.5.
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"54", "60", "4.5"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("118.5"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("118.5"));

        // Picking another member changes no line.
        s.member({"1002"});
        // The handler queued earlier is used up, so the second choice needs its own.
        pickMember(s, "1002");
        f->SpeedButton1->click();
        EXPECT_EQ(f->MemberDiscount, 1.0);
        EXPECT_EQ(lineColumn("折扣率"), (QStringList{"0.9", "1", "0.9"}));

        f->CurrencyEdit2->setValue(yuan("1"));
        // One Cancel is queued for the first deletion. Later questions get the default answer,
        // which lets the deletion go ahead.
        s.hook.answers = {ui::Answer::Cancel};
        saleLines()->moveTo(1);
        f->SpeedButton9->click();
        EXPECT_EQ(saleLines()->recordCount(), 3);
        // The row is selected again so that the deletion is sure to hit the second line.
        saleLines()->moveTo(1);
        f->SpeedButton9->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        // The remaining lines are numbered afresh without a gap, so 2003 moves from 3 to 2. The
        // amount falls to 54 + 4.5 = 58.5, and the 1 typed as paid is overwritten.
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"2001", "2003"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("58.5"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("58.5"));
        // Rebuilding the lines must not bring the hidden column back into view.
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(9));

        // 修改 of a goods deleted since: nothing, not a word.
        s.exec("delete from [商品信息] where [商品编号]='2001'");
        saleLines()->moveTo(0);
        // The count is taken here so that silent clicks can be told from those that ask something.
        const size_t said = s.hook.messages.size();
        f->SpeedButton8->click();
        f->SpeedButton9->click();
        f->SpeedButton9->click();
        EXPECT_EQ(saleLines()->recordCount(), 0);
        f->SpeedButton9->click();   // nothing left: nothing asked
        f->SpeedButton8->click();
        // The two messages are the questions of the two deletions. Changing a line whose goods is
        // gone, and both clicks on the empty list, add none.
        EXPECT_EQ(s.hook.messages.size(), said + 2);
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        f->close();
    });
    app::runCommand("N16");
    // Three dialogs for adding and one for changing; the later attempts to change a line opened
    // none.
    EXPECT_EQ(s.hook.modalsShown.count("TspxsxgspForm"), 4);
}

// Of the 74 due, 30 is paid in cash, and the dialog's first choice puts the other 44 on the card.
// After saving, the customer, warehouse and handler stay for the next sale, while the document's
// own entries are cleared.
TEST_F(SaleWindow, SavingAPartOnTheCardPostsItAndTheWindowStartsTheNextSaleForTheSameCustomer)
{
    // The dialog comes up because less is paid than is due. 74 − 30 = 44 is offered as a card
    // payment or as a discount, with four decimals, and the card is preselected.
    s.onEach<TceclForm>({[](TceclForm* c) {
        EXPECT_EQ(c->Label1->text(), "商品销售的实收金额小于应收金额，");
        EXPECT_EQ(c->RadioButton1->text(), "该单据储值卡付款44.0000元");
        EXPECT_EQ(c->RadioButton2->text(), "该单据对会员优惠44.0000元");
        EXPECT_TRUE(c->RadioButton1->isChecked());
        c->BitBtn1->click();
    }});
    QDate day;   // the sale's date, on which its number is drawn
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        ready(f);
        f->ComboBox2->setCurrentIndex(1);
        // The blanks around the original number must not be stored; 客户单9 is expected in the table.
        f->Edit2->setText(" 客户单9 ");
        f->Edit3->setText("五月");
        // Entered after the lines, as adding them would set this box back to 74.
        f->CurrencyEdit2->setValue(yuan("30"));
        // The date is noted before the save, which sets the box to the current day; around
        // midnight the two could differ.
        day = f->DateEdit1->date();
        f->BitBtn3->click();

        EXPECT_EQ(f->Edit1->text(), "会员1001");
        EXPECT_EQ(f->MemberCardNo, "1001");
        EXPECT_EQ(f->MemberDiscount, 0.9);
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentText(), "李四");
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->CurrencyEdit2->value(), Money());
        // The saved sale took number 1 of the day, so the window now proposes 2.
        EXPECT_EQ(f->Label2->text(), "单号：" + saleNumber(day, 2));
        EXPECT_EQ(saleLines()->recordCount(), 0);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(9));
        f->close();
    });
    app::runCommand("N16");
    // The question comes before the posting and the success message after it; the payment dialog
    // is not among these texts.
    EXPECT_EQ(s.hook.texts(), (QStringList{SaveConfirmation, "数据保存成功！"}));
    EXPECT_EQ(s.hook.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(s.hook.messages[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(s.hook.messages[1].icon, ui::Icon::Warning);
    EXPECT_EQ(s.rows("select [单据号],[会员编号],[客户名称],[应付金额],[实付金额],[优惠金额],[经办人],[原始单号],[备注] "
                     "from [单据汇总]"),
              QStringList{saleNumber(day, 1) + "|1001|会员1001|74|30|0|李四|客户单9|五月"});
    EXPECT_EQ(s.rows("select [金额],[结帐方式] from [会员结帐] order by rowid"), (QStringList{"30|现金", "44|储值卡"}));
    // 50 − 44 = 6 is left on the card. The spend rises by the full 74, not just by the cash, and
    // the points go from 100 to 174.
    EXPECT_EQ(s.card("1001"), "6|1074|6|174|银卡");
}

// Each case starts from a sale that could be saved and spoils one thing. The save must stop with
// the expected message, leave the window and its lines as they were and write to no table.
TEST(SaleWindowSave, ItsOwnRefusalsStopTheSaveWritingNothingAndKeepTheLines)
{
    struct Case {
        const char* what;
        std::function<void(TspxsForm*, WholesaleShop&)> change;
        QString message;      // empty: stops without a message of its own
        ui::Icon icon;
        const char* focus;    // the box given the focus again, or nullptr
    };
    // The payment-difference dialog answered with its first or second way, or cancelled.
    const auto difference = [](WholesaleShop& s, int way) {
        s.onEach<TceclForm>({[way](TceclForm* c) {
            // Way 1 keeps the dialog's own preselection, 2 chooses the discount first, and 0
            // cancels with BitBtn2.
            if (way == 2) c->RadioButton2->setChecked(true);
            (way ? c->BitBtn1 : c->BitBtn2)->click();
        }});
    };
    const Case cases[] = {
        {"no lines", [](TspxsForm* f, WholesaleShop&) { f->lines().clear(); f->linesChanged(); },
         "单据中没有业务发生不能保存！", ui::Icon::Error, nullptr},
        // Else the 20 above the 74 due would be booked on the card, or as a discount.
        {"a negative amount taken",
         [&](TspxsForm* f, WholesaleShop& s) {
             f->CurrencyEdit2->setValue(yuan("-20"));
             difference(s, 1);
         },
         "实收金额不能为负数，请重新输入！", ui::Icon::Error, "CurrencyEdit2"},
        {"a card deleted since it was picked",
         [](TspxsForm*, WholesaleShop& s) { s.exec("delete from [会员信息] where [会员卡号]='1001'"); },
         "会员名称不正确，请重新输入！", ui::Icon::Error, "Edit1"},
        {"a card payment on the walk-in card",
         [&](TspxsForm* f, WholesaleShop& s) {
             // The lines stay as they are when the customer changes, so 74 is still due and the 4
             // left after 70 in cash would have to come from the shared card.
             f->setMember({"0000", "无卡客户", 1.0});
             f->CurrencyEdit2->setValue(yuan("70"));
             difference(s, 1);
         },
         "0000会员是公共帐号，不能储值卡付款！", ui::Icon::Warning, nullptr},
        {"more on the card than it holds",
         [&](TspxsForm* f, WholesaleShop& s) {
             // 74 − 23.99 = 50.01, one hundredth more than the 50 on the card.
             f->CurrencyEdit2->setValue(yuan("23.99"));
             difference(s, 1);
         },
         "储值卡余额不足，不能完成付款！", ui::Icon::Warning, nullptr},
        {"the confirmation cancelled after the difference",
         [&](TspxsForm* f, WholesaleShop& s) {
             // The 4 left over is given as a discount, so no check of the card stands in the way
             // and the save reaches its final question, where it is cancelled.
             f->CurrencyEdit2->setValue(yuan("70"));
             difference(s, 2);
             s.hook.answers = {ui::Answer::Cancel};
         },
         SaveConfirmation, ui::Icon::Question, nullptr},
    };
    for (const Case& c : cases) {
        // A new shop for each case, because some delete the member or queue answers that must not
        // reach the next one.
        WholesaleShop s;
        s.goods("2001", 30, 7);
        s.goods("2002", 20, 1);
        s.member({"1001", "无卡客户", 50});
        s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
            f->setMember({"1001", "会员1001", 1.0});
            f->ComboBox2->setCurrentIndex(0);
            enter(f, {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")});
            // The change comes after the sale is complete, so that it alone can be the reason for
            // the refusal.
            c.change(f, s);
            // Counted after the change: 0 where the case removes the lines, otherwise 2.
            const int lines = saleLines()->recordCount();
            f->BitBtn3->click();
            expectRefusal(s.hook, c.message, c.icon, c.focus, f, c.what);
            EXPECT_EQ(saleLines()->recordCount(), lines) << c.what;
            EXPECT_TRUE(f->isVisible()) << c.what;
            f->close();
        });
        app::runCommand("N16");
        // The number table is checked too: a refused save must not use up a number of the day.
        for (const char* t : {"销售单号", "单据明细", "单据汇总", "销售单据", "会员结帐", "现金银行明细"})
            EXPECT_EQ(s.count(t), 0) << c.what << " " << t;
    }
}

// Answering 是 on leaving starts a normal save with the same checks. If it is refused the window
// has to stay open, or the lines would be lost.
TEST(SaleWindowExit, SavingOnExitAMemberWhoseCardIsGoneIsRefusedAndStays)
{
    WholesaleShop s;
    s.goods("2001", 30, 7);
    s.goods("2002", 20, 1);
    s.member({"1001"});
    s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
        EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
        d->BitBtn1->click();   // 是
    }});
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        f->setMember({"1001", "会员1001", 1.0});
        f->ComboBox2->setCurrentIndex(0);
        enter(f, {saleLine("2001", 2, "30"), saleLine("2002", 1, "20")});
        // The card goes after the member was set, so the window still holds a number that no
        // longer exists.
        s.exec("delete from [会员信息] where [会员卡号]='1001'");
        f->BitBtn4->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(saleLines()->recordCount(), 2);
        f->close();
    });
    app::runCommand("N16");
    EXPECT_EQ(s.count("单据汇总"), 0);
    EXPECT_EQ(s.count("单据明细"), 0);
    // The refusal is the only message: the save stopped before its confirmation, and no success
    // was reported.
    EXPECT_EQ(s.hook.texts(), QStringList{"会员名称不正确，请重新输入！"});
}

// Importing adds to what is already entered: the numbering continues, and the total covers old and
// new lines alike.
TEST_F(SaleWindow, ImportedLinesFollowTheEnteredOnesAndTheAmountsFollowThem)
{
    const QString file = s.shop.folder() + "/lines.xls";
    // The first row is a heading and is not imported. The second holds 2 pieces at 20 and 0.9,
    // hence 36.
    writeWorkbook(file, {{"sheet1", {{"编号"}, {"2002", "奶瓶", "个", "", "", 20, 0.9, 2, 36}}}});
    s.hook.onModal<TsjdrForm>([&](TsjdrForm* d) {
        EXPECT_EQ(d->windowTitle(), "销售单导入");
        EXPECT_EQ(d->ImportKind, basedata::ImportKind::Sale);
        EXPECT_EQ(d->NextLineNo, 2);
        EXPECT_EQ(d->ImportTotal, yuan("60"));
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        d->Edit1->setText(file);
        d->BitBtn1->click();
    });
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        enter(f, {saleLine("2001", 2, "30")});
        // A typed payment of 1 must give way once the import changes the lines.
        f->CurrencyEdit2->setValue(yuan("1"));
        f->BitBtn2->click();
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"2001", "2002"}));
        EXPECT_EQ(lineColumn("折扣率"), (QStringList{"1", "0.9"}));
        // 60 + 36 = 96, taken over as the amount paid as well.
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("96"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("96"));
        f->lines().clear();
        f->close();
    });
    app::runCommand("N16");
}

// Return changes the selected line and Delete removes it, just as the buttons do. Escape asks
// about the unsaved lines, and the answer decides whether the window closes.
TEST_F(SaleWindow, TheKeyboardWorksTheLinesAndEscAsksAsExitDoes)
{
    // Cancelling this dialog leaves the line alone; what matters is that Return opened it on goods
    // 2002.
    s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
        EXPECT_EQ(d->Label11->text(), "2002");
        d->BitBtn2->click();
    }});
    // Two answers for two presses of Escape: BitBtn3 first, which stays, then BitBtn2, which
    // leaves.
    s.onEach<TbcxwForm>({[](TbcxwForm* d) { d->BitBtn3->click(); }, [](TbcxwForm* d) { d->BitBtn2->click(); }});
    s.hook.onModal<TspxsForm>([&](TspxsForm* f) {
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        enter(f, {saleLine("2001", 2, "30"), saleLine("2002", 1, "20")});
        saleLines()->moveTo(1);
        // The keys belong to the grid, so it gets the focus that the warehouse box has on opening.
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(s.hook.modalsShown.count("TspxsxgspForm"), 1);
        QTest::keyClick(f->DBGrid1, Qt::Key_Delete);
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(lineColumn("商品编号"), QStringList{"2001"});
        QTest::keyClick(f, Qt::Key_Escape);   // 取消: stays
        EXPECT_TRUE(f->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);   // 否: leaves without saving
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N16");
    // Leaving with 否 discards the remaining line without posting a sale.
    EXPECT_EQ(s.count("单据汇总"), 0);
}
