#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace app {

QString programFolder()
{
    const QString home = qEnvironmentVariable("VEKORAL_HOME");
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString databasePath() { return programFolder() + "/data/vekor.wod"; }
QString settingsFilePath() { return programFolder() + "/vekoral.INI"; }
QString databasePasswordPath() { return programFolder() + "/data/vekor.key"; }

QString readDatabasePassword()
{
    QFile f(databasePasswordPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool writeDatabasePassword(const QString& password, QString* error)
{
    const QString path = databasePasswordPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    // Created with owner-only permissions from the start, never readable by others.
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray text = password.toUtf8() + '\n';
    bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (!ok && error) *error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return ok;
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
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace app
