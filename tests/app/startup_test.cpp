/*
 * Runs the start-up on a prepared folder and checks both ways it can end: with code 0, the
 * database open and the windows made, or with code 1, one message box and nothing left open. Most
 * tests make a TestShop with false and leave the opening to startup::prepare; after a success they
 * call startup::teardown while the shop is still there. Faults are made first, by spoiling files,
 * permissions or the format, or by letting another process hold the lock. Snapshots from dataFiles
 * then show whether the start-up wrote anything. The input method tests follow one setting from
 * its dialog to the controls.
 */
#include "app/instancelock.h"
#include "app/loginform.h"
#include "app/registration.h"
#include "app/runcommand.h"
#include "app/schema.h"
#include "app/settings.h"
#include "app/srfform.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// Counts what the user would see; windows that are built but hidden are left out.
int visibleWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) ++n;
    return n;
}

} // namespace

TEST(Startup, OpensTheDatabaseAndCreatesTheWindows)
{
    TestShop shop(false);
    ScriptedHook hook;
    // Fatal on failure, because the lines below go through vekoralDMForm, which is null after a
    // failed start.
    ASSERT_EQ(startup::prepare(), 0);
    EXPECT_TRUE(hook.messages.empty());
    ASSERT_NE(vekoralDMForm, nullptr);
    EXPECT_TRUE(vekoralDMForm->mainADOC->isOpen());
    EXPECT_NE(srfForm, nullptr);
    startup::teardown();
}

TEST(Startup, TheLoginWindowTakesTypingWhileTheOtherWindowsAreMadeAndHoldsWhatWouldAct)
{
    TestShop shop(false);
    ScriptedHook hook;
    ASSERT_EQ(startup::prepareLogin(), 0);
    app::showLoginWindow();
    // The native window exists only once the login is shown, so its handle is asked for after
    // showLoginWindow.
    QWindow* window = LoginForm->windowHandle();
    ASSERT_NE(window, nullptr);
    LoginForm->activateWindow();
    LoginForm->Edit1->setFocus();
    // Keys as the platform delivers them, pressed the moment the window shows.
    const auto press = [window](Qt::Key key, const QString& text) {
        // Posted, not sent: the events stay in the queue until the start-up itself processes
        // events between making its windows. Qt takes over the posted events and deletes them.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, text));
    };
    press(Qt::Key_1, "1");
    press(Qt::Key_Return, QString());   // logs in: waits for every window
    press(Qt::Key_2, "2");              // after it: waits too, to keep the order
    bool typedBeforeTheLastWindow = false;
    // srfForm marks the last window here. The flag turns true only if the "1" reaches the box
    // while srfForm is still null, which shows that typing is not held up until the end.
    QObject::connect(LoginForm->Edit1, &QLineEdit::textChanged, LoginForm, [&](const QString& text) {
        if (text == "1" && !srfForm) typedBeforeTheLastWindow = true;
    });

    ASSERT_EQ(startup::finishStartupBehindLogin(), 0);
    EXPECT_TRUE(typedBeforeTheLastWindow);
    // Only the "1" has arrived. Had the "2" overtaken the Enter, the box would read "12" and the
    // wrong text would be tried as the password.
    EXPECT_EQ(LoginForm->Edit1->text(), "1");
    EXPECT_TRUE(hook.messages.empty());

    // Then in order: Enter tries the password "1", which is wrong and clears the box, then "2".
    QCoreApplication::processEvents();
    EXPECT_EQ(hook.lastText(), QStringLiteral("您输入的密码不对，不能登录！"));
    EXPECT_EQ(LoginForm->Edit1->text(), "2");
    EXPECT_TRUE(LoginForm->isVisible());
    startup::teardown();
}

