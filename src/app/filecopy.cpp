#include "app/filecopy.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A rename is only lasting once the folder that holds the name is synced.
void syncFolder(const QString& file)
{
    const int fd = ::open(native(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The name copyToNewFile gives a copy of the database: the name it is to
// take and the six characters mkostemp puts in place of "XXXXXX".
bool isLeftoverName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^vekor(\\d{6})?\\.wo[bd]\\.[A-Za-z0-9]{6}$"));
    return form.match(name).hasMatch();
}

} // namespace

int removeLeftoverCopies(const QString& folder, const QDateTime& before)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isLeftoverName(name)) continue;
        const QByteArray path = native(QDir(folder).filePath(name));
        struct stat st;
        // lstat: a link of that name is never followed, nor removed.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const QDateTime written = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
        if (written >= before) continue;   // a copy of a later start may be at work on it
        if (::unlink(path.constData()) == 0) ++removed;
    }
    return removed;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString copyToNewFile(const QString& from, const QString& prefix, QString* error)
{
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *error = systemReason(errno);
        return {};
    }
    QByteArray part = native(prefix + ".XXXXXX");
    const int out = ::mkostemp(part.data(), O_CLOEXEC);   // a new file, 0600, never through a link
    if (out < 0) {
        *error = systemReason(errno);
        ::close(in);
        return {};
    }
    int failure = 0;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { failure = errno; break; }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) { failure = errno; break; }
            done += w;
        }
        if (failure) break;
    }
    if (!failure && ::fsync(out) != 0) failure = errno;
    if (::close(out) != 0 && !failure) failure = errno;
    ::close(in);
    if (failure) {
        ::unlink(part.constData());
        *error = systemReason(failure);
        return {};
    }
    return QFile::decodeName(part);
}

bool replaceFile(const QString& from, const QString& to, QString* error)
{
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        *error = systemReason(errno);
        return false;
    }
    syncFolder(to);
    return true;
}

bool copyFileReplacing(const QString& from, const QString& to, QString* error)
{
    const QString part = copyToNewFile(from, to, error);
    if (part.isEmpty()) return false;
    if (!replaceFile(part, to, error)) {
        ::unlink(native(part).constData());
        return false;
    }
    return true;
}

} // namespace app
