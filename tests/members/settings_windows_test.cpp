/*
 * Drives the card settings window and its editors the way an operator would, with clicks, typed
 * text and Enter. The fixture's hook takes the place of message boxes and modal dialogs: a handler
 * registered with onModal runs on the dialog once it opens, so it has to be set before the command
 * or click that opens it. Editors opened from the settings window get their handlers inside the
 * outer one. What was saved is mostly checked by SQL after the command returns.
 */
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "members/czkdjform.h"
#include "members/datasets.h"
#include "members/goodsfactsgroup.h"
#include "members/goodspointsform.h"
#include "members/hykszform.h"
#include "members/yhfsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Reports a hidden column as 0, so one list checks both the widths and which columns are shown.
QList<int> widths(ui::DBGrid* grid)
{
    QList<int> out;
    const int n = grid->model()->columnCount();
    for (int i = 0; i < n; ++i) out << (grid->isColumnHidden(i) ? 0 : grid->columnWidth(i));
    return out;
}

} // namespace

TEST_F(MemberWindows, CardSettingsNeedTheirRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N41"));
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行会员卡设置！"}));
    members::OpenCardSettings();   // the hub's and the till's copies check it too
    // One message for each of the two ways in, and neither got as far as showing the window.
    EXPECT_EQ(hook.messages.size(), 2u);
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

TEST_F(MemberWindows, CardSettingsShowTheStoredSettingsAndKeepLevels)
{
    // Written before the window opens, with values the checks below can recognise in its boxes.
    shop.conn().exec("update [提醒项目] set [生日提醒天数]=5,[余额提醒]=1,[余额提醒金额]=20.5");
    hook.onModal<ThykszForm>([&](ThykszForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("1"));
        EXPECT_EQ(f->ComboBox1->currentText(), "消费时积分");
        EXPECT_EQ(f->Edit5->text(), "5");
        EXPECT_TRUE(f->CheckBox4->isChecked());
        EXPECT_EQ(f->CurrencyEdit3->value(), yuan("20.5"));
        // The range starts on the first of the current month: on the 17th, 1 - 17 goes back 16
        // days.
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate().addDays(1 - QDate::currentDate().day()));
        EXPECT_EQ(f->DateEdit2->date(), QDate::currentDate());
        EXPECT_EQ(widths(f->DBGrid1), QList<int>({0, 143, 144, 120, 120, 120}));
        EXPECT_EQ(widths(f->DBGrid2), QList<int>({0, 210, 230, 210}));

        // The default level can be neither changed nor deleted.
        f->BitBtn2->click();
        f->BitBtn3->click();
        EXPECT_EQ(hook.texts(), QStringList({"该级别是系统默认方式，不能修改！", "该级别是系统默认方式，不能删除！"}));
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);

        // A level added from the keyboard: a band upside down is refused and the editor stays.
        hook.onModal<TczkdjForm>([&](TczkdjForm* e) {
            EXPECT_EQ(e->focusWidget(), e->Edit1);
            QTest::keyClicks(e->Edit1, "02");
            QTest::keyClick(e->Edit1, Qt::Key_Return);
            e->Edit2->setText("银卡");
            QTest::keyClick(e->Edit2, Qt::Key_Return);
            QTest::keyClicks(e->Edit3, "0.9a");   // the letter is dropped
            QTest::keyClick(e->Edit3, Qt::Key_Return);
            // A lower bound of 200 against an upper of 100. The refusal comes with Enter in the
            // last box, which keeps the focus so that it can be corrected.
            QTest::keyClicks(e->Edit5, "200");
            QTest::keyClick(e->Edit5, Qt::Key_Return);
            QTest::keyClicks(e->Edit6, "100");
            QTest::keyClick(e->Edit6, Qt::Key_Return);
            EXPECT_EQ(hook.lastText(), "积分下区间值不能小于上区间值！");
            EXPECT_EQ(e->focusWidget(), e->Edit6);
            EXPECT_TRUE(e->isVisible());
            // 299 is not below 200, so the same Enter now saves the level and closes the editor.
            e->Edit6->setText("299");
            QTest::keyClick(e->Edit6, Qt::Key_Return);
            EXPECT_FALSE(e->isVisible());
        });
        f->BitBtn1->click();
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 2);
        // The list has taken in the new level by now, and that must not bring the hidden first
        // column back.
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));

        // Changing it shows the multiplier with two decimals and writes that back.
        shop.conn().exec("update [储值卡等级] set [产品折扣]=0.875 where [会员卡级别]='银卡'");
        // The row was changed behind the grid's back, so the dataset has to be read again before
        // the editor can show 0.875 as 0.88.
        f->DBGrid1->dataset()->reopen();
        ASSERT_TRUE(f->DBGrid1->dataset()->locate("会员卡级别", "银卡"));
        hook.onModal<TczkdjForm>([&](TczkdjForm* e) {
            EXPECT_FALSE(e->AddMode);
            EXPECT_EQ(e->Edit3->text(), "0.88");
            EXPECT_EQ(e->Edit5->text(), "200");
            // Saved without touching anything, yet the stored multiplier becomes the rounded 0.88
            // that the box showed.
            e->BitBtn1->click();
        });
        // The editor works on the dataset's current row, 银卡 after the locate, whatever cell the
        // signal names.
        f->DBGrid1->cellDoubleClicked(0, 0);
        EXPECT_EQ(text("select [产品折扣] from [储值卡等级] where [会员卡级别]='银卡'"), "0.88");

        ASSERT_TRUE(f->DBGrid1->dataset()->locate("会员卡级别", "银卡"));
        // Only one answer is queued, so Cancel applies to the first click and leaves both levels
        // in place. The second click, with no answer queued, goes through.
        hook.answers = {ui::Answer::Cancel};
        f->BitBtn3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该会员等级信息？");
        EXPECT_EQ(count("select count(*) from [储值卡等级]"), 2);
        f->BitBtn3->click();
        EXPECT_EQ(count("select count(*) from [储值卡等级]"), 1);
    });
    EXPECT_TRUE(app::runCommand("N41"));
    // Closing the window must also close the datasets it worked with.
    EXPECT_FALSE(vekoralDMForm->ADODS_czkdj->isOpen());
    EXPECT_FALSE(members::ADODS_sytssp()->isOpen());
}