TEST(Startup, WrongPasswordMissingOrDamagedFileEndWithTheDatabaseTextAndCode1)
{
    struct Case {
        const char* what;
        void (*spoil)(TestShop&);
    };
    const Case cases[] = {
        {"wrong password", [](TestShop&) { app::writeDatabasePassword("wrongwrong12"); }},
        {"missing file", [](TestShop& s) { QFile::remove(s.databasePath()); }},
        {"damaged file", [](TestShop& s) {
             QFile f(s.databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
         }},
        {"missing password setting", [](TestShop&) { QFile::remove(app::databasePasswordPath()); }},
    };
    // Each case gets its own shop, spoiled before the start, so no damage carries over to the
    // next.
    for (const Case& c : cases) {
        TestShop shop(false);
        c.spoil(shop);
        ScriptedHook hook;
        EXPECT_EQ(startup::prepare(), 1) << c.what;
        ASSERT_EQ(hook.messages.size(), 1u) << c.what;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_EQ(hook.messages[0].title, "提示信息");
        EXPECT_FALSE(hook.messages[0].text.isEmpty());
        // The box is seen by whoever sits at the till, so the database password must not be part
        // of the text.
        EXPECT_FALSE(hook.messages[0].text.contains(TestShop::DatabasePassword));
        // No window is left, the start-up picture included.
        EXPECT_EQ(srfForm, nullptr);
        EXPECT_EQ(vekoralDMForm, nullptr);
        EXPECT_EQ(visibleWindows(), 0) << c.what;
        // A file that cannot be opened must still be there afterwards; only the case that removed
        // it may find none.
        EXPECT_TRUE(QFileInfo::exists(shop.databasePath()) || QString(c.what) == "missing file");
    }
}

TEST(Startup, DatabasePasswordFileIsReadableByItsOwnerOnly)
{
    TestShop shop(false);
    const auto perms = QFile::permissions(app::databasePasswordPath());
    EXPECT_TRUE(perms & QFile::ReadOwner);
    // True if even one of these bits is set, so the check demands that group and others have none
    // of them.
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(app::readDatabasePassword(), TestShop::DatabasePassword);
}

TEST(InputMethod, TheFixedListHolds150ControlsOn68Windows)
{
    const auto& list = app::inputMethodControls();
    EXPECT_EQ(list.size(), 150);
    // The list holds pairs of window and control. The set counts a window once however many of its
    // controls are listed, which is how 150 pairs come down to 68 windows.
    QSet<QString> windows;
    int memos = 0;
    for (const auto& [w, c] : list) {
        windows.insert(w);
        if (c.startsWith("Memo")) ++memos;
    }
    EXPECT_EQ(windows.size(), 68);
    EXPECT_EQ(memos, 9);
}

TEST(InputMethod, DialogWritesTheTrimmedChoiceOrEmptyAndCancelWritesNothing)
{
    TestShop shop;
    ScriptedHook hook;
    TsrfForm dialog;
    dialog.ComboBox1->clear();
    dialog.ComboBox1->addItems({" pinyin ", "wubi"});

    // No entry is chosen. Cancel must then leave no settings file at all, while OK writes an empty
    // value.
    dialog.ComboBox1->setCurrentIndex(-1);
    hook.onModal<TsrfForm>([](TsrfForm* d) { d->BitBtn2->click(); });
    dialog.showModal();
    EXPECT_FALSE(QFileInfo::exists(app::settingsFilePath()));

    hook.onModal<TsrfForm>([](TsrfForm* d) { d->BitBtn1->click(); });
    dialog.showModal();
    // The default "unset" would come back if the key were missing, so the empty text proves that
    // an empty value was written.
    EXPECT_EQ(app::readSetting("Input", "unset"), "");

    dialog.ComboBox1->setCurrentIndex(0);
    // The handler set above still answers for this window and presses OK again, now with " pinyin
    // " chosen.
    dialog.showModal();
    EXPECT_EQ(app::readSetting("Input"), "pinyin");
    // Read past the program's own functions, to see that the file has the one group and no other.
    QSettings raw(app::settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(raw.childGroups(), QStringList{"vekoral"});
}

TEST(InputMethod, StartupAppliesTheSettingToTheListedControls)
{
    TestShop shop(false);
    ScriptedHook hook;
    // Written before the start, because prepare is what reads the setting and hands it to the
    // controls.
    app::writeSetting("Input", "pinyin");
    ASSERT_EQ(startup::prepare(), 0);
    // Every listed control of the windows built so far carries the name.
    int applied = 0;
    QSet<QString> windows;
    // Windows are matched by class name, which is what the list uses. A listed control that its
    // window does not have is a failure, so a renamed control cannot quietly drop out.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        for (const auto& [window, control] : app::inputMethodControls()) {
            if (window != cls) continue;
            QWidget* c = w->findChild<QWidget*>(control);
            ASSERT_NE(c, nullptr) << window.toStdString() << "." << control.toStdString();
            EXPECT_EQ(c->property("imeName").toString(), "pinyin");
            windows.insert(window);
            ++applied;
        }
    }
    // Windows of the program, the till and the members are among them, so the setting reached each part.
    for (const char* window : {"TuserinfoForm", "TzjxfForm", "ThyxxForm"}) EXPECT_TRUE(windows.contains(window)) << window;
    // No control off the list has it.
    int named = 0;
    // Counts the name on every widget, the windows themselves included. As each listed control was
    // found to carry it, an equal count leaves none for a control off the list.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QList<QWidget*> all = w->findChildren<QWidget*>() << w;
        for (QWidget* c : all)
            if (c->property("imeName").isValid()) ++named;
    }
    EXPECT_EQ(named, applied);
    startup::teardown();
}

