/*
 * Drives login, shift change, password change and shop information through their real windows and
 * checks messages, stored rows and titles. Most tests use Started, which prepares the program on a
 * test shop up to the login window and tears it down afterwards; the others build just the windows
 * they need. Windows are reached through global pointers, so two started programs must not
 * overlap. Modal dialogs are answered by handlers registered on the hook before the dialog is
 * opened.
 */
#include "app/changemmform.h"
#include "app/gzrysingleform.h"
#include "app/loginform.h"
#include "app/mainform.h"
#include "app/mrtxform.h"
#include "app/navigation.h"
#include "app/operators.h"
#include "app/passwords.h"
#include "app/reloginform.h"
#include "app/splashform.h"
#include "app/userinfoform.h"
#include "app/vekoraldmform.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A started program on a fresh shop, up to the login window.
struct Started {
    // Declared ahead of the hook and built before the constructor body, so the shop is in place
    // when prepare() runs.
    TestShop shop{false};
    ScriptedHook hook;
    Started()
    {
        EXPECT_EQ(startup::prepare(), 0);
        // The daily reminder would otherwise open a modal window during login; the test that wants
        // it switches it on again.
        vekoralDMForm->mainADOC->exec("update [提醒项目] set [每日提醒]=0");
        LoginForm->show();
    }
    // The body runs before the members are destroyed, so the program is torn down while its shop
    // and hook still exist.
    ~Started() { startup::teardown(); }

    // Writes the password to the table just as given, which makes it a plain one. FormCreate runs
    // again so that the login list includes the new name.
    void addPlainOperator(const QString& name, const QString& stored)
    {
        vekoralDMForm->mainADOC->exec("insert into [操作人员] values (:n,:p)", {{"n", name}, {"p", stored}});
        LoginForm->FormCreate();
    }
    // Chooses the name, runs the change handler directly, types the password and clicks, in the
    // order an operator would. The outcome shows in the hook's messages and in which window is
    // visible.
    void login(const QString& name, const QString& typed)
    {
        LoginForm->ComboBox1->setCurrentText(name);
        LoginForm->ComboBox1Change();
        LoginForm->Edit1->setText(typed);
        LoginForm->BitBtn1->click();
    }
};

} // namespace

// By character code 超 would come after 乙 and 甲, so finding it first shows that the list is not
// sorted.
TEST(Login, ListsOperatorsInTableOrderWithTheFirstChosen)
{
    TestShop shop;
    shop.conn().exec("insert into [操作人员] values ('乙','')");
    shop.conn().exec("insert into [操作人员] values ('甲','')");
    TLoginForm login;
    ASSERT_EQ(login.ComboBox1->count(), 3);
    EXPECT_EQ(login.ComboBox1->itemText(0), "超级用户");
    EXPECT_EQ(login.ComboBox1->itemText(1), "乙");
    EXPECT_EQ(login.OperatorName, "超级用户");
    EXPECT_EQ(login.windowTitle(), "欢迎使用沃岚母婴用品管理系统");
}