TEST_F(MemberWindows, SchemeEditorShowsTheInputsOfItsKind)
{
    hook.onModal<ThykszForm>([&](ThykszForm* f) {
        hook.onModal<TyhfsForm>([&](TyhfsForm* e) {
            EXPECT_TRUE(e->Edit1->isEnabled());
            EXPECT_EQ(e->Edit3->text(), "1");
            EXPECT_TRUE(e->Edit3->isVisible());
            EXPECT_FALSE(e->CurrencyEdit1->isVisible());
            e->Edit1->setText("05");
            e->Edit2->setText("消费返现");
            // Choosing the second kind swaps the inputs: the rate box disappears and the two
            // amount boxes take its place.
            e->ComboBox1->setCurrentIndex(1);
            EXPECT_FALSE(e->Edit3->isVisible());
            EXPECT_TRUE(e->CurrencyEdit1->isVisible());
            // Both amounts are still zero, so the save is refused and the focus goes to the first
            // of them.
            e->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "数据不能为零！");
            EXPECT_EQ(e->focusWidget(), e->CurrencyEdit1);
            e->CurrencyEdit1->setValue(yuan("500"));
            e->CurrencyEdit2->setValue(yuan("20"));
            e->BitBtn1->click();
            EXPECT_FALSE(e->isVisible());
        });
        f->BitBtn4->click();
        ASSERT_TRUE(members::ADODS_yhfs()->locate("会员卡名称", "消费返现"));
        hook.onModal<TyhfsForm>([&](TyhfsForm* e) {
            // Number and name are locked while changing a scheme; they can be entered only when it
            // is added.
            EXPECT_FALSE(e->Edit1->isEnabled());
            EXPECT_FALSE(e->Edit2->isEnabled());
            EXPECT_EQ(e->SchemeKind, members::SchemeKind::SpendToCash);
            EXPECT_EQ(e->CurrencyEdit1->value(), yuan("500"));
            EXPECT_EQ(e->CurrencyEdit2->value(), yuan("20"));
            e->BitBtn2->click();
        });
        f->BitBtn5->click();
        ASSERT_TRUE(members::ADODS_yhfs()->locate("会员卡名称", "不优惠"));
        f->BitBtn6->click();
        EXPECT_EQ(hook.lastText(), "该优惠方式是系统默认方式，不能删除！");
    });
    app::runCommand("N41");
    // The kind at index 1 is stored as number 2. The rate is stored as 0 although its hidden box
    // began at 1, since it belongs to the other kind.
    EXPECT_EQ(count("select count(*) from [储值卡] where [会员卡名称]='消费返现' and [优惠编号]=2 and [累计消费]=500 "
                    "and [转换现金]=20 and [优惠量]=0"),
              1);
}

