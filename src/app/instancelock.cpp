#include "app/instancelock.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

InstanceLock::Result InstanceLock::take(const QString& path, QString* error)
{
    if (mFd >= 0) return Result::Taken;
    // flock, not fcntl: SQLite's own fcntl locks on the database stay untouched,
    // and two opens in one process exclude each other as two processes do.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return Result::HeldElsewhere;
        if (error) *error = QString::fromLocal8Bit(std::strerror(e));
        return Result::Failed;
    }
    mFd = fd;
    return Result::Taken;
}

namespace {

// The process's start from the kernel: clock ticks after boot (/proc/self/stat,
// the 22nd field) added to the boot time (/proc/stat "btime").
QDateTime processStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly)) return {};
    const QByteArray self = stat.readAll();
    // The command name in parentheses may hold spaces: the fields start after its ')'.
    const QList<QByteArray> fields = self.mid(self.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return {};
    const qint64 ticks = fields[19].toLongLong();
    qint64 boot = -1;
    for (const QByteArray& line : system.readAll().split('\n'))
        if (line.startsWith("btime ")) boot = line.mid(6).trimmed().toLongLong();
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (boot < 0 || perSecond <= 0) return {};
    return QDateTime::fromMSecsSinceEpoch(boot * 1000 + ticks * 1000 / perSecond);
}

} // namespace

QDateTime instanceStarted()
{
    static const QDateTime started = [] {
        const QDateTime t = processStart();
        return t.isValid() ? t : QDateTime::currentDateTime();
    }();
    return started;
}

void InstanceLock::release()
{
    if (mFd < 0) return;
    ::close(mFd);   // closing drops the lock
    mFd = -1;
}

} // namespace app
