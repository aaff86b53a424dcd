#include "app/instancelock.h"

#include <QFile>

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

void InstanceLock::release()
{
    if (mFd < 0) return;
    ::close(mFd);   // closing drops the lock
    mFd = -1;
}

} // namespace app