TEST_F(MemberWindows, PointsAndReminderSettingsSaveWithTheirMessages)
{
    hook.onModal<ThykszForm>([&](ThykszForm* f) {
        f->CheckBox1->setChecked(true);
        // 0.4 is not zero but is refused as if it were: a base that rounds to 0 would earn no
        // points.
        f->CurrencyEdit1->setValue(yuan("0.4"));
        f->BitBtn14->click();
        EXPECT_EQ(hook.lastText(), "如果启用会员积分制，则积分基数不能是零！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);
        EXPECT_EQ(f->focusWidget(), f->CurrencyEdit1);
        // The refused save left the stored base at 1.
        EXPECT_EQ(count("select [消费积分] from [积分设置]"), 1);

        f->CurrencyEdit1->setValue(yuan("10"));
        // An emptied reward box counts as 0, and after the save the box shows that 0.
        f->Edit1->clear();
        f->CheckBox2->setChecked(true);
        f->ComboBox1->setCurrentIndex(0);
        f->BitBtn14->click();
        EXPECT_EQ(hook.lastText(), "积分设置保存成功！");
        EXPECT_EQ(f->Edit1->text(), "0");

        // Read as a number, so 07 is stored as 7.
        f->Edit5->setText("07");
        f->CheckBox5->setChecked(false);
        f->BitBtn15->click();
        EXPECT_EQ(hook.lastText(), "提醒设置保存成功！");
    });
    app::runCommand("N41");
    EXPECT_EQ(count("select count(*) from [积分设置] where [消费积分]=10 and [推荐奖励]=1 and [推荐分数]=0 and [积分规则]=0"), 1);
    EXPECT_EQ(count("select count(*) from [提醒项目] where [生日提醒天数]=7 and [每日提醒]=0"), 1);
}

TEST_F(MemberWindows, PointsGoodsAndGiftsComeFromTheGoodsList)
{
    shop.conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[生产厂商],[库存数量],[备注]) "
                     "values('A01','奶瓶','个','240ml','蓝','某厂',12,'热销'),('B02','尿裤','包','L','','',3,'')");
    shop.conn().exec("insert into [仓库] ([仓库名称]) values('二号仓')");
    // Two gifts are dated today and one lies in 2001, so the record page can be tested with its
    // opening range and with a wider one.
    shop.conn().exec("insert into [兑换商品记录] ([会员卡号],[会员姓名],[赠送日期],[商品编号],[商品名称],[赠送数量]) "
                     "values('1001','王芳',:d,'A01','奶瓶',1),('1002','李丽',:d,'B02','尿裤',2),('1003','赵','2001-01-01','B02','尿裤',1)",
                     {{"d", QDate::currentDate()}});
    hook.onModal<ThykszForm>([&](ThykszForm* f) {
        f->PageControl1->setCurrentIndex(1);
        // The list narrows while typing and matches part of the name: 尿 finds only 尿裤.
        f->Edit2->setText("尿");
        EXPECT_EQ(f->DBGrid3->dataset()->recordCount(), 1);
        EXPECT_EQ(widths(f->DBGrid3), QList<int>({60, 80, 50, 60, 50}));
        f->Edit2->clear();
        ASSERT_TRUE(f->DBGrid3->dataset()->locate("商品编号", "A01"));
        hook.onModal<TjfspszForm>([&](TjfspszForm* e) {
            // The stock is shown with its unit, 12 and 个 joined into 12个.
            EXPECT_EQ(e->GroupBox1->shownTexts(),
                      QStringList({"A01", "奶瓶", "240ml", "个", "某厂", "蓝", "12个", "热销"}));
            EXPECT_TRUE(e->Edit1->text().isEmpty());
            e->Edit1->setText("3");
            e->BitBtn1->click();
        });
        f->DBGrid3->cellDoubleClicked(0, 0);
        EXPECT_EQ(widths(f->DBGrid4), QList<int>({0, 60, 80, 40, 60, 0, 60}));

        f->PageControl1->setCurrentIndex(2);
        ASSERT_TRUE(f->DBGrid5->dataset()->locate("商品编号", "B02"));
        hook.onModal<TdhspszForm>([&](TdhspszForm* e) {
            EXPECT_EQ(e->ComboBox1->currentText(), "主仓库");
            EXPECT_EQ(e->ComboBox1->count(), 2);
            e->Edit1->setText("200");
            // Takes the second warehouse rather than the preset 主仓库, so that it can be deleted
            // later without touching the default.
            e->ComboBox1->setCurrentIndex(1);
            e->BitBtn1->click();
        });
        f->BitBtn10->click();
        EXPECT_EQ(widths(f->DBGrid6), QList<int>({0, 60, 80, 40, 0, 0, 60, 60}));
        // A gift whose warehouse is gone shows none chosen.
        shop.conn().exec("delete from [仓库] where [仓库名称]='二号仓'");
        hook.onModal<TdhspszForm>([&](TdhspszForm* e) {
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
            EXPECT_EQ(e->Edit1->text(), "200");
            // Leaves without saving, so the gift keeps the name of the deleted warehouse, which
            // the last count on 兑换商品 relies on.
            e->BitBtn2->click();
        });
        f->BitBtn11->click();

        f->PageControl1->setCurrentIndex(3);
        EXPECT_EQ(f->DBGrid7->dataset()->recordCount(), 2);   // this month's
        // The earlier start lets in the gift of 2001 and the trimmed name shuts out the 奶瓶, so the
        // count is 2 again but over different rows.
        f->DateEdit1->setText("2001-01-01");
        f->Edit4->setText(" 尿裤 ");
        f->BitBtn13->click();
        EXPECT_EQ(f->DBGrid7->dataset()->recordCount(), 2);
        EXPECT_EQ(widths(f->DBGrid7), QList<int>({0, 80, 80, 128, 80, 80, 100, 100}));
        f->DateEdit2->setText("2001-02-30");
        f->BitBtn13->click();
        EXPECT_EQ(hook.lastText(), "查询日期不是有效的日期！");
    });
    app::runCommand("N41");
    EXPECT_EQ(count("select count(*) from [积分商品] where [商品编号]='A01' and [每件积分]=3"), 1);
    EXPECT_EQ(count("select count(*) from [兑换商品] where [商品编号]='B02' and [所需积分]=200 and [出货仓库]='二号仓'"), 1);
    // The till's copy opens on the gifts.
    hook.onModal<ThykszForm>([&](ThykszForm* f) { EXPECT_EQ(f->PageControl1->currentIndex(), 2); });
    members::OpenCardSettings(members::CardSettingsPage::Gifts);
}