namespace {

QByteArray bytesOf(const QString& path)
{
    // The substitute text keeps a missing or unreadable file apart from an empty one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Every file of the data folder with its bytes; the lock file a start leaves holds nothing.
QMap<QString, QByteArray> dataFiles(const TestShop& shop)
{
    // Keyed by file name, so a file that appears, such as a journal or a temporary copy, shows up
    // as a difference just like changed bytes. Of a folder only its presence is noted, not its
    // contents.
    QMap<QString, QByteArray> out;
    const QDir data(shop.folder() + "/data");
    for (const QFileInfo& f : data.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (f.fileName() == "vekor.lock") continue;
        out[f.fileName()] = f.isDir() ? QByteArray("(folder)") : bytesOf(f.absoluteFilePath());
    }
    return out;
}

void setPermissions(const QString& path, QFile::Permissions p) { ASSERT_TRUE(QFile::setPermissions(path, p)); }

// Opens the shop's file directly, for the cases that spoil its contents.
void withDatabase(TestShop& shop, const std::function<void(db::Connection&)>& fn)
{
    // The connection is closed again before returning, so the start-up that follows does not meet
    // a lock of the test's own.
    db::Connection c;
    c.open(shop.databasePath(), TestShop::DatabasePassword);
    fn(c);
    c.close();
}

} // namespace

TEST(Startup, EveryFaultOfTheFilesIsToldWithTheFileAndTheStepAndChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TestShop&)> spoil;
        // Has to open the first line of the box; the path must end that same line.
        QString expectedStart;        // the sentence, naming the file
        // May stand anywhere in the box.
        QString expectedAlso;         // the database's (or the system's) own text, or a step
        // Gives back the permissions a case took away, so the folder can be written again when its
        // shop ends. Cases that spoil only contents leave it null.
        std::function<void(TestShop&)> mend = nullptr;
    };
    const Case cases[] = {
        {"missing database", [](TestShop& s) { QFile::remove(s.databasePath()); }, "找不到数据库文件：",
         "unable to open database file"},
        {"missing key file", [](TestShop&) { QFile::remove(app::databasePasswordPath()); }, "找不到数据库密钥文件：",
         "vekor.key"},
        {"empty key file",
         [](TestShop&) {
             // A space and a line break count as empty, so the test holds more than a file of 0
             // bytes would.
             QFile f(app::databasePasswordPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(" \n");
         },
         "数据库密钥文件是空的：", "替换"},
        {"unreadable key file",
         [](TestShop&) {
             // A folder in the place of the file makes the reading fail with EISDIR, whoever runs
             // the test; taking away permissions would not stop an administrator.
             QFile::remove(app::databasePasswordPath());
             QDir().mkpath(app::databasePasswordPath());
         },
         "数据库密钥文件不能读取：", QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"malformed key file",
         [](TestShop&) { app::writeDatabasePassword("password=not-a-key"); },
         "数据库密钥文件的格式不对：", "替换"},
        {"key file with a digit missing",
         [](TestShop&) {
             // The text has 61 hexadecimal digits where 64 are wanted. It must be told as a fault
             // in the key's format, not as a key that does not fit.
             app::writeDatabasePassword("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221");
         },
         "数据库密钥文件的格式不对：", "既不是64位十六进制数字的密钥"},
        {"wrong key",
         [](TestShop&) {
             // With 64 digits the format is right, so the fault shows only when the database is
             // read. SQLite cannot tell a wrong key from a file that is no database, hence its
             // wording.
             app::writeDatabasePassword("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");
         },
         "数据库文件不能打开：", "file is encrypted or is not a database"},
        {"0-byte database",
         [](TestShop& s) {
             // SQLite takes an empty file for a new, empty database and opens it without
             // complaint, so the start-up has to notice this by itself.
             QFile f(s.databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         "数据库文件不完整，或不是本系统的数据库：", "准备工具"},
        {"half-prepared folder",
         [](TestShop& s) {
             // What a preparation that stopped part way used to leave: some tables, no format.
             QFile::remove(s.databasePath());
             db::Connection c;
             c.open(s.databasePath(), TestShop::DatabasePassword, true);
             c.exec("create table [商品信息] ([编号] INTEGER PRIMARY KEY AUTOINCREMENT, [商品编号] TEXT)");
             c.close();
         },
         "数据库文件不完整，或不是本系统的数据库：", "准备工具"},
        {"half-prepared folder of this preparation tool",
         [](TestShop& s) {
             // Its files under their temporary names only: no database yet, and no key.
             QFile::rename(s.databasePath(), s.databasePath() + ".part");
             // The key is gone too, yet the sentence expected is the one about the database: of
             // two missing files that one is told first.
             QFile::rename(app::databasePasswordPath(), app::databasePasswordPath() + ".part");
         },
         "找不到数据库文件：", "准备工具"},
        {"damaged page of [操作人员]",
         [](TestShop& s) { damageTable(s.databasePath(), "操作人员"); },
         "数据库文件已损坏，不能读取：", "database disk image is malformed"},
        {"database of a newer format",
         [](TestShop& s) { withDatabase(s, [](db::Connection& c) { c.exec("PRAGMA user_version = 99"); }); },
         "数据库文件的格式（第99版）比本系统新，不能使用：", "较新版本"},
        {"read-only database file",
         [](TestShop& s) { setPermissions(s.databasePath(), QFile::ReadOwner | QFile::ReadUser); },
         "数据库文件只读，不能使用：", "可以写入",
         [](TestShop& s) { setPermissions(s.databasePath(), QFile::ReadOwner | QFile::WriteOwner); }},
        {"read-only data folder",
         [](TestShop& s) {
             // The database file itself stays writable here. SQLite also has to create its journal
             // beside it, so a folder that takes no new files makes the database read-only in
             // effect.
             setPermissions(s.folder() + "/data", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
         },
         "数据库文件只读，不能使用：", "可以写入",
         [](TestShop& s) {
             setPermissions(s.folder() + "/data",
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                                | QFile::ExeUser);
         }},
    };
    for (const Case& c : cases) {
        TestShop shop(false);
        c.spoil(shop);
        // Taken after the spoiling, so the comparison below is with the damaged state and shows
        // what the start-up did to it.
        const auto before = dataFiles(shop);
        ScriptedHook hook;
        EXPECT_EQ(startup::prepare(), 1) << c.what;
        ASSERT_EQ(hook.messages.size(), 1u) << c.what;
        const QString text = hook.messages[0].text;
        const QString file = text.section('\n', 0, 0);
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error) << c.what;
        EXPECT_TRUE(file.startsWith(c.expectedStart)) << c.what << ": " << text;
        // The sentence names the file it is about and goes on with what to do.
        const bool aboutKey = QString(c.what).contains("key file");
        // The file to expect is picked by the words "key file" in the case's name, so a new or
        // renamed case about the key must keep them.
        EXPECT_TRUE(file.endsWith(aboutKey ? app::databasePasswordPath() : shop.databasePath())) << c.what << ": " << text;
        EXPECT_GE(text.count('\n'), 1) << c.what << ": " << text;
        EXPECT_TRUE(text.contains(c.expectedAlso)) << c.what << ": " << text;
        // "not an error" is SQLite's text for success. It would turn up if the message were
        // fetched after the failure had already been cleared.
        EXPECT_FALSE(text.contains("not an error", Qt::CaseInsensitive)) << c.what;
        EXPECT_FALSE(text.contains(TestShop::DatabasePassword)) << c.what;
        EXPECT_EQ(vekoralDMForm, nullptr) << c.what;
        EXPECT_EQ(visibleWindows(), 0) << c.what;
        EXPECT_EQ(dataFiles(shop), before) << c.what;
        // Last, because the checks above have to see the folder as the start-up left it.
        if (c.mend) c.mend(shop);
    }
}

TEST(Startup, AnEarlierPreparationStoppedInItsTransactionIsRolledBackAndRefused)
{
    TestShop shop(false);
    const QByteArray key = bytesOf(app::databasePasswordPath());
    // The database and its rollback journal as a preparation killed part way left them.
    const QString source = shop.folder() + "/being-prepared.wod";
    db::Connection c;
    c.open(source, TestShop::DatabasePassword, true);
    // With room for two pages only, SQLite has to write changed pages to the file before the
    // commit and save the old ones in the journal. With a large cache the file would show no trace
    // of the open transaction.
    c.exec("PRAGMA cache_size = 2");
    // Outside the transaction, so this table is committed at once and is what the rollback must
    // come back to.
    c.exec("create table [一] ([x])");
    c.exec("BEGIN");
    // Fifty rows of 3000 random bytes make about 150 KB, far more than the cache holds.
    for (int i = 0; i < 50; ++i) c.exec(QStringLiteral("create table [t%1] ([x]); insert into [t%1] values (randomblob(3000))").arg(i));
    QFile::remove(shop.databasePath());
    // Copied while the transaction is open, which gives the state a killed process leaves. The
    // journal must carry the database's name with "-journal" added, or SQLite would not find it
    // and would read the half-written pages as good.
    ASSERT_TRUE(QFile::copy(source, shop.databasePath()));
    ASSERT_TRUE(QFile::copy(source + "-journal", shop.databasePath() + "-journal"));
    // Only after the copying: a rollback ends the transaction and with it the journal the copy
    // needs.
    c.exec("ROLLBACK");
    c.close();

    ScriptedHook hook;
    EXPECT_EQ(startup::prepare(), 1);
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_TRUE(hook.lastText().startsWith("数据库文件不完整，或不是本系统的数据库：" + shop.databasePath())) << hook.lastText();
    // The database is back where its last commit left it; the key is as it was.
    EXPECT_FALSE(QFileInfo::exists(shop.databasePath() + "-journal"));
    EXPECT_EQ(bytesOf(app::databasePasswordPath()), key);
    withDatabase(shop, [](db::Connection& back) {
        // The one entry is [一]; the fifty tables of the open transaction are gone.
        EXPECT_EQ(back.scalar("select count(*) from sqlite_master").toInt(), 1);
    });
}

TEST(Startup, AnOlderInstallationStillOpensAndItsDataBecomeTheOwnersOnly)
{
    TestShop shop(false);
    const QString older = "abcdefgh1234";   // the 12-character password earlier preparations wrote
    QFile::remove(shop.databasePath());
    app::createDatabaseFile(shop.databasePath(), older, TestShop::SuperPassword);
    app::writeDatabasePassword(older);
    const QString data = shop.folder() + "/data";
    // Adds the rights of group and others to the ones already set, so the start-up has something
    // to take away.
    QFile::setPermissions(data, QFile::permissions(data) | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(shop.databasePath(), QFile::permissions(shop.databasePath()) | QFile::ReadOther);
    ScriptedHook hook;
    ASSERT_EQ(startup::prepare(), 0) << hook.lastText();
    EXPECT_TRUE(vekoralDMForm->mainADOC->isOpen());
    const QFile::Permissions others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Any single bit left for group or others fails; the owner's own rights are not looked at
    // here.
    EXPECT_FALSE(QFile::permissions(data) & others);
    EXPECT_FALSE(QFile::permissions(shop.databasePath()) & others);
    // Pinned settings: what a later SQLCipher needs to be told to read the file as written.
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("PRAGMA cipher_page_size").toInt(), 4096);
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("PRAGMA kdf_iter").toInt(), 64000);
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("PRAGMA busy_timeout").toInt(), 5000);
    startup::teardown();
}

