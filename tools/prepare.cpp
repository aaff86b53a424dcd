// Prepares a shop's database: data/vekor.wod with every table and seed row,
// a new database password kept in an owner-only file beside it, and the
// super user's initial password, printed once.

#include "app/passwords.h"
#include "app/schema.h"
#include "app/settings.h"

#include "platform/db/dberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].startsWith('-')) {
        std::fprintf(stderr, "usage: vekoral-prepare <program folder>\n"
                             "Makes data/vekor.wod in the folder when it has none.\n");
        return 2;
    }
    QDir().mkpath(args[1]);
    qputenv("VEKORAL_HOME", QFileInfo(args[1]).absoluteFilePath().toUtf8());

    const QString path = app::databasePath();
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s already exists; nothing was changed.\n", qPrintable(path));
        return 1;
    }
    const QString dbPassword = app::generateDatabasePassword();
    const QString superPassword = app::generateSuperUserPassword();
    QString error;
    if (!app::writeDatabasePassword(dbPassword, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(app::databasePasswordPath()), qPrintable(error));
        return 1;
    }
    try {
        app::createDatabaseFile(path, dbPassword, superPassword);
    } catch (const db::DbError& e) {
        QFile::remove(app::databasePasswordPath());
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
    std::printf("数据库已建立：%s\n", path.toUtf8().constData());
    std::printf("超级用户初始密码：%s（只显示这一次，请登录后立即更改）\n", superPassword.toUtf8().constData());
    return 0;
}
