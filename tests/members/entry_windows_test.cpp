/*
 * Drives the member entry window through its own widgets, both for adding and for changing a
 * member, together with the reminder editor and the photo dialogs it opens. A modal window blocks
 * the call that opens it, so each test first registers a handler with hook.onModal; the handler
 * works the window and the test goes on when it has closed. Messages shown on the way are read
 * from the hook. The tables are checked after the window has closed, and in places during its run
 * to show that nothing was written early.
 */
#include "members/datasets.h"
#include "members/dqtxszform.h"
#include "members/hyxxform.h"
#include "members/memberrecords.h"
#include "members/photoform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Adds a reminder through the editor, the event name chosen from the names panel.
void addReminder(ScriptedHook& hook, ThyxxForm* f, const QString& event, const QString& due)
{
    // Registered before the click at the end, since that click opens the editor.
    hook.onModal<TdqtxszForm>([&](TdqtxszForm* e) {
        EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
        e->SpeedButton1->click();
        ASSERT_TRUE(e->Panel2->isVisible());
        // The name is added only when it is missing, so the helper also works for an event that is
        // already in the list.
        if (!members::ADODS_sjmc()->locate("事件名称", event)) {
            e->Edit1->setText(event);
            QTest::keyClick(e->Edit1, Qt::Key_Return);   // Enter in the name box adds it
            EXPECT_TRUE(e->Edit1->text().isEmpty()) << "ready for the next name";
        }
        ASSERT_TRUE(members::ADODS_sjmc()->locate("事件名称", event));
        // Takes the current row of the names list, so the locate just before it decides which
        // event is chosen.
        e->BitBtn6->click();
        EXPECT_FALSE(e->Panel2->isVisible());
        EXPECT_EQ(e->ComboBox1->currentText(), event);   // a name added now is offered at once
        e->DateEdit1->setText(due);
        e->BitBtn1->click();
        EXPECT_FALSE(e->isVisible());
    });
    // The caller must have filled in the card number first, or the window refuses and the handler
    // is not run.
    f->BitBtn1->click();
}

} // namespace