TEST(Startup, ASecondCopyOnTheSameFolderIsRefused)
{
    TestShop shop(false);
    ScriptedHook hook;
    // The first copy, another process, holds the folder.
    QProcess first;
    // With --close the lock stays with flock itself and is not handed on to sleep. Otherwise
    // killing flock below would leave sleep holding the folder for the rest of its 30 seconds.
    first.start("flock", {"--close", app::instanceLockPath(), "sleep", "30"});
    ASSERT_TRUE(first.waitForStarted());
    bool held = false;
    // waitForStarted tells that the process runs, not that it has the lock, so the lock is probed
    // up to 500 times, 10 ms apart, about five seconds in all. Each probe lives for one round, as
    // one that gets the lock itself must not keep it from the other process.
    for (int i = 0; i < 500 && !held; ++i) {
        app::InstanceLock probe;
        held = probe.take(app::instanceLockPath()) == app::InstanceLock::Result::HeldElsewhere;
        if (!held) QThread::msleep(10);
    }
    ASSERT_TRUE(held);
    // A restore killed earlier left its copy; only the copy that holds the folder clears it.
    const QString leftover = shop.folder() + "/data/vekor.wod.Kx81pQ";
    {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a copy");
        // Flushed before the time is set, because a write at closing would make the file new
        // again.
        f.flush();
        // A minute before this instance started, so the file counts as left by an earlier run.
        ASSERT_TRUE(f.setFileTime(app::instanceStarted().addSecs(-60), QFileDevice::FileModificationTime));
    }
    const auto before = dataFiles(shop);

    EXPECT_EQ(startup::prepare(), 1);
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].text, "系统已经在运行！");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(vekoralDMForm, nullptr);
    // The leftover is part of the snapshot, so the refused copy has not cleared it either.
    EXPECT_EQ(dataFiles(shop), before);

    first.kill();
    // The lock is free only once the process has really ended, so the next start must not come
    // before that.
    first.waitForFinished();
    hook.messages.clear();
    // Once it has gone the folder is free; while this copy runs, the next one is refused.
    ASSERT_EQ(startup::prepare(), 0) << hook.lastText();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    // The refusal holds inside one process as well, so a second lock object can stand for the next
    // copy.
    app::InstanceLock second;
    EXPECT_EQ(second.take(app::instanceLockPath()), app::InstanceLock::Result::HeldElsewhere);
    startup::teardown();
    // The same object that was refused a moment ago now succeeds, so teardown has let the folder
    // go.
    EXPECT_EQ(second.take(app::instanceLockPath()), app::InstanceLock::Result::Taken);
}

