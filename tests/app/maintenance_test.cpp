// Backup, restore, compacting and clearing, through their commands and windows.

#include "app/backupform.h"
#include "app/instancelock.h"
#include "app/maintenance.h"
#include "app/restoreform.h"
#include "app/runcommand.h"
#include "app/schema.h"
#include "app/selctdirectoryform.h"
#include "app/settings.h"
#include "app/sjqlform.h"
#include "app/sjysform.h"
#include "app/vekoraldmform.h"
#include "app/ysgcform.h"
#include "basedata/numbering.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/mount.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// the same, here and in hashOf. Tests for which the difference matters check existence separately.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion ends only this helper, not the test that called it. The bytes are flushed and the
// file closed on return, so a caller can reopen it at once to change its time.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    f.write(bytes);
}

QByteArray hashOf(const QString& path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

// Hidden files and folders are listed too, and sorted by name. Comparing the result with a literal
// list therefore also catches a stray working file left beside the expected ones.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Google Test builds a new fixture for each test, so each one starts with its own shop folder,
// database and windows. A test scripts the windows it expects through the hook, runs a command by
// its code, then looks at the messages, the files and the connection.
class Maintenance : public ::testing::Test {
public:
    Maintenance()
    {
        setOperator("超级用户");
        startup::createWindows();
        startup::registerCommands();
    }
    ~Maintenance() override { startup::teardown(); }

    // Goes through the global window on each call, so it is the program's own connection that is
    // inspected. Tests that close or replace the database see the effect here.
    db::Connection& conn() { return *vekoralDMForm->mainADOC; }
    QString dataFolder() const { return shop.folder() + "/data"; }
    int count(const QString& sql) { return conn().scalar(sql).toInt(); }
    int goodsCount() { return count("select count(*) from [商品信息]"); }

    // Fills a half-open range: addGoods(0, 5) writes G00000 to G00004, and addGoods(2, 9) carries
    // on after addGoods(0, 2) without repeating a code. The 200-character remark makes the rows
    // bulky enough for deletions to free whole pages. A single transaction spares a commit per
    // row.
    void addGoods(int from, int to)
    {
        db::inTransaction(conn(), [&] {
            for (int i = from; i < to; ++i)
                conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[禁用],[备注]) values(:b,:n,'个','否',:r)",
                            {{"b", QStringLiteral("G%1").arg(i, 5, 10, QChar('0'))},
                             {"n", QStringLiteral("商品%1").arg(i)},
                             {"r", QString(200, QChar('x'))}});
        });
    }

    // Every row of every table, table by table, in table order.
    QMap<QString, QByteArray> tableContents()
    {
        // One digest per table keeps the map small, and two snapshots can be compared whole or
        // table by table. Tests drop the keys they expect to change before comparing.
        QMap<QString, QByteArray> out;
        for (const app::TableDef& t : app::databaseTables()) {
            QByteArray all;
            db::Statement st(conn(), QStringLiteral("select * from [%1] order by rowid").arg(t.name), {});
            // The separator ends each value, so "ab" followed by "c" does not hash like "a"
            // followed by "bc". A null becomes empty text and so looks the same as an empty
            // string.
            while (st.step())
                for (int c = 0; c < st.columnCount(); ++c) all += st.value(c).toString().toUtf8() + '\x1f';
            out.insert(t.name, QCryptographicHash::hash(all, QCryptographicHash::Sha1));
        }
        return out;
    }

    // Both members exist before the constructor's body creates the windows. They are destroyed
    // after the destructor's body has run teardown, the hook first and the shop's folder last.
    TestShop shop;
    ScriptedHook hook;
};

} // namespace