TEST(Login, RefusalsKeepTheLoginWindowAndWriteNothing)
{
    Started s;
    s.addPlainOperator("老张", "Abc");
    struct Case { const char* name; const char* typed; const char* message; };
    const Case cases[] = {
        {"超级用户", "", "您输入的密码不对，不能登录！"},
        {"超级用户", "1234 ", "您输入的密码不对，不能登录！"},
        {"老张", "abc", "您输入的密码不对，不能登录！"},   // case counts against a plain password
        {"老张", "Abc ", "您输入的密码不对，不能登录！"},  // and so do blanks
    };
    for (const Case& c : cases) {
        s.hook.messages.clear();
        s.login(c.name, c.typed);
        ASSERT_EQ(s.hook.messages.size(), 1u) << c.name << "/" << c.typed;
        EXPECT_EQ(s.hook.lastText(), c.message);
        EXPECT_EQ(s.hook.messages[0].icon, ui::Icon::Error);
        EXPECT_TRUE(LoginForm->Edit1->text().isEmpty());
        EXPECT_TRUE(LoginForm->isVisible());
        EXPECT_FALSE(mainForm->isVisible());
        // OperatorName follows the chosen entry, not a successful login. While the login window is
        // up, it does not tell that somebody has logged in.
        EXPECT_EQ(LoginForm->OperatorName, c.name);
    }
    // An operator deleted after the list was filled.
    s.hook.messages.clear();
    vekoralDMForm->mainADOC->exec("delete from [操作人员] where [操作人员]='老张'");
    s.login("老张", "Abc");
    EXPECT_EQ(s.hook.lastText(), "查无此人！");
    // The vanished name is deselected in the list, yet OperatorName keeps it until another entry
    // is chosen.
    EXPECT_EQ(LoginForm->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(LoginForm->OperatorName, "老张");
    EXPECT_TRUE(LoginForm->isVisible());
}

TEST(Login, HashedAndPlainPasswordsOpenTheMainWindowWithTheShopAndOperator)
{
    {
        // Each block has its own Started, so the first program is torn down before the second one
        // is prepared.
        Started s;
        s.login("超级用户", TestShop::SuperPassword);
        EXPECT_TRUE(s.hook.messages.empty());
        EXPECT_FALSE(LoginForm->isVisible());
        EXPECT_TRUE(mainForm->isVisible());
        // By now the splash window is gone and its global pointer is cleared, so code that runs
        // after the login must not use it.
        EXPECT_EQ(splashForm, nullptr);
        EXPECT_EQ(userinfoForm->ShopName, "母婴用品店");
        EXPECT_EQ(mainForm->windowTitle(), "沃岚母婴用品店管理系统6.2版     用户名称：母婴用品店");
        EXPECT_EQ(mainForm->panel(1)->text(), " 操作人员：超级用户");
        EXPECT_EQ(mainForm->panel(2)->text(), " 本软件使用单位：母婴用品店");
        // With the reminder off, the login leaves the reminder table empty.
        EXPECT_EQ(vekoralDMForm->mainADOC->scalar("select count(*) from [每日提醒]").toInt(), 0);
    }
    {
        Started s;
        s.addPlainOperator("老张", "Abc");
        s.login("老张", "Abc");
        EXPECT_TRUE(s.hook.messages.empty());
        EXPECT_TRUE(mainForm->isVisible());
        EXPECT_EQ(LoginForm->OperatorName, "老张");
        // The login writes nothing to the operators.
        EXPECT_EQ(vekoralDMForm->mainADOC->scalar("select [操作密码] from [操作人员] where [操作人员]='老张'").toString(), "Abc");
    }
}

TEST(Login, ShowsTheDailyReminderWhenOnAndSomethingIsDue)
{
    Started s;
    // Both the daily reminder and the balance check have to be on. The member's balance of 2 lies
    // below the limit of 5, so there is something to show.
    vekoralDMForm->mainADOC->exec("update [提醒项目] set [每日提醒]=1, [余额提醒]=1, [余额提醒金额]=5");
    vekoralDMForm->mainADOC->exec("insert into [会员信息] ([会员卡号],[会员姓名],[卡内金额]) values ('8001','李四',2)");
    s.login("超级用户", TestShop::SuperPassword);
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TmrtxForm"});
    EXPECT_TRUE(mainForm->isVisible());
}

TEST(Login, ADatabaseFailureReadingTheShopLeavesTheLoginWindowUp)
{
    Started s;
    // The table goes after the start, so the window is already up and the password is accepted
    // before the read fails. The failure must come before the main window is shown, or the
    // operator would be left in a program without its shop.
    vekoralDMForm->mainADOC->exec("drop table [用户信息]");
    s.login("超级用户", TestShop::SuperPassword);
    ASSERT_EQ(s.hook.messages.size(), 1u);
    EXPECT_TRUE(s.hook.lastText().contains("用户信息"));
    EXPECT_TRUE(LoginForm->isVisible());
    EXPECT_FALSE(mainForm->isVisible());
}

TEST(ShiftChange, ChecksThePasswordAndRefusesAVanishedOperator)
{
    Started s;
    s.addPlainOperator("老张", "pw");
    s.login("超级用户", TestShop::SuperPassword);
    // Counts how often the dialog was opened: step is 0 in the first run, which ends in a shift
    // change, and 1 in the second, where the operator is deleted while the dialog is open.
    int step = 0;
    s.hook.onModal<TreloginForm>([&](TreloginForm* f) {
        EXPECT_EQ(f->ComboBox1->itemText(0), "超级用户");
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        f->ComboBox1->setCurrentText("老张");
        // Differs from the stored password by case alone and is refused. The dialog stays open, so
        // the same run can try again.
        f->Edit1->setText("PW");
        f->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "操作密码不正确，不能换班登录！");
        EXPECT_TRUE(f->isVisible());
        if (step++ == 1) {
            // Deleted after the list was filled, so the name can still be chosen and the check has
            // to notice that the row is gone.
            vekoralDMForm->mainADOC->exec("delete from [操作人员] where [操作人员]='老张'");
            f->Edit1->setText("");
            f->BitBtn1->click();
            EXPECT_EQ(s.hook.lastText(), "查无此人！");
            return;
        }
        f->Edit1->setText("pw");
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::OpenShiftChange();
    EXPECT_EQ(LoginForm->OperatorName, "老张");
    EXPECT_EQ(mainForm->panel(1)->text(), " 操作人员：老张");
    // Nothing else of the login changes.
    EXPECT_EQ(mainForm->windowTitle(), "沃岚母婴用品店管理系统6.2版     用户名称：母婴用品店");
    app::OpenShiftChange();   // the operator vanishes: the shift stays with 老张
    EXPECT_EQ(LoginForm->OperatorName, "老张");
}

TEST(PasswordChange, ChecksInOrderAndStoresTheTrimmedNewPasswordHashed)
{
    TestShop shop;
    ScriptedHook hook;
    TchangemmForm dialog;
    dialog.TargetOperator = "超级用户";
    // Fills the three boxes, clicks and returns the message, or an empty string when the change
    // went through. The dialog is shown anew each time because a successful change hides it.
    auto attempt = [&](const char* old, const char* fresh, const char* again) {
        hook.messages.clear();
        dialog.Edit1->setText(QString::fromUtf8(old));
        dialog.Edit2->setText(QString::fromUtf8(fresh));
        dialog.Edit3->setText(QString::fromUtf8(again));
        dialog.show();
        dialog.BitBtn1->click();
        return hook.messages.empty() ? QString() : hook.lastText();
    };
    EXPECT_EQ(attempt("12345", "x", "x"), "原密码不正确，不能更改密码！");
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    // Three blanks in both boxes match each other, so being refused as empty shows that the entry
    // is trimmed before it is judged.
    EXPECT_EQ(attempt("1234", "   ", "   "), "操作密码不能为空！");
    EXPECT_EQ(attempt("1234", "abc", "abd"), "两次密码不同，请重新输入！");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(dialog.Edit2->text().isEmpty() && dialog.Edit3->text().isEmpty());
    // After three refusals the stored password is still the first one.
    EXPECT_TRUE(app::PasswordMatches("1234", *app::storedOperatorPassword("超级用户")));
    // The two entries differ just by outer blanks and are accepted as equal. What gets stored is
    // \"new pw\", with its inner blank kept.
    EXPECT_EQ(attempt("1234", " new pw ", "new pw"), "");
    EXPECT_FALSE(dialog.isVisible());
    const QString stored = *app::storedOperatorPassword("超级用户");
    EXPECT_TRUE(app::isHashedPassword(stored));
    EXPECT_TRUE(app::PasswordMatches("new pw", stored));

    // An operator without a row gets a message of its own, and no row is created for the name.
    dialog.TargetOperator = "已删除的人";
    EXPECT_EQ(attempt("", "a", "a"), "查无此人，不能更改密码！");
    EXPECT_FALSE(app::storedOperatorPassword("已删除的人").has_value());
}

TEST(ShopInformation, SavesTrimmedEntriesAndRetitlesTheMainWindow)
{
    TestShop shop;
    ScriptedHook hook;
    TmainForm main;
    TuserinfoForm window;
    // OpenShopInformation works through these globals, so the test points them at its local
    // windows.
    mainForm = &main;
    userinfoForm = &window;
    window.ShopName = "旧名";
    hook.onModal<TuserinfoForm>([&](TuserinfoForm* f) {
        EXPECT_EQ(f->Edit1->text(), "母婴用品店");
        // A blank name is refused and the dialog stays open, so the second click in the same run
        // can save the good entries.
        f->Edit1->setText("   ");
        f->BitBtn1->click();
        EXPECT_EQ(hook.lastText(), "用户名称不能为空！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);
        f->Edit1->setText("  宝贝屋 ");
        f->Edit2->setText(" 123 ");
        f->Edit5->setText("");
        f->BitBtn1->click();
    });
    app::OpenShopInformation();
    EXPECT_EQ(window.ShopName, "宝贝屋");
    EXPECT_EQ(main.windowTitle(), "沃岚母婴用品店管理系统6.2版     用户名称：宝贝屋");
    EXPECT_EQ(main.panel(2)->text(), " 本软件使用单位：宝贝屋");
    // In SQL a null part makes the whole concatenation null, so this also shows that the emptied
    // field is stored as empty text.
    EXPECT_EQ(shop.conn().scalar("select [用户名称]||'|'||[联系电话]||'|'||[联系地址] from [用户信息]").toString(), "宝贝屋|123|");

    // No row to rewrite: the failure is told and nothing claims the new name.
    shop.conn().exec("delete from [用户信息]");
    hook.onModal<TuserinfoForm>([](TuserinfoForm* f) {
        f->Edit1->setText("新店");
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible());
    });
    app::OpenShopInformation();
    EXPECT_EQ(hook.lastText(), "用户信息表中没有记录，保存失败！");
    EXPECT_EQ(window.ShopName, "宝贝屋");
    EXPECT_EQ(main.windowTitle(), "沃岚母婴用品店管理系统6.2版     用户名称：宝贝屋");
    // Cleared before the local windows go out of scope; otherwise later tests would find pointers
    // to destroyed objects.
    mainForm = nullptr;
    userinfoForm = nullptr;
}

// Leaving at the login never reaches the exit of the main window, so the connection has to be
// closed here.
TEST(Login, ClosingTheLoginWindowClosesTheConnection)
{
    Started s;
    LoginForm->BitBtn2->click();
    EXPECT_FALSE(LoginForm->isVisible());
    EXPECT_FALSE(vekoralDMForm->mainADOC->isOpen());
}

TEST(FrameDialogs, AreFinishedFromTheKeyboard)
{
    Started s;
    s.login("超级用户", TestShop::SuperPassword);
    s.hook.messages.clear();
    struct Case {
        const char* what;
        std::function<void()> open;
        QString keys;
        QString message;   // the refusal, or empty for a save
    };
    // Each dialog gets its keys typed into whichever box has the focus.
    const auto typeInto = [&s](const QString& keys) {
        // Takes the keys by value because the handlers run later, after typeInto has returned.
        const auto type = [keys](QDialog* d) { operatorTypes(d, keys); };
        // Registered for four dialog types at once, since a case does not say which of them its
        // command opens.
        s.hook.onModal<TreloginForm>(type);
        s.hook.onModal<TchangemmForm>(type);
        s.hook.onModal<TuserinfoForm>(type);
        s.hook.onModal<TgzrysingleForm>(type);
    };
    // The cases share one program and build on each other. The shift change with 1234 has to come
    // before the password becomes abcd, and clerk is refused once before being saved.
    const Case cases[] = {
        {"换班登录, wrong password", app::OpenShiftChange, "\nnope\n", "操作密码不正确，不能换班登录！"},
        {"换班登录", app::OpenShiftChange, "\n1234\n", ""},
        {"操作人员, no password", [] { app::OpenAddOperator(); }, "clerk\n\n\n", "操作密码不能为空！"},
        {"操作人员", [] { app::OpenAddOperator(); }, "clerk\npw\npw\n", ""},
        {"更改密码, passwords differ", app::OpenPasswordChange, "1234\nab\nac\n", "两次密码不同，请重新输入！"},
        {"更改密码", app::OpenPasswordChange, "1234\nabcd\nabcd\n", ""},
        {"用户信息设置", app::OpenShopInformation, "\n\n\n\n\n", ""},
    };
    for (const Case& c : cases) {
        s.hook.messages.clear();
        typeInto(c.keys);
        c.open();
        EXPECT_EQ(s.hook.lastText(), c.message) << c.what;
    }
    // An empty message alone does not prove a save, so the stored passwords are checked as well.
    EXPECT_TRUE(app::PasswordMatches("abcd", *app::storedOperatorPassword("超级用户")));
    EXPECT_TRUE(app::PasswordMatches("pw", *app::storedOperatorPassword("clerk")));
    EXPECT_EQ(LoginForm->OperatorName, "超级用户");
}

TEST(Login, PasswordBoxesMaskWithStars)
{
    Started s;
    for (QLineEdit* box : {LoginForm->Edit1, reloginForm->Edit1, changemmForm->Edit1, changemmForm->Edit3}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The mask character is up to the style and is often a bullet, so it is asked of the box's
        // own style with the box passed along.
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), '*');
    }
}

