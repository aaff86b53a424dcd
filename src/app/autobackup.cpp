#include "app/autobackup.h"

#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace app {

namespace {

constexpr int KeepDays = 30;

// Writes the copy beside its final name and renames it over, so a failed
// copy never spoils the copy of the day that is already there.
bool copyFile(const QString& from, const QString& to, QString* error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            *error = out.errorString();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    QFile::setPermissions(to, in.permissions());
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

void removeOldCopies(const QString& folder, const QDate& today)
{
    static const QRegularExpression ownCopy(QStringLiteral("^vekor\\d{6}\\.wob$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QDate cutOff = today.addDays(-KeepDays);
    const QString todays = autoBackupName(today);
    const QFileInfoList files = QDir(folder).entryInfoList({"*.wob"}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : files) {
        if (!ownCopy.match(f.fileName()).hasMatch()) continue;
        if (f.fileName().compare(todays, Qt::CaseInsensitive) == 0) continue;
        if (madeOn(f) < cutOff) QFile::remove(f.absoluteFilePath());
    }
}

} // namespace

QString autoBackupFolder()
{
    return readSetting("BackupFolder", QDir::homePath() + "/wlbak");
}

QString autoBackupName(const QDate& day)
{
    return "vekor" + dates::yymmdd(day) + ".wob";
}

bool AutoBackup(const QString& folder, const QString& databasePath, const QDate& today)
{
    // The file is copied closed, so the copy is a whole database.
    if (vekoralDMForm) vekoralDMForm->closeAll();

    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;

    QString error;
    if (!copyFile(databasePath, QDir(folder).filePath(autoBackupName(today)), &error)) {
        ui::showError(QStringLiteral("数据自动备份失败！\n") + error);
        return false;
    }
    removeOldCopies(folder, today);
    return true;
}

} // namespace app
