/*
 * Runs the automatic backup on a test shop and checks the files left in the folder, the messages
 * told and the state of the connection. The usual path is to plant files in the fixture's folder,
 * call app::AutoBackup with an explicit day, then read the folder and the message hook. A copy's
 * age comes from the file system and not from its name, so tests of ageing leave the files alone
 * and move the day passed in. AutoBackup closes the shop's connection, so later steps work on the
 * database file by its path.
 */
#include "app/autobackup.h"
#include "app/instancelock.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

// Truncates what was there, so a file can be reset between cases. A failing ASSERT returns from
// this helper but does not stop the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Gives empty bytes for a missing or unreadable file, so two missing files would compare equal.
// Callers that compare a copy with the database therefore assert first that the backup succeeded.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The day the file system says a file was made, as the backup reads it.
QDate madeOn(const QString& path)
{
    const QFileInfo f(path);
    // Not every file system records a birth time; the modification time then stands in. The day is
    // taken in UTC, so around midnight it may differ from the local one.
    const QDateTime t = f.birthTime().isValid() ? f.birthTime() : f.lastModified();
    return t.toUTC().date();
}

// Lists folders as well as files, sorted by name, so comparing the whole list also catches a stray
// file that a test did not expect.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

class AutoBackupTest : public ::testing::Test {
public:
    // The fixture does not create this folder. Tests that plant files make it first; the others
    // leave that to the backup.
    QString folder() const { return shop.folder() + "/wlbak"; }
    QString copyOf(const QDate& day) const { return folder() + "/" + app::autoBackupName(day); }
    // A save made after the data module closed, as a later session's would be.
    void changeDatabase()
    {
        // Opens a connection of its own because the backup has already closed the one held by the
        // shop.
        db::Connection c;
        c.open(shop.databasePath(), TestShop::DatabasePassword);
        c.exec("insert into [单位] ([单位]) values ('打')");
    }

    // Members are destroyed in reverse order, so the hook goes before the shop.
    TestShop shop;
    ScriptedHook hook;
};

} // namespace

// The first run also has to create the folder, which nothing has made yet.
TEST_F(AutoBackupTest, OneCopyADayClosedFirstAndASecondExitOfTheDayOverwritesIt)
{
    const QDate today(2024, 3, 9);
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    EXPECT_FALSE(shop.conn().isOpen());
    // The name carries a two-digit year, month and day: 9 March 2024 becomes 240309.
    EXPECT_EQ(app::autoBackupName(today), "vekor240309.wob");
    EXPECT_EQ(readFile(copyOf(today)), readFile(shop.databasePath()));

    const QByteArray morning = readFile(copyOf(today));
    changeDatabase();
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    // Shows that the insert really altered the bytes. Without it, the next comparison would also
    // hold for a second run that copied nothing.
    EXPECT_NE(readFile(copyOf(today)), morning);
    EXPECT_EQ(readFile(copyOf(today)), readFile(shop.databasePath()));
    EXPECT_EQ(entries(folder()), QStringList{"vekor240309.wob"});
    EXPECT_TRUE(hook.messages.empty());
}