TEST_F(MemberWindows, OneEnterTooManyAfterAnAddedLevelLandsOnItsListAndOpensNothing)
{
    hook.onModal<ThykszForm>([&](ThykszForm* f) {
        hook.onModal<TczkdjForm>([&](TczkdjForm* e) {
            // Each line break stands for Enter and moves to the next box; 299 has none after it,
            // so the press below is the one that confirms.
            operatorTypes(e, "02\nSilver\n0.9\n200\n299");
            QTest::keyPress(e->focusWidget(), Qt::Key_Return);   // 确定, the key still down as the dialog closes
            EXPECT_FALSE(e->isVisible()) << hook.lastText();
        });
        f->BitBtn1->setFocus();
        // A press without a release, as with a key held down while the editor opens and closes.
        QTest::keyPress(f->BitBtn1, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->DBGrid1);
        // The last argument marks the event as an auto-repeat, which is what a held key sends to
        // the list that has just received the focus.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(f->DBGrid1, &repeat);
        // A complete extra Enter on the list, which must open no editor either.
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        // The schemes' 增加 gives the focus to the schemes, not to the levels.
        hook.onModal<TyhfsForm>([](TyhfsForm* d) { d->close(); });
        f->BitBtn4->setFocus();
        QTest::keyClick(f->BitBtn4, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->DBGrid2);
    });
    EXPECT_TRUE(app::runCommand("N41"));
    // TczkdjForm appears once, so neither the repeat nor the extra Enter opened the level editor a
    // second time.
    EXPECT_EQ(hook.modalsShown, QStringList({"ThykszForm", "TczkdjForm", "TyhfsForm"}));
    EXPECT_EQ(count("select count(*) from [储值卡等级] where [会员卡级别]='Silver'"), 1);
}
