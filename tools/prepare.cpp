// Prepares a shop's database: data/vekor.wod with every table and seed row,
// a new random database key kept in an owner-only file beside it, and the
// super user's initial password, printed once.
//
// It never replaces a key or a database. Both are built under temporary
// names beside their final ones and moved into place only when complete, so
// an interrupted run leaves nothing that stops the next one.

#include "app/instancelock.h"
#include "app/passwords.h"
#include "app/schema.h"
#include "app/settings.h"

#include "platform/db/dberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool present(const QString& path)
{
    const QFileInfo f(path);
    return f.exists() || f.isSymLink();
}

// Moves `from` to `to` unless something is there already.
bool moveIntoPlace(const QString& from, const QString& to, QString* error)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace move; the folder lock keeps others out.
        if (!present(to) && ::rename(native(from).constData(), native(to).constData()) == 0) return true;
        if (present(to)) errno = EEXIST;
    }
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void removeLeftovers(const QStringList& paths)
{
    for (const QString& p : paths) ::unlink(native(p).constData());
}

int fail(const char* format, const QString& a, const QString& b = {})
{
    std::fprintf(stderr, format, a.toLocal8Bit().constData(), b.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].startsWith('-')) {
        std::fprintf(stderr, "usage: vekoral-prepare <program folder>\n"
                             "Makes data/vekor.wod and its key data/vekor.key in a folder that has neither.\n");
        return 2;
    }
    const QString folder = QFileInfo(args[1]).absoluteFilePath();
    qputenv("VEKORAL_HOME", folder.toUtf8());
    const QString dataFolder = QFileInfo(app::databasePath()).absolutePath();
    if (!QDir().mkpath(dataFolder)) return fail("cannot make the folder %s\n", dataFolder);

    app::InstanceLock lock;
    QString error;
    switch (lock.take(app::instanceLockPath(), &error)) {
    case app::InstanceLock::Result::Taken:
        break;
    case app::InstanceLock::Result::HeldElsewhere:
        return fail("The program or another preparation is working on %s; nothing was changed.\n"
                    "Close it, then run the preparation again.\n",
                    folder);
    case app::InstanceLock::Result::Failed:
        return fail("cannot lock %s: %s\n", app::instanceLockPath(), error);
    }

    const QString keyPath = app::databasePasswordPath();
    const QString path = app::databasePath();
    if (present(keyPath))
        return fail("%s already exists; nothing was changed: a database key is never replaced.\n"
                    "It opens the database that was prepared with it. Only when it belongs to no database,\n"
                    "move it elsewhere and run the preparation again.\n",
                    keyPath);
    if (present(path))
        return fail("%s already exists; nothing was changed.\n"
                    "Its key data/vekor.key is missing: put it back beside the database.\n",
                    path);

    // The shop's data is its owner's alone.
    ::chmod(native(dataFolder).constData(), 0700);

    // What an interrupted run left under the temporary names is of no use; the lock is ours.
    const QString keyPart = keyPath + ".part";
    const QString part = path + ".part";
    const QStringList leftovers = {keyPart, part, part + "-journal"};
    removeLeftovers(leftovers);

    const QString key = app::generateDatabaseKey();
    const QString superPassword = app::generateSuperUserPassword();
    if (!app::writeKeyFile(keyPart, key, &error)) {
        removeLeftovers(leftovers);
        return fail("cannot write %s: %s\n", keyPart, error);
    }
    try {
        app::createDatabaseFile(part, key, superPassword);
    } catch (const db::DbError& e) {
        removeLeftovers(leftovers);
        return fail("cannot make the database %s: %s\n", part, e.message());
    }
    ::chmod(native(part).constData(), 0600);

    // The key first: a database is never in place without the key that opens it.
    if (!moveIntoPlace(keyPart, keyPath, &error)) {
        removeLeftovers(leftovers);
        return fail("cannot move the key into place as %s: %s\n", keyPath, error);
    }
    if (!moveIntoPlace(part, path, &error)) {
        // The key just placed belongs to no database: it goes, as it came.
        ::unlink(native(keyPath).constData());
        removeLeftovers(leftovers);
        return fail("cannot move the database into place as %s: %s\n", path, error);
    }
    syncFolder(dataFolder);

    std::printf("数据库已建立：%s\n", path.toUtf8().constData());
    std::printf("超级用户初始密码：%s（只显示这一次，请登录后立即更改）\n", superPassword.toUtf8().constData());
    return 0;
}