TEST_F(MemberWindows, AddingStartsFromTheDefaultsAndFollowsTheChosenLevelAndScheme)
{
    // These rows are what the later figures come from: the band starting at 100, the multiplier
    // 1.2, the 10 points for a referrer and the 1 point that 0001 already has.
    insertLevel(shop, "银卡", 100, 199);
    insertDepositScheme(shop, "充值送", 1.2);
    setPoints(shop, true, 1, 1, true, 10);
    insertMember(shop, MemberRow("0001").points(1));
    hook.onModal<ThyxxForm>([&](ThyxxForm* f) {
        EXPECT_TRUE(f->AddMode);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        EXPECT_EQ(f->Label10->text(), "开户金额：");
        EXPECT_EQ(f->ComboBox2->currentText(), "无卡客户");
        EXPECT_EQ(f->ComboBox3->currentText(), "不优惠");
        EXPECT_EQ(f->ComboBox4->currentText(), "可用");
        EXPECT_TRUE(f->Edit5->text().isEmpty()) << "choosing the first entries runs no handler";
        const QDate ahead = QDate::currentDate().addYears(1);
        // Month and day are shown without leading zeros, so 5 March 2027 would read 2027-3-5.
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("%1-%2-%3").arg(ahead.year()).arg(ahead.month()).arg(ahead.day()));
        // The expiry date is filled in ahead but stays locked until CheckBox1 is ticked.
        EXPECT_FALSE(f->DateEdit1->isEnabled());
        EXPECT_EQ(f->DateEdit3->date(), QDate::currentDate());
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));

        // The keyboard: Enter goes on from box to box.
        QTest::keyClicks(f->Edit1, "2001");
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->Edit2);
        f->ComboBox2->setFocus();
        QTest::keyClick(f->ComboBox2, Qt::Key_Down);
        EXPECT_EQ(f->ComboBox2->currentText(), "银卡");
        // Choosing the level puts the start of its band into the points box; the saved member then
        // has 100 points.
        EXPECT_EQ(f->Edit5->text(), "100");
        f->ComboBox3->setFocus();
        QTest::keyClick(f->ComboBox3, Qt::Key_Down);
        EXPECT_EQ(f->Label24->text(), "实际款=所付存款*1.2");
        f->CheckBox1->setChecked(true);
        EXPECT_TRUE(f->DateEdit1->isEnabled());

        // The card number is already typed, so the missing name is the first thing refused. A
        // refusal leaves the window open and moves the focus to the box at fault.
        f->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "会员姓名不能为空！");
        EXPECT_EQ(f->focusWidget(), f->Edit2);
        f->Edit2->setText("王芳");
        f->CurrencyEdit1->setValue(yuan("100"));
        // 2019 is a common year, so this day does not exist. The box must keep the text as typed
        // for the save to be able to refuse it.
        f->DateEdit2->setText("2019-02-30");
        f->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "出生日期不是有效的日期！");
        EXPECT_EQ(f->focusWidget(), f->DateEdit2);
        f->DateEdit2->setText("2019-02-28");

        // The referrer is picked from the list.
        f->SpeedButton1->click();
        ASSERT_TRUE(f->Panel2->isVisible());
        EXPECT_EQ(f->DBGrid2->dataset()->recordCount(), 1);   // every member but 0000
        QTest::keyClick(f->DBGrid2, Qt::Key_Return);
        EXPECT_FALSE(f->Panel2->isVisible());
        EXPECT_EQ(f->Edit16->text(), "0001");

        // The reminder is held in the window's grid until the member is saved; the count of 0
        // below confirms it.
        addReminder(hook, f, "疫苗", "2026-09-01");
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 1);
        EXPECT_EQ(count("select count(*) from [到期提醒]"), 0) << "nothing is written before the member";
        f->BitBtn5->click();
        EXPECT_FALSE(f->isVisible());
    });
    members::OpenMemberEntryForAdd();
    // Read back from the table, as the window is closed by now.
    const auto m = members::ReadMember("2001");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->level, "银卡");
    EXPECT_EQ(m->points, 100);
    // The deposit of 100 times the scheme's 1.2.
    EXPECT_EQ(m->balance, yuan("120"));
    EXPECT_TRUE(m->hasExpiry);
    EXPECT_EQ(m->birthday, QDate(2019, 2, 28));
    EXPECT_EQ(m->referrer, "0001");
    // The referrer's 1 point plus the 10 for bringing in a member.
    EXPECT_EQ(count("select [会员积分] from [会员信息] where [会员卡号]='0001'"), 11);
    EXPECT_EQ(count("select count(*) from [到期提醒] where [会员卡号]='2001' and [事件名称]='疫苗' and [到期时间]='2026-09-01'"), 1);
    // The name added in the reminder editor is stored once in the list of event names.
    EXPECT_EQ(count("select count(*) from [事件名称] where [事件名称]='疫苗'"), 1);
}

TEST_F(MemberWindows, CancellingLeavesNoReminderBehind)
{
    hook.onModal<ThyxxForm>([&](ThyxxForm* f) {
        // A reminder belongs to a card, so without a card number the editor must not open at all.
        f->BitBtn1->click();
        EXPECT_EQ(hook.lastText(), "会员卡号不能为空！");
        EXPECT_FALSE(hook.modalsShown.contains("TdqtxszForm"));
        f->Edit1->setText("3001");
        addReminder(hook, f, "体检", "2026-10-01");
        // Leaves without saving; both the member and the reminder held for it have to be dropped.
        f->BitBtn6->click();
    });
    members::OpenMemberEntryForAdd();
    EXPECT_EQ(count("select count(*) from [会员信息] where [会员卡号]='3001'"), 0);
    EXPECT_EQ(count("select count(*) from [到期提醒]"), 0);
    // The next opening starts with no reminders.
    hook.onModal<ThyxxForm>([&](ThyxxForm* f) { EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0); });
    members::OpenMemberEntryForAdd();
}