// The planted copy is named for 1 January 2024 but was written just now. Its age runs from the day
// it was written, so the calls are dated 30 and 31 days after that day to stand on both sides of
// the limit.
TEST_F(AutoBackupTest, RemovesItsOwnCopiesOlderThanThirtyDaysAndNothingElse)
{
    QDir().mkpath(folder());
    // Near misses of the pattern: another prefix, too few digits, something after the extension,
    // something before the name.
    const QStringList foreign = {"notes.txt", "other.wob", "vekor2401.wob", "vekor240101.wob.bak", "myvekor240101.wob"};
    for (const QString& name : foreign) writeFile(folder() + "/" + name, "keep");
    QDir().mkpath(folder() + "/vekor240102.wob");   // a folder, whatever its name
    writeFile(folder() + "/vekor240101.wob", "old copy");
    const QDate made = madeOn(folder() + "/vekor240101.wob");

    // Exactly 30 days later the copy stays.
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), made.addDays(30)));
    EXPECT_TRUE(QFileInfo::exists(folder() + "/vekor240101.wob"));
    EXPECT_TRUE(QFileInfo::exists(copyOf(made.addDays(30))));

    // A day later it goes, with the copy the previous call wrote today; the day's own copy stays.
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), made.addDays(31)));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/vekor240101.wob"));
    // Although named for day 30, this copy was written during the test, so to a call dated day 31
    // it is 31 days old as well.
    EXPECT_FALSE(QFileInfo::exists(copyOf(made.addDays(30))));
    EXPECT_TRUE(QFileInfo::exists(copyOf(made.addDays(31))));
    for (const QString& name : foreign) EXPECT_TRUE(QFileInfo::exists(folder() + "/" + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder() + "/vekor240102.wob").isDir());
    EXPECT_TRUE(hook.messages.empty());
}

TEST_F(AutoBackupTest, AFailedCopyIsToldAndLeavesTheOlderCopies)
{
    struct Case {
        const char* what;
        // A plain function pointer cannot hold captures, so the fixture and the day come in as
        // arguments.
        void (*spoil)(AutoBackupTest&, const QDate&);
    };
    const Case cases[] = {
        {"database file missing", [](AutoBackupTest& t, const QDate&) { QFile::remove(t.shop.databasePath()); }},
        {"a folder in the way of the day's copy",
         [](AutoBackupTest& t, const QDate& today) { QDir().mkpath(t.copyOf(today)); }},
    };
    // Read before the loop because the first case deletes the database file; each pass writes it
    // back.
    const QByteArray database = readFile(shop.databasePath());
    for (const Case& c : cases) {
        writeFile(shop.databasePath(), database);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        writeFile(folder() + "/vekor240101.wob", "old copy");
        // At 31 days the planted copy is due for removal, so its survival shows that a failed
        // backup removes nothing.
        const QDate today = madeOn(folder() + "/vekor240101.wob").addDays(31);
        c.spoil(*this, today);
        hook.messages.clear();

        EXPECT_FALSE(app::AutoBackup(folder(), shop.databasePath(), today)) << c.what;
        ASSERT_EQ(hook.messages.size(), 1u) << c.what;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_TRUE(hook.messages[0].text.startsWith("数据自动备份失败！")) << c.what;
        EXPECT_TRUE(QFileInfo::exists(folder() + "/vekor240101.wob")) << c.what;
    }
}

TEST_F(AutoBackupTest, AFolderThatCannotBeMadeOrIsAFileIsTold)
{
    writeFile(shop.folder() + "/afile", "not a folder");
    // One path would need a folder beneath a plain file, the other is the file itself.
    const QString cases[] = {shop.folder() + "/afile/wlbak", shop.folder() + "/afile"};
    for (const QString& where : cases) {
        hook.messages.clear();
        EXPECT_FALSE(app::AutoBackup(where, shop.databasePath(), QDate(2024, 3, 9))) << where.toStdString();
        ASSERT_EQ(hook.messages.size(), 1u);
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        // The newline after the headline shows that a reason follows; the next check wants the
        // path in it.
        EXPECT_TRUE(hook.messages[0].text.startsWith("数据自动备份失败！\n")) << hook.lastText().toStdString();
        EXPECT_TRUE(hook.messages[0].text.contains("afile")) << hook.lastText().toStdString();
        // The connection is closed even though no copy could be made, so a caller cannot count on
        // using it after a failure.
        EXPECT_FALSE(shop.conn().isOpen());
    }
    EXPECT_EQ(readFile(shop.folder() + "/afile"), "not a folder");
}

