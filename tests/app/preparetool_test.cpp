/*
 * Runs the database preparation tool as a separate process on temporary folders and judges it by
 * its exit code, its two output streams and the files it leaves. Helpers start the tool, plant
 * files beforehand and snapshot the data folder, so a refusal can be shown to have changed
 * nothing. The success path goes on to open the new database with the key read from disk and
 * checks the announced password against the stored one.
 */
#include "app/instancelock.h"
#include "app/passwords.h"
#include "app/schema.h"
#include "app/settings.h"
#include "platform/db/connection.h"
#include "testshop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// One finished run: both streams decoded as UTF-8, and the exit code, or -1 when the process
// crashed instead of exiting.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun prepareTool(const QString& folder)
{
    QProcess p;
    p.start(QStringLiteral(VEKORAL_PREPARE_TOOL), {folder});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Returns void because ASSERT_TRUE needs it; a failed open ends this helper but not the test that
// called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile::open does not create missing folders, so the parent path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The data folder's files and their bytes (the lock file holds none).
QMap<QString, QByteArray> dataFiles(const QString& folder)
{
    // Keyed by file name, so two snapshots compare equal whatever order the folder was listed in.
    QMap<QString, QByteArray> out;
    // QDir::System is needed for the dangling link case: Qt leaves broken links out of a listing
    // without it.
    for (const QFileInfo& f : QDir(folder + "/data").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        // Skipped so that a lock file appearing during a refused run does not count as a change.
        if (f.fileName() == "vekor.lock") continue;
        QFile in(f.absoluteFilePath());
        // A link is recorded by its target, since reading a dangling one would fail and hide a
        // changed destination.
        out[f.fileName()] = f.isSymLink() ? f.symLinkTarget().toUtf8() : (in.open(QIODevice::ReadOnly) ? in.readAll() : "");
    }
    return out;
}

bool ownerOnly(const QString& path)
{
    // One group or other bit is enough to fail: mode 0600 passes, 0640 does not because of
    // ReadGroup.
    return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther));
}

} // namespace

TEST(PrepareTool, MakesTheDatabaseAndItsRawKeyForTheOwnerOnly)
{
    QTemporaryDir dir;
    const ToolRun run = prepareTool(dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString data = dir.path() + "/data";
    // The exact list also proves that no temporary file outlives a successful run.
    EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name), (QStringList{"vekor.key", "vekor.lock", "vekor.wod"}));
    for (const QString& p : {data, data + "/vekor.key", data + "/vekor.wod"}) EXPECT_TRUE(ownerOnly(p)) << p;

    QFile keyFile(data + "/vekor.key");
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    // The line end is stripped before the text serves as the database key.
    const QString key = QString::fromUtf8(keyFile.readAll()).trimmed();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(key).hasMatch());
    EXPECT_FALSE(run.out.contains(key));

    db::Connection c;
    c.open(data + "/vekor.wod", key);
    EXPECT_EQ(c.userVersion(), app::SchemaVersion);
    // Without a match captured(1) is empty, so the size check below stops the test and prints the
    // output.
    const QString super = QRegularExpression("超级用户初始密码：(\\d{4})").match(run.out).captured(1);
    ASSERT_EQ(super.size(), 4) << run.out;
    EXPECT_TRUE(app::PasswordMatches(super, c.scalar("select [操作密码] from [操作人员]").toString()));
}

TEST(PrepareTool, RefusesAFolderWithAKeyOrADatabaseAndChangesNothing)
{
    const QByteArray key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n";
    struct Case {
        const char* what;
        std::function<void(const QString& data)> make;
        const char* named;   // the file the refusal names
    };
    // When both files exist the refusal names the key, so the half-made case expects vekor.key
    // although vekor.wod is there too.
    const Case cases[] = {
        {"a key and no database", [&](const QString& d) { writeFile(d + "/vekor.key", key); }, "vekor.key"},
        {"a key whose database was left half made",
         [&](const QString& d) {
             writeFile(d + "/vekor.key", key);
             writeFile(d + "/vekor.wod", "");
         },
         "vekor.key"},
        {"a link named like the key", [&](const QString& d) { QDir().mkpath(d); QFile::link(d + "/elsewhere", d + "/vekor.key"); },
         "vekor.key"},
        {"a database without its key", [&](const QString& d) { writeFile(d + "/vekor.wod", "a database"); }, "vekor.wod"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        c.make(dir.path() + "/data");
        // Taken after the case has planted its files and before the tool runs, so the later
        // comparison covers just what the tool did.
        const auto before = dataFiles(dir.path());
        const ToolRun run = prepareTool(dir.path());
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.err.contains(dir.path() + "/data/" + c.named)) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("nothing was changed")) << c.what;
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
        EXPECT_EQ(dataFiles(dir.path()), before) << c.what;
    }
}

TEST(PrepareTool, RefusesAFolderInUseAndClearsWhatAnInterruptedRunLeft)
{
    QTemporaryDir dir;
    const QString data = dir.path() + "/data";
    // A copy of the program (or another preparation) at work on the folder.
    QDir().mkpath(data);
    {
        // The block bounds the life of this lock: it has to be released before the second run
        // below, which must succeed on the same folder.
        app::InstanceLock running;
        ASSERT_EQ(running.take(data + "/vekor.lock"), app::InstanceLock::Result::Taken);
        const ToolRun refused = prepareTool(dir.path());
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains("nothing was changed")) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(data + "/vekor.key"));
    }
    // What a run stopped part way leaves: its files under their temporary names only.
    writeFile(data + "/vekor.key.part", "0123");
    writeFile(data + "/vekor.wod.part", "half a database");
    writeFile(data + "/vekor.wod.part-journal", "its journal");
    const ToolRun run = prepareTool(dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The .part files planted above would lengthen this list if the run had not cleared them.
    EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name), (QStringList{"vekor.key", "vekor.lock", "vekor.wod"}));
}