TEST_F(MemberWindows, ChangingNeedsTheSuperUserAndShowsTheStoredMember)
{
    insertMember(shop, MemberRow("1001").name("王芳").password("4321").balance("66"));
    // No row is singled out, so 0000 gets these values too; only 1001 is checked afterwards.
    shop.conn().exec("update [会员信息] set [单位职业]='未填',[出生日期]='1990-12-25',[有效日期]='2027-01-01',[是否永久]=1");
    shop.conn().exec("insert into [到期提醒] ([会员卡号],[事件名称],[到期时间],[备注]) values('1001','疫苗','2026-04-01','')");
    // The window changes the member on the current row of this list, which is why every attempt
    // below is preceded by a locate.
    db::Dataset* list = members::ADODS_hyxx();
    list->open();
    ui::DBGrid grid;
    grid.setDataset(list);

    // The two refusals are tried in turn: first an ordinary operator on an ordinary member, then
    // the super user on the shared account 0000. Neither may open the window.
    setOperator("店员");
    ASSERT_TRUE(list->locate("会员卡号", "1001"));
    members::OpenMemberEntryForChange(&grid);
    EXPECT_EQ(hook.lastText(), "非超级用户不能修改会员信息！");
    setOperator("超级用户");
    ASSERT_TRUE(list->locate("会员卡号", "0000"));
    members::OpenMemberEntryForChange(&grid);
    EXPECT_EQ(hook.lastText(), "0000会员是公共帐号，不能修改！");
    EXPECT_TRUE(hook.modalsShown.isEmpty());

    ASSERT_TRUE(list->locate("会员卡号", "1001"));
    hook.onModal<ThyxxForm>([&](ThyxxForm* f) {
        EXPECT_FALSE(f->AddMode);
        EXPECT_EQ(f->Label10->text(), "卡内余额：");
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("66"));
        // Card number, balance, level and scheme are fixed once the member exists.
        for (QWidget* w : std::initializer_list<QWidget*>{f->Edit1, f->CurrencyEdit1, f->ComboBox2, f->ComboBox3})
            EXPECT_FALSE(w->isEnabled());
        // The password box is filled with something other than the password. Saving without
        // touching it must keep the stored 4321, which is checked after the window closes.
        EXPECT_FALSE(f->Edit3->text().isEmpty());
        EXPECT_NE(f->Edit3->text(), "4321") << "the stored password is never shown";
        EXPECT_TRUE(f->Edit9->text().isEmpty());
        EXPECT_EQ(f->DateEdit2->text(), "1990-12-25");
        EXPECT_TRUE(f->DateEdit1->isEnabled());
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 1);
        EXPECT_EQ(f->focusWidget(), f->Edit2);
        f->Edit2->setText("王芳芳");
        f->BitBtn5->click();
        EXPECT_FALSE(f->isVisible());
    });
    members::OpenMemberEntryForChange(&grid);
    const auto m = members::ReadMember("1001");
    EXPECT_EQ(m->name, "王芳芳");
    EXPECT_EQ(m->password, "4321");
    EXPECT_EQ(m->job, "未填");
    // Still one: the reminder loaded into the grid is not added a second time by the save.
    EXPECT_EQ(count("select count(*) from [到期提醒] where [会员卡号]='1001'"), 1);
    // The caller's list has to be open again after the change, with its column widths in place.
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(grid.columnWidth(4), 100);
    EXPECT_EQ(grid.columnWidth(0), 70);
}

TEST_F(MemberWindows, ThePhotoIsChosenShownEnlargedAndCleared)
{
    QTemporaryDir dir;
    // A real file is written because the window loads the picture from its path.
    const QString picture = dir.filePath("baby.png");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(picture));
    hook.onModal<ThyxxForm>([&](ThyxxForm* f) {
        f->N2Click();
        EXPECT_EQ(hook.lastText(), "该会员照片不存在！");
        // Stays registered for the rest of this window, so the second N1Click further down is
        // answered by it as well.
        hook.onModal<QFileDialog>([&](QFileDialog* d) {
            // Typed as an operator would: selecting in the dialog's list depends on
            // its folder having been read, which the file system model does later.
            d->findChild<QLineEdit*>("fileNameEdit")->setText(picture);
            // QFileDialog makes accept protected while QDialog has it public. The call is virtual,
            // so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        });
        f->N1Click();
        EXPECT_EQ(f->PhotoFile, picture);
        EXPECT_FALSE(f->Image1->pixmap().isNull());
        // Declared outside the handler so that the size outlives the photo window.
        QSize shown;
        hook.onModal<TphotoForm>([&](TphotoForm* p) { shown = p->size(); });
        QTest::mouseDClick(f->Image1, Qt::LeftButton);   // with a photo: enlarge
        // The enlarged window takes the size of the picture itself, 64 by 48.
        EXPECT_EQ(shown, QSize(64, 48));
        f->N3Click();
        EXPECT_TRUE(f->PhotoFile.isEmpty());
        f->N1Click();
        EXPECT_EQ(f->PhotoFile, picture);
        f->Edit1->setText("5001");
        f->Edit2->setText("小宝");
        f->BitBtn5->click();
    });
    members::OpenMemberEntryForAdd();
    // The member's row keeps the path of the picture.
    EXPECT_EQ(members::ReadMember("5001")->photo, picture);
}