TEST(Startup, ADatabaseOfTheFirstFormatGetsItsUniqueIndexesOrIsRefusedUnchanged)
{
    // The first format: the same tables, numbered plain indexes.
    const auto makeFirstFormat = [](TestShop& shop) {
        withDatabase(shop, [](db::Connection& c) {
            QStringList indexes;
            {
                // Indexes that SQLite makes by itself for a UNIQUE or PRIMARY KEY have no sql text
                // and cannot be dropped, so they are left out. The names are collected first and
                // the statement ends with its block, since an index cannot be dropped while a
                // select is still being read.
                db::Statement st(c, "select name from sqlite_master where type='index' and sql is not null", {});
                while (st.step()) indexes << st.value(0).toString();
            }
            for (const QString& ix : indexes) c.exec("drop index [" + ix + "]");
            c.exec("create index [ix1] on [商品信息] ([商品编号])");
            c.exec("PRAGMA user_version = 1");
        });
    };
    {
        TestShop shop(false);
        makeFirstFormat(shop);
        ScriptedHook hook;
        ASSERT_EQ(startup::prepare(), 0) << hook.lastText();
        auto& c = *vekoralDMForm->mainADOC;
        // The version has moved from 1 to the current one, so the next start has nothing left to
        // upgrade.
        EXPECT_EQ(c.scalar("PRAGMA user_version").toInt(), app::SchemaVersion);
        EXPECT_EQ(c.scalar("select count(*) from sqlite_master where name='ix1'").toInt(), 0);
        // 主仓库 is there as a seed row. This second one was possible under the plain indexes, and
        // its refusal shows that a unique index has taken their place.
        EXPECT_THROW(c.exec("insert into [仓库] ([仓库名称]) values ('主仓库')"), db::DbError);
        startup::teardown();
    }
    {
        TestShop shop(false);
        makeFirstFormat(shop);
        // Goes in because the unique index has just been dropped. The two equal names then make it
        // impossible to build that index again, which is what stops the upgrade.
        withDatabase(shop, [](db::Connection& c) { c.exec("insert into [仓库] ([仓库名称]) values ('主仓库')"); });
        const auto before = dataFiles(shop);
        ScriptedHook hook;
        EXPECT_EQ(startup::prepare(), 1);
        ASSERT_EQ(hook.messages.size(), 1u);
        EXPECT_TRUE(hook.lastText().startsWith("数据库文件不能升级到本版本的格式：")) << hook.lastText();
        // The box names the table and the column, so the user can find the doubled entry.
        EXPECT_TRUE(hook.lastText().contains("[仓库].[仓库名称]")) << hook.lastText();
        // The bytes are compared, so indexes already dropped or built before the doubled name was
        // met, and the version number too, must be as they were.
        EXPECT_EQ(dataFiles(shop), before);
    }
}