// Runs the same backup twice: the first has to create the folder, the second finds a copy already
// there. Equal hashes mean the copy matches the database file byte for byte.
TEST_F(Maintenance, BackupCopiesTheDatabaseIntoTheBackupFolderAndReplacesAnEarlierCopy)
{
    const QString folder = shop.folder() + "/backup";
    const auto backUp = [&] {
        // The handler is registered before the command runs, because the window is modal and the
        // click has to come from inside it. A hidden window after the click is the sign of
        // success; the failure tests expect it to stay visible.
        hook.onModal<TbackupForm>([&](TbackupForm* f) {
            EXPECT_EQ(f->Edit1->text(), folder);
            f->BitBtn1->click();
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_TRUE(app::runCommand("N45"));
    };
    backUp();
    EXPECT_EQ(hook.lastText(), "恭喜，您已经备份数据成功！");
    EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);
    EXPECT_EQ(hashOf(folder + "/vekor.wob"), hashOf(shop.databasePath()));
    // A new shop gets the folder, for its owner alone; the copy is its owner's too.
    EXPECT_FALSE(QFile::permissions(folder) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup));
    EXPECT_FALSE(QFile::permissions(folder + "/vekor.wob") & (QFile::ReadOther | QFile::ReadGroup));
    EXPECT_TRUE(conn().isOpen());

    // The new rows make the database differ from the first copy, so the next hash comparison fails
    // if the old copy stayed in place.
    addGoods(0, 5);
    backUp();
    EXPECT_EQ(hashOf(folder + "/vekor.wob"), hashOf(shop.databasePath()));
    // A single entry also shows that no partly written copy was left under a temporary name.
    EXPECT_EQ(entries(folder), QStringList{"vekor.wob"});
}

TEST_F(Maintenance, CopiesLeftByAKilledCopyGoAtStartUpAndBeforeABackupAndNothingElseDoes)
{
    const QString backup = shop.folder() + "/backup";
    QDir().mkpath(backup);
    // One hour before this instance started. Age counts as well as the name: a matching file
    // written after the start may be a copy still being made, and has to stay.
    const QDateTime before = app::instanceStarted().addSecs(-3600);
    struct Case {
        QString folder;
        QString name;
        bool removed;
    };
    // The rows to be removed are a database or backup name followed by a dot and exactly six
    // letters or digits. The others each miss that pattern somewhere: the suffix's length, an
    // underscore in it, the stem, or text after it.
    const Case cases[] = {
        {dataFolder(), "vekor.wod.aZ09xQ", true},        // a killed restore
        {backup, "vekor.wob.Qq7Rt2", true},              // a killed manual backup
        {backup, "vekor240309.wob.k3Lm9P", true},         // a killed automatic copy
        {dataFolder(), "vekor.wod.abc12", false},         // five characters
        {dataFolder(), "vekor.wod.abc1234", false},       // seven
        {dataFolder(), "vekor.wod.ab_123", false},
        {dataFolder(), "vekor1.wod.abc123", false},
        {backup, "xvekor.wob.abc123", false},
        {backup, "vekor.wob.abc123.txt", false},
        {backup, "notes.txt", false},
    };
    // Writing stamps a file with the present time, so the time is set back afterwards, through a
    // second handle that does not truncate the contents.
    for (const Case& c : cases) {
        writeFile(c.folder + "/" + c.name, "leftover");
        QFile f(c.folder + "/" + c.name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(before, QFileDevice::FileModificationTime));
    }
    // Written since this copy of the program started: not a leftover of an earlier one.
    writeFile(dataFolder() + "/vekor.wod.NewOne", "in the making");
    // A link and a folder under a leftover's name stay, and so does the link's target.
    writeFile(shop.folder() + "/target", "kept");
    ASSERT_TRUE(QFile::link(shop.folder() + "/target", backup + "/vekor.wob.LnK123"));
    QDir().mkpath(dataFolder() + "/vekor.wod.Dir123");

    app::RemoveLeftoverCopies();
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(c.folder + "/" + c.name), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "/vekor.wod.NewOne"));
    EXPECT_TRUE(QFileInfo(backup + "/vekor.wob.LnK123").isSymLink());
    EXPECT_EQ(readFile(shop.folder() + "/target"), "kept");
    EXPECT_TRUE(QFileInfo(dataFolder() + "/vekor.wod.Dir123").isDir());

    // A backup into another folder clears what a killed backup left there first.
    const QString other = shop.folder() + "/elsewhere";
    QDir().mkpath(other);
    writeFile(other + "/vekor.wob.Ab12Cd", "leftover");
    {
        QFile f(other + "/vekor.wob.Ab12Cd");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(before, QFileDevice::FileModificationTime));
    }
    // The result is an optional failure text, so nullopt means the backup was made. The entries
    // checked next show both that the copy arrived and that the old leftover went.
    EXPECT_EQ(app::BackupDatabase(other), std::nullopt);
    EXPECT_EQ(entries(other), QStringList{"vekor.wob"});
}