TEST(Login, TheLayoutFollowsEverySizeTheWindowIsGivenAfterTheLogin)
{
    Started s;
    s.login("超级用户", TestShop::SuperPassword);
    // Taken before events are processed, so this is the width that the login itself laid the
    // diagram out for.
    const int atLogin = mainForm->Panel1->width();
    // The window system's maximized size arrives after the login's layout.
    QApplication::processEvents();
    const int maximized = mainForm->Panel1->width();
    ASSERT_NE(maximized, atLogin) << "the maximized size came before the login's layout: nothing to check";
    const QString title = app::navDiagram(1).title;
    EXPECT_EQ(mainForm->diagramPicture(title)->x(), app::layoutDiagram(1, maximized).titleLeft);
    // A window manager that shows it at 1000 x 700 and maximizes it a moment later: each size is laid out.
    int before = maximized;
    // The second width is 400 above the maximized one, so it differs both from 1000 and from the
    // size before.
    for (const QSize size : {QSize(1000, 700), QSize(maximized + 400, 700)}) {
        mainForm->showNormal();
        mainForm->resize(size);
        QApplication::processEvents();
        // Stops the test if the width did not change, because the old layout would then pass
        // without having been redone.
        ASSERT_NE(mainForm->Panel1->width(), before) << size.width();
        before = mainForm->Panel1->width();
        EXPECT_EQ(mainForm->diagramPicture(title)->x(), app::layoutDiagram(1, mainForm->Panel1->width()).titleLeft)
            << size.width();
    }
    mainForm->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(mainForm->diagramPicture(title)->x(), app::layoutDiagram(1, mainForm->Panel1->width()).titleLeft);
}
