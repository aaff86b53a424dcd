#include "app/autobackup.h"

#include "app/filecopy.h"
#include "app/instancelock.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int KeepDays = 30;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Makes the folder and the folders above it that are missing, each for its owner only.
bool makeFolder(const QString& folder, QString* error)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString made;
    for (const QString& part : parts) {
        made += '/' + part;
        if (::mkdir(native(made).constData(), 0700) == 0 || errno == EEXIST) continue;
        *error = systemReason(errno);
        return false;
    }
    if (!QFileInfo(path).isDir()) {
        *error = systemReason(ENOTDIR);
        return false;
    }
    return true;
}

// The day a copy was made, in UTC: the file system's birth time where it
// keeps one, otherwise the last modification (a copy is never written again
// after its day).
QDate madeOn(const QFileInfo& f)
{
    QDateTime t = f.birthTime();
    if (!t.isValid()) t = f.lastModified();
    return t.toUTC().date();
}

// Whether the name is one this program gives its copies: "vekor", a real
// date as yymmdd and ".wob", in that case.
bool isOwnCopyName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^vekor(\\d\\d)(\\d\\d)(\\d\\d)\\.wob$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch()) return false;
    return QDate(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

void removeOldCopies(const QString& folder, const QDate& today)
{
    const QDate cutOff = today.addDays(-KeepDays);
    const QString todays = autoBackupName(today);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QFileInfo& f : files) {
        // Only plain files of its own: never a link, a folder or another program's file.
        if (f.isSymLink() || !f.isFile() || !isOwnCopyName(f.fileName()) || f.fileName() == todays) continue;
        if (madeOn(f) < cutOff) QFile::remove(f.absoluteFilePath());
    }
}

struct CopyCheck {
    bool ok = false;
    bool damaged = false;
    QString reason;
};

// Reads the copy through as the restore does before it takes a file:
// opened with the database key and checked page by page.
CopyCheck checkCopy(const QString& path)
{
    QString problem;
    const QString key = readDatabasePassword(&problem);
    if (key.isEmpty()) return {false, false, problem};
    try {
        db::Connection copy;
        copy.open(path, key, false, db::Connection::Cache::Checking);
        const QString result = copy.scalar("PRAGMA quick_check").toString();
        copy.close();
        if (result != QStringLiteral("ok")) return {false, true, result};
    } catch (const db::DbError& e) {
        return {false, e.isDamage(), e.message()};
    }
    return {true, false, {}};
}

} // namespace

QString autoBackupFolder()
{
    // An empty value is a setting left blank, not a wish for no copy.
    const QString folder = readSetting("BackupFolder").trimmed();
    return folder.isEmpty() ? QDir::homePath() + "/wlbak" : folder;
}

QString autoBackupName(const QDate& day)
{
    return "vekor" + dates::yymmdd(day) + ".wob";
}

bool AutoBackup(const QString& folder, const QString& databasePath, const QDate& today)
{
    // The file is copied closed, so the copy is a whole database.
    if (vekoralDMForm) vekoralDMForm->closeAll();

    if (folder.isEmpty()) return false;
    const QString failed = QStringLiteral("数据自动备份失败！\n");
    const QFileInfo where(folder);
    if ((where.exists() || where.isSymLink()) && !where.isDir()) {
        ui::showError(failed + QStringLiteral("备份文件夹 %1 不是文件夹。").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    if (!where.exists()) {
        // Made for its owner alone, like the data folder.
        QString error;
        if (!makeFolder(folder, &error)) {
            ui::showError(failed + QStringLiteral("不能建立备份文件夹 %1：%2").arg(QDir::toNativeSeparators(folder), error));
            return false;
        }
    }

    removeLeftoverCopies(folder, instanceStarted());
    QString error;
    // Under a name of its own first, so a failed copy never spoils the day's copy that is there.
    const QString target = QDir(folder).filePath(autoBackupName(today));
    const QString part = copyToNewFile(databasePath, target, &error);
    if (part.isEmpty()) {
        ui::showError(failed + error);
        return false;
    }
    // A damaged database would take the place of the day's good copy, and
    // the pruning would then take the older good ones: both wait for a whole database.
    if (const CopyCheck check = checkCopy(part); !check.ok) {
        ::unlink(native(part).constData());
        const QString kept = QStringLiteral("\n备份文件夹 %1 中原有的备份没有改变。").arg(QDir::toNativeSeparators(folder));
        if (check.damaged)
            ui::showError(failed + db::damagedFileText(QDir::toNativeSeparators(databasePath), check.reason, true) + kept);
        else
            ui::showError(failed + QStringLiteral("不能检查备份文件：%1").arg(check.reason) + kept);
        return false;
    }
    if (!replaceFile(part, target, &error)) {
        ::unlink(native(part).constData());
        ui::showError(failed + error);
        return false;
    }
    removeOldCopies(folder, today);
    return true;
}

} // namespace app
