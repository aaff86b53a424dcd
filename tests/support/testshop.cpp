#include "testshop.h"

#include "app/loginform.h"
#include "app/schema.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// One prepared database per test run, copied for each test: hashing the
// super user's password and creating a hundred tables takes a while.
QString templateDatabase()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + "/template.wod";
        app::createDatabaseFile(p, TestShop::DatabasePassword, TestShop::SuperPassword);
        return p;
    }();
    return path;
}

// The windows and postings date their documents by the clock, and the tests
// read the clock for the day they expect: one begun in the last minute of a
// day waits for the next, so that both read one date while it runs.
void waitOutMidnight()
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 left = now.msecsTo(now.date().addDays(1).startOfDay());
    if (left < 60 * 1000) QThread::msleep(quint64(left) + 100);
}

} // namespace

TestShop::TestShop(bool openDataModule)
{
    mOldHome = qgetenv("VEKORAL_HOME");
    qputenv("VEKORAL_HOME", mDir.path().toUtf8());
    QDir().mkpath(mDir.path() + "/data");
    QFile::copy(templateDatabase(), databasePath());
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    app::writeDatabasePassword(DatabasePassword);
    if (openDataModule) {
        delete vekoralDMForm;
        vekoralDMForm = new TvekoralDMForm();
        vekoralDMForm->mainADOC->open(databasePath(), DatabasePassword);
    }
    waitOutMidnight();
}

TestShop::~TestShop()
{
    delete LoginForm;
    LoginForm = nullptr;
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
    if (mOldHome.isEmpty()) qunsetenv("VEKORAL_HOME");
    else qputenv("VEKORAL_HOME", mOldHome);
}

QString TestShop::databasePath() const
{
    return mDir.path() + "/data/vekor.wod";
}

db::Connection& TestShop::conn()
{
    return *vekoralDMForm->mainADOC;
}

void setOperator(const QString& name)
{
    if (!LoginForm) LoginForm = new TLoginForm();
    LoginForm->OperatorName = name;
}

void announce(const QSet<QString>& tables)
{
    emit vekoralDMForm->tablesChanged(tables);
    QCoreApplication::processEvents();
}

void damageTable(const QString& path, const QString& table)
{
    qint64 page = 0;
    {
        db::Connection c;
        c.open(path, TestShop::DatabasePassword);
        page = c.scalar("select rootpage from sqlite_master where type='table' and name=:t", {{"t", table}}).toLongLong();
    }
    if (page < 2) qFatal("no page of its own for the table");
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek((page - 1) * 4096 + 200)) qFatal("cannot damage the database");
    f.write(QByteArray(64, '\x5a'));
}
