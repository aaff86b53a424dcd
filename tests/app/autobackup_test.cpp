#include "app/autobackup.h"
#include "app/vekoraldmform.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The day the file system says a file was made, as the backup reads it.
QDate madeOn(const QString& path)
{
    const QFileInfo f(path);
    const QDateTime t = f.birthTime().isValid() ? f.birthTime() : f.lastModified();
    return t.toUTC().date();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

class AutoBackupTest : public ::testing::Test {
public:
    QString folder() const { return shop.folder() + "/wlbak"; }
    QString copyOf(const QDate& day) const { return folder() + "/" + app::autoBackupName(day); }

    TestShop shop;
    ScriptedHook hook;
};

} // namespace

TEST_F(AutoBackupTest, OneCopyADayClosedFirstAndASecondExitOfTheDayOverwritesIt)
{
    const QDate today(2024, 3, 9);
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    EXPECT_FALSE(shop.conn().isOpen());
    EXPECT_EQ(app::autoBackupName(today), "vekor240309.wob");
    EXPECT_EQ(readFile(copyOf(today)), readFile(shop.databasePath()));

    writeFile(shop.databasePath(), "changed later that day");
    ASSERT_TRUE(app::AutoBackup(folder(), shop.databasePath(), today));
    EXPECT_EQ(readFile(copyOf(today)), "changed later that day");
    EXPECT_EQ(entries(folder()), QStringList{"vekor240309.wob"});
    EXPECT_TRUE(hook.messages.empty());
}

TEST_F(AutoBackupTest, RemovesItsOwnCopiesOlderThanThirtyDaysAndNothingElse)
{
    QDir().mkpath(folder());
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
        void (*spoil)(AutoBackupTest&, const QDate&);
    };
    const Case cases[] = {
        {"database file missing", [](AutoBackupTest& t, const QDate&) { QFile::remove(t.shop.databasePath()); }},
        {"a folder in the way of the day's copy",
         [](AutoBackupTest& t, const QDate& today) { QDir().mkpath(t.copyOf(today)); }},
    };
    const QByteArray database = readFile(shop.databasePath());
    for (const Case& c : cases) {
        writeFile(shop.databasePath(), database);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        writeFile(folder() + "/vekor240101.wob", "old copy");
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

TEST_F(AutoBackupTest, AFolderThatCannotBeMadeEndsSilentlyLikeAMissingDrive)
{
    writeFile(shop.folder() + "/afile", "not a folder");
    EXPECT_FALSE(app::AutoBackup(shop.folder() + "/afile/wlbak", shop.databasePath(), QDate(2024, 3, 9)));
    EXPECT_TRUE(hook.messages.empty());
    EXPECT_FALSE(shop.conn().isOpen());
}