TEST_F(Maintenance, TheFolderPickerHandsItsFolderToTheBackup)
{
    const QString other = shop.folder() + "/elsewhere";
    QDir().mkpath(other);
    // The picker opens from a click inside the backup window's handler, so its own handler must be
    // registered before the command starts.
    hook.onModal<TselctdirectoryForm>([&](TselctdirectoryForm* f) {
        EXPECT_EQ(f->windowTitle(), "硬盘备份路径选择");
        ASSERT_TRUE(f->selectFolder(other));
        f->BitBtn1->click();
    });
    hook.onModal<TbackupForm>([&](TbackupForm* f) {
        f->BitBtn2->click();
        EXPECT_EQ(f->Edit1->text(), other);
        f->BitBtn1->click();
    });
    app::runCommand("N45");
    EXPECT_EQ(hashOf(other + "/vekor.wob"), hashOf(shop.databasePath()));

    // A folder typed wrongly opens the tree on the nearest folder above it; 取消 keeps the box as it was.
    hook.onModal<TselctdirectoryForm>([&](TselctdirectoryForm* f) {
        EXPECT_EQ(f->currentFolder(), other);
        f->BitBtn2->click();
    });
    hook.onModal<TbackupForm>([&](TbackupForm* f) {
        // Neither "not" nor "yet" exists, so the search climbs two levels and the picker opens on
        // "elsewhere".
        f->Edit1->setText(other + "/not/yet");
        f->BitBtn2->click();
        EXPECT_EQ(f->Edit1->text(), other + "/not/yet");
    });
    app::runCommand("N45");
}

// Each case must give exactly one error, leave the window open and put the focus back in the path
// box, so that the user can correct the path.
TEST_F(Maintenance, ABackupThatCannotBeMadeIsToldAndWritesNothing)
{
    writeFile(shop.folder() + "/afile", "not a folder");
    QDir().mkpath(shop.folder() + "/blocked/vekor.wob/inside");   // a folder where the copy would go
    struct Case {
        QString folder;
        QString start;
    };
    // Three spaces count as an empty path. The last folder passes the checks on the path itself
    // and fails only when the copy has to take a name that a folder already holds.
    const Case cases[] = {
        {"   ", "备份路径不能为空！"},
        {shop.folder() + "/missing", "备份路径不存在："},
        {shop.folder() + "/afile", "备份路径不是文件夹："},
        {shop.folder() + "/blocked", "数据备份失败！\n"},
    };
    for (const Case& c : cases) {
        // Messages pile up in the hook across commands; clearing them lets the size check below
        // count this case alone.
        hook.messages.clear();
        hook.onModal<TbackupForm>([&](TbackupForm* f) {
            f->Edit1->setText(c.folder);
            f->BitBtn1->click();
            EXPECT_TRUE(f->isVisible()) << c.folder;
            EXPECT_EQ(f->focusWidget(), f->Edit1) << c.folder;
        });
        app::runCommand("N45");
        ASSERT_EQ(hook.messages.size(), 1u) << c.folder;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_TRUE(hook.messages[0].text.startsWith(c.start)) << hook.messages[0].text;
    }
    // A mistyped folder must not be created on the way to the error.
    EXPECT_FALSE(QFileInfo::exists(shop.folder() + "/missing"));
    EXPECT_EQ(entries(shop.folder() + "/blocked"), QStringList{"vekor.wob"});
    EXPECT_TRUE(QFileInfo(shop.folder() + "/blocked/vekor.wob").isDir());
}