TEST_F(AutoBackupTest, ALinkNamedLikeACopyIsReplacedOrLeftNeverFollowed)
{
    const QDate today(2024, 3, 9);
    QDir().mkpath(folder());
    const QString outside = shop.folder() + "/precious.txt";
    writeFile(outside, "not a backup");
    // Named like today's copy: replaced by the copy, its target untouched.
    ASSERT_TRUE(QFile::link(outside, copyOf(today)));
    // Named like an old copy: left, and so is its target.
    ASSERT_TRUE(QFile::link(outside, folder() + "/vekor240101.wob"));

    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    EXPECT_EQ(readFile(outside), "not a backup");
    const QFileInfo copy(copyOf(today));
    // Writing through the link would have overwritten the file it points to. The link has to give
    // way to a real file of the same name.
    EXPECT_FALSE(copy.isSymLink());
    EXPECT_EQ(readFile(copy.filePath()), readFile(shop.databasePath()));
    EXPECT_TRUE(QFileInfo(folder() + "/vekor240101.wob").isSymLink());
    EXPECT_TRUE(hook.messages.empty());
}

TEST_F(AutoBackupTest, LookAlikeNamesStayAndCopiesAreTheOwnersOnly)
{
    QDir().mkpath(folder());
    // Other case, an impossible date, or an impossible day in a year that is not a leap year.
    const QStringList lookAlikes = {"VEKOR240102.WOB", "Vekor240102.wob", "vekor240102.WOB", "vekor991399.wob",
                                    "vekor230229.wob", "vekor240100.wob"};
    for (const QString& name : lookAlikes) writeFile(folder() + "/" + name, "keep");
    writeFile(folder() + "/vekor240229.wob", "an old copy of a leap day");
    // Dated 31 days after the planting, so the look-alikes are past the age limit too and their
    // names alone keep them. 240229 is a real leap day and goes, while 230229 names a day that
    // 2023 did not have.
    const QDate today = madeOn(folder() + "/vekor240229.wob").addDays(31);

    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/vekor240229.wob"));
    for (const QString& name : lookAlikes) EXPECT_TRUE(QFileInfo::exists(folder() + "/" + name)) << name.toStdString();
    const auto perms = QFile::permissions(copyOf(today));
    EXPECT_TRUE(perms & QFile::ReadOwner);
    // The copy holds the shop's whole database, so other accounts on the machine must not be able
    // to read it.
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));

    // A folder it makes is its owner's only too.
    const QString made = shop.folder() + "/new/wlbak";
    ASSERT_TRUE(app::AutoBackup(made, shop.databasePath(), today));
    EXPECT_FALSE(QFile::permissions(made) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
}