TEST(Startup, ADamagedPageOutsideTheOperatorsIsToldWhereItIsMetAndTheProgramGoesOn)
{
    TestShop shop(false);
    withDatabase(shop, [](db::Connection& c) {
        c.exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[禁用],[类别编号]) values ('0001','奶瓶','个','否',1)");
    });
    damageTable(shop.databasePath(), "商品信息");
    const auto before = dataFiles(shop);
    ScriptedHook hook;
    // The operators are whole, so the start-up and the login read what they need.
    ASSERT_EQ(startup::prepare(), 0);
    EXPECT_TRUE(hook.messages.empty()) << hook.lastText();
    setOperator("超级用户");

    // 商品管理 reads the goods: the box says which file is damaged and how to get a whole one back.
    EXPECT_TRUE(app::runCommand("N39"));
    // runCommand answers true although the goods could not be read: the command was allowed and
    // carried out, and the failure was told in a box instead of being passed on.
    ASSERT_EQ(hook.messages.size(), 1u);
    const QStringList lines = hook.messages[0].text.split('\n');
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
    // One line each for the damaged file, the way to get a whole one back, and SQLite's own text.
    ASSERT_EQ(lines.size(), 3) << hook.lastText();
    EXPECT_EQ(lines[0], "数据库文件已损坏，不能读取：" + QFileInfo(shop.databasePath()).absoluteFilePath());
    EXPECT_TRUE(lines[1].contains("从备份恢复") && lines[1].contains("数据恢复")) << lines[1];
    EXPECT_EQ(lines[2], "database disk image is malformed");
    EXPECT_TRUE(hook.modalsShown.isEmpty());

    // The program goes on: the rest of the file reads, and nothing was written.
    ASSERT_TRUE(vekoralDMForm->mainADOC->isOpen());
    // A transaction left open by the failed read would take in every later change without
    // committing it.
    EXPECT_EQ(vekoralDMForm->mainADOC->transactionDepth(), 0);
    EXPECT_GT(vekoralDMForm->mainADOC->scalar("select count(*) from [操作人员]").toInt(), 0);
    startup::teardown();
    // Compared after teardown, so closing the database is covered too.
    EXPECT_EQ(dataFiles(shop), before);
}