TEST_F(Maintenance, ARestoreRefusesWhatCannotTakeTheDatabasesPlaceAndChangesNothing)
{
    // No value means success here, hence ASSERT_FALSE. The files made from this backup would be
    // worthless if it had failed.
    ASSERT_FALSE(app::BackupDatabase(shop.folder() + "/backup"));
    const QByteArray good = readFile(shop.folder() + "/backup/vekor.wob");
    writeFile(shop.folder() + "/notes.wob", "just some text, no database");
    // The first half is intact and encrypted with the right key, so this file fails because pages
    // are missing, not because of the key.
    writeFile(shop.folder() + "/truncated.wob", good.left(good.size() / 2));
    app::createDatabaseFile(shop.folder() + "/otherkey.wob", "another shop's key", "1234");
    {
        // A database of the right key without the program's tables.
        db::Connection c;
        // The last argument lets the open create the file, which does not exist yet. The enclosing
        // block closes the connection before the file is offered for restoring.
        c.open(shop.folder() + "/foreign.wob", TestShop::DatabasePassword, true);
        c.exec("create table [别的表] (a)");
        c.exec("PRAGMA user_version = 2");
    }

    addGoods(0, 3);
    // An open list stands for a window in use. After each refusal it must still be open with its
    // three rows, so a refused restore may not cost the user the data on screen.
    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    list->open();
    // Both snapshots are taken after the rows are added; taken earlier, they would differ from the
    // later state even if the restore touched nothing.
    const QByteArray before = hashOf(shop.databasePath());
    const QStringList files = entries(dataFolder());

    struct Case {
        QString file;
        QString contains;
    };
    const Case cases[] = {
        {"  ", "还原文件名称不能为空！"},
        {shop.folder() + "/backup", "是文件夹"},
        {shop.folder() + "/missing.wob", "还原文件不存在"},
        {shop.folder() + "/notes.wob", "不能用来恢复数据：它不是数据库文件，或者不是用本店的密钥加密的"},
        {shop.folder() + "/truncated.wob", "不能用来恢复数据"},
        {shop.folder() + "/otherkey.wob", "不是用本店的密钥加密的"},
        {shop.folder() + "/foreign.wob", "缺少数据表"},
    };
    for (const Case& c : cases) {
        hook.messages.clear();
        hook.onModal<TrestoreForm>([&](TrestoreForm* f) {
            EXPECT_EQ(f->Edit1->text(), shop.folder() + "/backup");
            f->Edit1->setText(c.file);
            f->BitBtn1->click();
            EXPECT_TRUE(f->isVisible()) << c.file;
            EXPECT_EQ(f->focusWidget(), f->Edit1) << c.file;
        });
        app::runCommand("N46");
        ASSERT_EQ(hook.messages.size(), 1u) << c.file;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_TRUE(hook.messages[0].text.contains(c.contains)) << hook.messages[0].text;
        EXPECT_EQ(hashOf(shop.databasePath()), before) << c.file;
        EXPECT_EQ(entries(dataFolder()), files) << c.file;
        EXPECT_TRUE(conn().isOpen());
        EXPECT_TRUE(list->isOpen());
        EXPECT_EQ(list->recordCount(), 3);
    }
}