// Makes the write fail halfway by a real limit, then checks that the message carries the system's
// own reason and that the earlier copy of the day survives.
TEST_F(AutoBackupTest, AFullDiskGivesTheSystemsReasonAndKeepsTheDaysCopy)
{
    const QDate today(2024, 3, 9);
    QDir().mkpath(folder());
    writeFile(copyOf(today), "the copy made earlier today");

    // A real full disk where the system lets a small one be mounted; else a file-size limit.
    const bool mounted = ::mount("tmpfs", QFile::encodeName(folder()).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    // The mount hides what the folder held before, so the earlier copy is written again inside it.
    if (mounted) writeFile(copyOf(today), "the copy made earlier today");
    struct rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which the
    // backup can report.
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    if (!mounted) {
        struct rlimit small = old;
        // Lowers the soft limit alone, so the old value can be set back without special rights. 64
        // * 1024 is 65536 bytes, the same room as the mounted disk gives.
        small.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    const bool copied = app::AutoBackup(folder(), shop.databasePath(), today);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    // The results go into variables before the unmount, which would uncover the folder beneath.
    // Expectations wait until the limit, the signal handler and the mount are undone, so a failing
    // one cannot leave them in force for later tests.
    const QByteArray kept = readFile(copyOf(today));
    const QStringList left = entries(folder());
    if (mounted) ::umount2(QFile::encodeName(folder()).constData(), MNT_DETACH);

    EXPECT_FALSE(copied);
    ASSERT_EQ(hook.messages.size(), 1u);
    // A full disk and a file-size limit fail with different error numbers, so the expected text
    // follows the route taken above.
    const QString reason = QString::fromLocal8Bit(std::strerror(mounted ? ENOSPC : EFBIG));
    EXPECT_EQ(hook.messages[0].text, "数据自动备份失败！\n" + reason);
    EXPECT_FALSE(hook.messages[0].text.contains("Unknown error"));
    EXPECT_EQ(kept, "the copy made earlier today");
    EXPECT_EQ(left, QStringList{app::autoBackupName(today)});   // no half-written copy left behind
}

TEST_F(AutoBackupTest, ACopyLeftByAKilledCopyGoesBeforeTheNext)
{
    QDir().mkpath(folder());
    // A day's copy name with a suffix added, which is how an unfinished copy looks.
    const QString leftover = folder() + "/vekor240308.wob.x7Yz2Q";
    writeFile(leftover, "half a copy");
    {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Dated 60 seconds before this instance started, so the file cannot be taken for a copy
        // that the running program is still writing.
        ASSERT_TRUE(f.setFileTime(app::instanceStarted().addSecs(-60), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), QDate(2024, 3, 9)));
    EXPECT_EQ(entries(folder()), QStringList{"vekor240309.wob"});
}

TEST_F(AutoBackupTest, ABlankFolderSettingMeansTheDefaultFolder)
{
    // A null string and one of three blanks both count as no setting.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        ASSERT_TRUE(app::writeSetting("BackupFolder", blank));
        EXPECT_EQ(app::autoBackupFolder(), QDir::homePath() + "/wlbak");
    }
    ASSERT_TRUE(app::writeSetting("BackupFolder", folder()));
    EXPECT_EQ(app::autoBackupFolder(), folder());
}

// Damage found at backup time must cost nothing: the good copy of the day, the older copy and the
// damaged file itself stay byte for byte as they were.
TEST_F(AutoBackupTest, ADamagedDatabaseKeepsTheDaysGoodCopyAndTheOldOnesAndIsTold)
{
    QDir().mkpath(folder());
    // The first backup already needs its day, before any copy exists to take a date from. A
    // throwaway file supplies the creation day and is removed again.
    writeFile(folder() + "/probe", "");
    const QDate today = madeOn(folder() + "/probe").addDays(31);
    QFile::remove(folder() + "/probe");
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    const QByteArray good = readFile(copyOf(today));
    // Planted after the good backup, which would have removed it: by the day passed in, it is 31
    // days old.
    writeFile(folder() + "/vekor240101.wob", "a copy older than 30 days");

    // A page of a goods table goes bad later that day: start-up never reads it.
    damageTable(shop.databasePath(), "商品信息");
    // Kept to show at the end that the failed backup did not alter the database.
    const QByteArray damaged = readFile(shop.databasePath());
    EXPECT_FALSE(app::AutoBackup(folder(), shop.databasePath(), today));

    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
    const QString text = hook.messages[0].text;
    EXPECT_TRUE(text.startsWith("数据自动备份失败！\n数据库文件已损坏，不能读取：" + shop.databasePath() + "\n")) << text;
    EXPECT_TRUE(text.contains("数据恢复")) << text;
    EXPECT_TRUE(text.contains("原有的备份没有改变")) << text;
    EXPECT_EQ(readFile(copyOf(today)), good);
    EXPECT_EQ(readFile(folder() + "/vekor240101.wob"), "a copy older than 30 days");
    EXPECT_EQ(entries(folder()), QStringList({"vekor240101.wob", app::autoBackupName(today)}));   // no checked copy left
    EXPECT_EQ(readFile(shop.databasePath()), damaged);
}
