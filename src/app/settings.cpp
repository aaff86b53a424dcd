/*
 * Finds the program's files, reads and writes the database key file, and keeps single values in
 * the INI file. The paths all hang on programFolder, so VEKORAL_HOME moves the database, key, lock
 * and settings together. Reading the key gives either a text of a known form or an empty string
 * with a reason. Writing it goes through writeNewFile, which creates files but does not replace
 * them; writeDatabasePassword replaces the key by writing a second file and renaming it.
 */
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace app {

QString programFolder()
{
    // Read at each call, and it wins over the executable's folder; a relative value is resolved
    // against the working directory.
    const QString home = qEnvironmentVariable("VEKORAL_HOME");
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString databasePath() { return programFolder() + "/data/vekor.wod"; }
QString settingsFilePath() { return programFolder() + "/vekoral.INI"; }
QString databasePasswordPath() { return programFolder() + "/data/vekor.key"; }

QString instanceLockPath() { return programFolder() + "/data/vekor.lock"; }

namespace {

// The two forms a key file holds: the 64 hexadecimal digits of a raw key, or
// the password of 12 lower-case letters and digits earlier preparations wrote.
bool isKeyForm(const QString& key)
{
    const auto all = [&](auto&& allowed) { return std::all_of(key.begin(), key.end(), allowed); };
    if (key.size() == 64)
        return all([](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); });
    // Capital letters are accepted in the 64-digit form but not in this one.
    if (key.size() == 12) return all([](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
    return false;
}

} // namespace

QString readDatabasePassword(QString* problem)
{
    const QString path = QDir::toNativeSeparators(databasePasswordPath());
    // Each failure leaves through here, so an empty result and a filled `problem` go together; a
    // caller may pass no `problem`.
    const auto fail = [&](const QString& text) {
        if (problem) *problem = text;
        return QString();
    };
    QFileInfo info(databasePasswordPath());
    // exists() follows a link, so a link to nothing counts as absent. The isSymLink test sends
    // that case on to the open below, which reports it as unreadable instead of missing.
    if (!info.exists() && !info.isSymLink())
        return fail(QStringLiteral("找不到数据库密钥文件：%1\n"
                                   "请把与数据库一起保存的密钥文件 vekor.key 放回该文件夹，然后重新启动本系统。")
                        .arg(path));
    QFile f(databasePasswordPath());
    QByteArray bytes;
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        const QString reason = info.isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR)) : f.errorString();
        return fail(QStringLiteral("数据库密钥文件不能读取：%1\n"
                                   "请让运行本系统的用户可以读取该文件，然后重新启动本系统。\n%2")
                        .arg(path, reason));
    }
    bytes = f.readAll();
    // An open that succeeds can still be followed by a failed read; without this test the bytes
    // read so far would be judged as the key.
    if (f.error() != QFileDevice::NoError)
        return fail(QStringLiteral("数据库密钥文件不能读取：%1\n"
                                   "请让运行本系统的用户可以读取该文件，然后重新启动本系统。\n%2")
                        .arg(path, f.errorString()));
    // Takes off the line end that writeKeyFile adds, which would otherwise make a 64-digit key 65
    // characters long and fail isKeyForm.
    const QString key = QString::fromUtf8(bytes).trimmed();
    if (key.isEmpty())
        return fail(QStringLiteral("数据库密钥文件是空的：%1\n"
                                   "请用与数据库一起保存的密钥文件 vekor.key 替换它，然后重新启动本系统。")
                        .arg(path));
    if (!isKeyForm(key))
        return fail(QStringLiteral("数据库密钥文件的格式不对：%1\n"
                                   "它既不是64位十六进制数字的密钥，也不是较早版本写入的12位密码，可能已被改动或换错。"
                                   "请用与数据库一起保存的密钥文件 vekor.key 替换它，然后重新启动本系统。")
                        .arg(path));
    // A caller that reuses its string must not find the reason of an earlier failure in it.
    if (problem) problem->clear();
    return key;
}

namespace {

// Creates `path` (never through a link, never over an existing file) with
// owner-only permissions from the start, writes the text and syncs it.
bool writeNewFile(const QString& path, const QByteArray& text, QString* error)
{
    // O_EXCL makes the open fail when the name exists, and the mode applies from creation, so
    // there is no moment with wider permissions.
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qsizetype done = 0;
    // One write may take less than it was given: if 40 of 65 bytes go out, the next round starts
    // at byte 40 with 25 left. A call interrupted by a signal is repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    if (!ok && error) *error = QString::fromLocal8Bit(std::strerror(errno));
    // Closing can also report a failed write. The `ok` test keeps the text of the first error when
    // there already was one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    }
    // A half-written file is removed; left there, it would also block the next attempt through
    // O_EXCL.
    if (!ok) ::unlink(QFile::encodeName(path).constData());
    return ok;
}

} // namespace

bool writeKeyFile(const QString& path, const QString& key, QString* error)
{
    return writeNewFile(path, key.toUtf8() + '\n', error);
}

bool writeDatabasePassword(const QString& password, QString* error)
{
    const QString path = databasePasswordPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside it and renamed over, so the file is never half there.
    const QString part = path + ".new";
    ::unlink(QFile::encodeName(part).constData());
    // A .new file left by an interrupted run had to go first, since writeKeyFile refuses an
    // existing file.
    if (!writeKeyFile(part, password, error)) return false;
    // Both names are in the same folder, so the rename swaps the file in one step and the former
    // key stays in place until then.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(QFile::encodeName(part).constData());
        return false;
    }
    return true;
}

QString readSetting(const QString& key, const QString& defaultValue)
{
    QSettings s(settingsFilePath(), QSettings::IniFormat);
    return s.value("vekoral/" + key, defaultValue).toString();
}

bool writeSetting(const QString& key, const QString& value)
{
    QSettings s(settingsFilePath(), QSettings::IniFormat);
    s.setValue("vekoral/" + key, value);
    // Writes the file now; status() can then tell the caller whether the value reached the disk.
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace app