TEST_F(Maintenance, MessagesSayWhatHappened)
{
    // A copy whose check finds a hundred faults: a big table's pages lost to a small table's.
    const QString damaged = shop.folder() + "/damaged.wob";
    ASSERT_FALSE(app::BackupDatabase(shop.folder()));
    ASSERT_TRUE(QFile::rename(shop.folder() + "/vekor.wob", damaged));
    int findings = 0;
    {
        // Damages the copy through its own connection. Each random value of 3000 bytes nearly
        // fills a 4096-byte page, so the 200 rows spread over roughly 200 pages.
        db::Connection c;
        c.open(damaged, TestShop::DatabasePassword);
        c.exec("create table [大表] (a)");
        db::inTransaction(c, [&] {
            for (int i = 0; i < 200; ++i) c.exec("insert into [大表] (a) values(randomblob(3000))");
        });
        const QVariant small = c.scalar("select rootpage from sqlite_master where name='操作人员'");
        // SQLite refuses direct changes to sqlite_master without this. Pointing the big table at
        // the small table's root page leaves its own pages unreachable, and the check reports them
        // one by one.
        c.exec("PRAGMA writable_schema = ON");
        c.exec("update sqlite_master set rootpage=:p where name='大表'", {{"p", small}});
        // Closing and reopening makes SQLite read the altered schema from the file instead of
        // using the one it holds in memory.
        c.close();
        c.open(damaged, TestShop::DatabasePassword);
        // The findings come as lines of one text under a heading, hence the minus one: 61 lines
        // make 60 findings. quick_check stops at 100 by default, so a count of 100 means "at least
        // 100", and the expected text below says so.
        findings = int(c.scalar("PRAGMA quick_check").toString().split('\n', Qt::SkipEmptyParts).size()) - 1;
    }
    ASSERT_GT(findings, 50);
    // value_or turns an unexpected success into an empty text, which then fails the comparisons
    // below instead of throwing.
    const QString damage = app::RestoreDatabase(damaged).value_or(QString());

    // The same database on a disk of its own, with no room for the compacted copy.
    QString fullDisk;
    // Both files are read into memory first, because mounting over the data folder hides the
    // originals.
    const QByteArray database = readFile(shop.databasePath());
    const QByteArray key = readFile(app::databasePasswordPath());
    vekoralDMForm->closeAll();
    // The disk holds the database, the key and 16 KB more. Compacting writes a second copy beside
    // the first, which needs far more than those 16 KB, so it runs out of space.
    const QByteArray size = "size=" + QByteArray::number(database.size() + key.size() + 16 * 1024) + ",mode=0700";
    // Mounting needs privileges the test may not have. If it fails, fullDisk stays empty and the
    // loop leaves that case out.
    const bool mounted = ::mount("tmpfs", QFile::encodeName(dataFolder()).constData(), "tmpfs", 0, size.constData()) == 0;
    if (mounted) {
        writeFile(shop.databasePath(), database);
        writeFile(app::databasePasswordPath(), key);
        conn().open(shop.databasePath(), TestShop::DatabasePassword);
        fullDisk = app::CompactDatabase().value_or(QString());
        // The connection is closed before the small disk is detached. After that the same path
        // names the original file again, which is what gets reopened.
        vekoralDMForm->closeAll();
        ::umount2(QFile::encodeName(dataFolder()).constData(), MNT_DETACH);
    }
    conn().open(shop.databasePath(), TestShop::DatabasePassword);

    struct Case {
        const char* what;
        QString text;
        QString start;
        QString also;
    };
    const Case cases[] = {
        {"a copy that fails its check", damage,
         damaged + " 不能用来恢复数据：文件已损坏，检查发现" + (findings >= 100 ? "至少100" : QString::number(findings))
             + "处问题：\n",
         "……。\n请选择"},
        {"compacting on a full disk", fullDisk, "压缩失败：磁盘已满。数据库文件所在的磁盘（" + dataFolder() + "）只剩",
         "数据库没有改变。\ndatabase or disk is full"},
    };
    for (const Case& c : cases) {
        if (QString(c.what).contains("full disk") && !mounted) continue;   // no small disk can be mounted here
        EXPECT_TRUE(c.text.startsWith(c.start)) << c.what << ": " << c.text;
        EXPECT_TRUE(c.text.contains(c.also)) << c.what << ": " << c.text;
        // Even a hundred findings must fit in a message box, so the text is cut off; the "……"
        // expected in the first case marks the cut.
        EXPECT_LE(c.text.count('\n'), 8) << c.what << ": " << c.text;
    }
    EXPECT_EQ(goodsCount(), 0);
}

TEST_F(Maintenance, ARestorePutsTheChosenCopyInPlaceAndReopensTheConnection)
{
    // Two rows go into the copy and seven more only into the live database. A count of 2 after the
    // restore, not 9, proves that the copy took its place.
    addGoods(0, 2);
    ASSERT_FALSE(app::BackupDatabase(shop.folder() + "/backup"));
    addGoods(2, 9);
    const QString copy = shop.folder() + "/backup/vekor.wob";

    hook.onModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(QDir(d->directory()).absolutePath(), shop.folder() + "/backup");
        EXPECT_EQ(d->nameFilters(), QStringList{"备份文件 (*.wob)"});
        d->selectFile(copy);
        // accept is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(d)->accept();   // as its 打开 button does
    });
    hook.onModal<TrestoreForm>([&](TrestoreForm* f) {
        f->BitBtn2->click();
        EXPECT_EQ(f->Edit1->text(), copy);
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N46");
    EXPECT_EQ(hook.lastText(), "恭喜，您已经恢复数据成功！");
    EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);
    ASSERT_TRUE(conn().isOpen());
    EXPECT_EQ(goodsCount(), 2);
    EXPECT_EQ(hashOf(shop.databasePath()), hashOf(copy));
    EXPECT_EQ(entries(dataFolder()), QStringList({"vekor.key", "vekor.wod"}));
    // Qt reports rights for the current user as well as for the owner. Masking out the user bits
    // leaves the owner's read and write, and any right for group or others would fail the
    // comparison.
    EXPECT_EQ(QFile::permissions(shop.databasePath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    // A cancelled file dialog changes nothing.
    hook.onModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    hook.onModal<TrestoreForm>([&](TrestoreForm* f) {
        f->BitBtn2->click();
        EXPECT_EQ(f->Edit1->text(), shop.folder() + "/backup");
    });
    app::runCommand("N46");
}

TEST_F(Maintenance, CompactingShrinksTheFileAndKeepsItsRowsFormatKeyAndPermissions)
{
    // About 2500 of the 3000 rows are deleted. At more than 200 bytes each they held over 500,000
    // bytes, or more than 120 pages of 4096, which clears the limit of 100 asserted below.
    addGoods(0, 3000);
    conn().exec("delete from [商品信息] where [编号] > 500");
    // Compacting uses this name for its working file. An old one must neither stop it nor survive
    // it, as the folder listing at the end checks.
    writeFile(dataFolder() + "/vekor1.wod", "left over from an earlier run");
    const QMap<QString, QByteArray> contents = tableContents();
    // The deletion took the highest numbers, so the rows alone no longer show how far numbering
    // had got. If the sequence table were lost, the next row would reuse a deleted number.
    const QString sequence = "select group_concat([name] || '=' || [seq]) from sqlite_sequence";
    const QString sequences = conn().scalar(sequence).toString();
    const qint64 before = QFileInfo(shop.databasePath()).size();
    const int freePages = count("PRAGMA freelist_count");
    ASSERT_GT(freePages, 100);
    const QString indexes = "select group_concat([sql], ';') from (select [sql] from sqlite_master "
                            "where [type]='index' order by [name])";
    const QString indexNames = conn().scalar(indexes).toString();

    hook.onModal<TsjysForm>([](TsjysForm* f) {
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N47");
    EXPECT_EQ(hook.lastText(), "恭喜，您已经压缩数据成功！");
    EXPECT_EQ(ysgcForm->windowTitle(), "压缩数据");
    EXPECT_EQ(ysgcForm->Panel1->text(), "正在压缩，请稍候......");
    EXPECT_FALSE(ysgcForm->isVisible());

    ASSERT_TRUE(conn().isOpen());
    // The file must shrink by at least its free pages: with 130 of them, by 532,480 bytes.
    // Repacking half-full pages may save more, hence "at most" and not "equal".
    EXPECT_LE(QFileInfo(shop.databasePath()).size(), before - freePages * 4096);
    EXPECT_EQ(count("PRAGMA freelist_count"), 0);
    EXPECT_EQ(tableContents(), contents);
    EXPECT_EQ(conn().scalar(sequence).toString(), sequences) << "autonumbers go on where they were";
    EXPECT_EQ(conn().userVersion(), app::SchemaVersion);
    EXPECT_EQ(conn().scalar(indexes).toString(), indexNames);
    EXPECT_EQ(entries(dataFolder()), QStringList({"vekor.key", "vekor.wod"}));
    EXPECT_EQ(QFile::permissions(shop.databasePath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    // The pages are the 4,096 bytes every open of the program sets.
    sqlite3* h = nullptr;
    // Opened through the plain SQLite interface, so that the test chooses the page size itself
    // instead of getting the one the program's connection sets.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(shop.databasePath()).constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const QByteArray key = "x'" + TestShop::DatabasePassword.toLatin1() + "'";
    sqlite3_key(h, key.constData(), int(key.size()));
    EXPECT_EQ(sqlite3_exec(h, "PRAGMA cipher_page_size = 1024; select count(*) from sqlite_master", nullptr, nullptr, nullptr),
              SQLITE_NOTADB);
    sqlite3_close(h);
}

TEST_F(Maintenance, AFailedCompactingLeavesTheFileAndItsConnection)
{
    // A folder with something in it blocks the working file's name, which makes compacting fail
    // without touching the database itself.
    QDir().mkpath(dataFolder() + "/vekor1.wod/inside");   // cannot be removed
    const QByteArray before = hashOf(shop.databasePath());
    hook.onModal<TsjysForm>([](TsjysForm* f) {
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible());
    });
    app::runCommand("N47");
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_TRUE(hook.lastText().startsWith("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。"));
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(ysgcForm->isVisible());
    EXPECT_EQ(hashOf(shop.databasePath()), before);
    EXPECT_TRUE(conn().isOpen());
    EXPECT_EQ(goodsCount(), 0);
}

TEST_F(Maintenance, CompactingADamagedDatabaseTellsTheDamageAndLeavesTheFile)
{
    // The connection is closed while the file is damaged underneath it. The hash is taken after
    // the damage, so the comparison at the end asks only whether compacting changed anything.
    vekoralDMForm->closeAll();
    damageTable(shop.databasePath(), "商品信息");
    const QByteArray before = hashOf(shop.databasePath());
    conn().open(shop.databasePath(), TestShop::DatabasePassword);
    const QString text = app::CompactDatabase().value_or(QString());
    EXPECT_TRUE(text.startsWith("数据库文件已损坏，不能读取：" + QDir::toNativeSeparators(shop.databasePath()) + "\n")) << text;
    EXPECT_TRUE(text.contains("数据恢复")) << text;
    EXPECT_EQ(hashOf(shop.databasePath()), before);
    // The working copy begun before the damage was met must not stay behind.
    EXPECT_FALSE(QFile::exists(dataFolder() + "/vekor1.wod"));
}

namespace {

// Two rows in every table, and for each kind of document number the day's seventh number.
void fillEveryTable(db::Connection& conn, const QDate& day)
{
    db::inTransaction(conn, [&] {
        // Works only while each table accepts a row made entirely of defaults; a new required
        // column without a default would make this insert fail.
        for (const app::TableDef& t : app::databaseTables())
            for (int i = 0; i < 2; ++i) conn.exec(QStringLiteral("insert into [%1] default values").arg(t.name));
        // Each number is the kind's prefix, the day and 0007, so the next one for that day is 0008
        // if the row survives and 0001 if it is cleared.
        for (const basedata::NumberSource& s : basedata::numberSources())
            conn.exec(QStringLiteral("insert into [%1] ([%2],[%3]) values(:n,:d)").arg(s.table, s.numberColumn, s.dateColumn),
                      {{"n", s.prefix + dates::yymmdd(day) + "0007"}, {"d", day}});
        // There is no where clause, so all rows of both tables get values that differ from a bare
        // default row.
        conn.exec("update [商品库存] set [数量]=12, [商品编号]='G1'");
        conn.exec("update [帐户信息] set [累计余额]=250.5");
    });
}

} // namespace

TEST_F(Maintenance, ClearingEmptiesTheBusinessTablesInOneGoAndKeepsTheRest)
{
    const QDate today = QDate::currentDate();
    fillEveryTable(conn(), today);
    // Everything outside the cleared list counts as kept, so a table emptied without being on that
    // list shows up as a difference.
    QMap<QString, QByteArray> kept = tableContents();
    for (const QString& t : app::clearedTables()) kept.remove(t);

    hook.onModal<TsjqlForm>([](TsjqlForm* f) {
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N48");
    EXPECT_EQ(hook.texts(), QStringList{"数据清理完毕！"});
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ysgcForm->windowTitle(), "清理数据");
    EXPECT_EQ(ysgcForm->Panel1->text(), "正在清理，请稍候......");
    EXPECT_FALSE(ysgcForm->isVisible());

    // Pins the length of the list, so adding or dropping a table has to be done knowingly, here as
    // well.
    EXPECT_EQ(app::clearedTables().size(), 29);
    for (const QString& t : app::clearedTables())
        EXPECT_EQ(count(QStringLiteral("select count(*) from [%1]").arg(t)), 0) << t;
    QMap<QString, QByteArray> after = tableContents();
    for (const QString& t : app::clearedTables()) after.remove(t);
    // Compared one by one so that a failure names its table.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) EXPECT_EQ(after.value(it.key()), it.value()) << it.key();

    // The day's numbers start again at 0001; pending bills, kept, go on.
    for (const basedata::NumberSource& s : basedata::numberSources()) {
        const QString stem = s.prefix + dates::yymmdd(today);
        EXPECT_EQ(basedata::NextDocumentNumber(s.kind, today),
                  stem + (s.kind == basedata::DocumentKind::PendingBill ? "0008" : "0001"))
            << s.table;
    }

    // It may be run again.
    hook.messages.clear();
    // This time the business tables are already empty, which must not count as an error.
    hook.onModal<TsjqlForm>([](TsjqlForm* f) { f->BitBtn1->click(); });
    app::runCommand("N48");
    EXPECT_EQ(hook.texts(), QStringList{"数据清理完毕！"});
}

TEST_F(Maintenance, AFailingDeleteLeavesEveryTableAsItWas)
{
    fillEveryTable(conn(), QDate::currentDate());
    // The trigger fires per row, so it needs the rows put in by fillEveryTable. It aborts one
    // delete among many, and tables emptied before that point must get their rows back.
    conn().exec("create trigger [拦住] before delete on [现金银行明细] begin select raise(abort, '现金银行明细不能删除'); end");
    const QMap<QString, QByteArray> before = tableContents();

    hook.onModal<TsjqlForm>([](TsjqlForm* f) {
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible());
    });
    app::runCommand("N48");
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
    EXPECT_TRUE(hook.lastText().contains("现金银行明细不能删除")) << hook.lastText();
    EXPECT_FALSE(ysgcForm->isVisible());
    EXPECT_EQ(tableContents(), before);
    // A depth of zero shows that the failed transaction was closed, not left open to swallow later
    // writes.
    EXPECT_EQ(conn().transactionDepth(), 0);
}
