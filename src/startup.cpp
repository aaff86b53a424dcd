#include "startup.h"

#include "app/instancelock.h"
#include "app/maintenance.h"
#include "app/registration.h"
#include "app/runcommand.h"
#include "app/schema.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "app/windowregistry.h"
#include "basedata/registration.h"
#include "finance/registration.h"
#include "inventory/registration.h"
#include "members/registration.h"
#include "platform/db/dberror.h"
#include "platform/ui/messages.h"
#include "purchasing/registration.h"
#include "retail/registration.h"
#include "statistics/registration.h"
#include "wholesale/registration.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace startup {

void registerWindows()
{
    // Each subsystem says how its windows are made; the order is the frame's.
    app::registerWindows();
    basedata::registerWindows();
    members::registerWindows();
    purchasing::registerWindows();
    retail::registerWindows();
    wholesale::registerWindows();
    finance::registerWindows();
    inventory::registerWindows();
    statistics::registerWindows();
}

void createWindows()
{
    registerWindows();
    app::createRegisteredWindows();
}

void registerCommands()
{
    // An opener prepares and shows its window; app::runCommand checks the right first.
    app::registerCommands();
    basedata::registerCommands();
    members::registerCommands();
    purchasing::registerCommands();
    retail::registerCommands();
    wholesale::registerCommands();
    finance::registerCommands();
    inventory::registerCommands();
    statistics::registerCommands();
}

namespace {

// One copy of the program per shop folder; held from the open to the end.
app::InstanceLock& instanceLock()
{
    static app::InstanceLock lock;
    return lock;
}

// A start-up that cannot go on: the box's text and icon.
struct Refusal {
    QString text;
    ui::Icon icon = ui::Icon::Error;
};

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The sentence for a file the database would not open, with the step to
// take, followed by the database's own text.
QString openFailureText(const db::DbError& e, const QString& path)
{
    switch (e.primaryCode()) {
    case SQLITE_READONLY:
        return e.message() + QStringLiteral("\n请让运行本系统的用户可以写入该文件和它所在的文件夹 %1，然后重新启动本系统。")
                                 .arg(shown(QFileInfo(path).absolutePath()));
    case SQLITE_NOTADB:
        return QStringLiteral("数据库文件不能打开：%1\n密钥文件 %2 与该数据库不符，或数据库文件已损坏。"
                              "请放回与该数据库一起保存的密钥文件，或从备份恢复数据库文件。\n%3")
            .arg(shown(path), shown(app::databasePasswordPath()), e.message());
    case SQLITE_CORRUPT:
        return db::damagedFileText(shown(path), e.message(), false);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The database's own text for a busy file says the same again.
        return QStringLiteral("数据库文件正被其它程序使用：%1\n请关闭使用它的程序，然后重新启动本系统。").arg(shown(path));
    default:
        return QStringLiteral("数据库文件不能打开：%1\n请检查该文件和它所在的文件夹是否存在、可以读写，然后重新启动本系统。\n%2")
            .arg(shown(path), e.message());
    }
}

// The data folder and the database are their owner's alone; folders made by
// earlier preparations let others read them.
void keepDataToOwner()
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    for (const QString& path : {QFileInfo(app::databasePath()).absolutePath(), app::databasePath()}) {
        const QFileInfo f(path);
        if (f.isSymLink() || f.ownerId() != ::geteuid()) continue;
        const QFile::Permissions p = f.permissions();
        if (p & others) QFile::setPermissions(path, p & ~others);
    }
}

// Opens the one connection on the shop's file, takes the folder for this
// copy of the program, and brings a file of an earlier format up to date.
void openDatabase(db::Connection& conn)
{
    const QString path = app::databasePath();
    QString keyProblem;
    const QString key = app::readDatabasePassword(&keyProblem);
    if (!QFileInfo(path).exists()) {
        QString text;
        try {
            conn.open(path, key);
        } catch (const db::DbError& e) {
            text = e.message();
        }
        conn.close();
        throw Refusal{QStringLiteral("找不到数据库文件：%1\n请把数据库文件 vekor.wod（或它的备份）放回该文件夹；"
                                     "新开的店请先运行准备工具 vekoral-prepare 建立数据库。\n%2")
                          .arg(shown(path), text)};
    }
    if (!keyProblem.isEmpty()) throw Refusal{keyProblem};
    try {
        conn.open(path, key);
    } catch (const db::DbError& e) {
        throw Refusal{openFailureText(e, path)};
    }

    QString lockError;
    switch (instanceLock().take(app::instanceLockPath(), &lockError)) {
    case app::InstanceLock::Result::Taken:
        break;
    case app::InstanceLock::Result::HeldElsewhere:
        conn.close();
        throw Refusal{QStringLiteral("系统已经在运行！"), ui::Icon::Warning};
    case app::InstanceLock::Result::Failed:
        conn.close();
        throw Refusal{QStringLiteral("不能锁定数据库文件夹：%1\n请让运行本系统的用户可以写入该文件夹，然后重新启动本系统。\n%2")
                          .arg(shown(app::instanceLockPath()), lockError)};
    }

    const int version = conn.userVersion();
    if (version <= 0)
        throw Refusal{QStringLiteral("数据库文件不完整，或不是本系统的数据库：%1\n请从备份恢复数据库文件；"
                                     "若它是一次中断的准备留下的，把它和密钥文件移到别处后重新运行准备工具。")
                          .arg(shown(path))};
    if (version > app::SchemaVersion)
        throw Refusal{QStringLiteral("数据库文件的格式（第%2版）比本系统新，不能使用：%1\n请用建立它的较新版本的本系统打开它。")
                          .arg(shown(path))
                          .arg(version)};
    try {
        app::upgradeSchema(conn);
    } catch (const db::DbError& e) {
        throw Refusal{QStringLiteral("数据库文件不能升级到本版本的格式：%1\n请先用原来的版本改正下面所说的记录，"
                                     "或从备份恢复数据库文件，然后重新启动本系统。\n%2")
                          .arg(shown(path), e.message())};
    }
    keepDataToOwner();
    app::RemoveLeftoverCopies();
}

} // namespace

namespace {

// Runs a start-up step; a failure is told and the program ends with code 1.
// Nothing that fails from here to the message loop may end the process
// unexplained.
// readsTables: the step reads the tables, where a damaged page shows itself.
int startupStep(const std::function<void()>& step, bool readsTables = true)
{
    try {
        try {
            step();
        } catch (const db::DbError& e) {
            if (!readsTables) throw;
            const int code = e.primaryCode();
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Refusal{openFailureText(e, app::databasePath())};
            throw Refusal{db::damagedFileText(shown(app::databasePath()), e.message(), false)};
        }
    } catch (const Refusal& r) {
        ui::messageBox(r.text, r.icon);
        teardown();
        return 1;
    } catch (const std::exception& e) {
        ui::showError(QStringLiteral("系统不能启动：%1").arg(QString::fromUtf8(e.what())));
        teardown();
        return 1;
    }
    return 0;
}

} // namespace

int prepareLogin()
{
    // 1. Title
    QCoreApplication::setApplicationName("vekoral");

    // 2. The start-up picture.
    app::showStartupPicture();

    // 3. Data module and the one connection.
    const int rc = startupStep(
        [] {
            if (!vekoralDMForm) vekoralDMForm = new TvekoralDMForm();
            vekoralDMForm->mainADOC->close();
            openDatabase(*vekoralDMForm->mainADOC);
        },
        false);
    if (rc) return rc;

    // 4. The windows register; the first of them, the login window, is made.
    return startupStep([] {
        registerWindows();
        app::createRegisteredWindows(app::windowOrder().first());
    });
}

namespace {

// afterEachWindow: run after each window made, or nothing.
int finishStartupWith(const std::function<void()>& afterEachWindow)
{
    return startupStep([&afterEachWindow] {
        // 4. Every other window, once, in order.
        app::createRegisteredWindows(QString(), afterEachWindow);
        registerCommands();

        // 5. The input method of the listed text controls.
        app::applyInputMethodSetting();
    });
}

} // namespace

int finishStartup()
{
    return finishStartupWith(nullptr);
}

namespace {

// While the windows after the login window are made: typing into the login
// window's boxes goes through at once; every other input that could act is
// held and handed on, in order, once start-up is done.
class TypingOnly : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!holds(watched, event)) return false;
        mHeld.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    // Hands the held input on; what it was meant for and has gone since is dropped.
    void release()
    {
        for (auto& [to, event] : mHeld)
            if (to) QCoreApplication::postEvent(to, event.release());
        mHeld.clear();
    }

private:
    static bool typing(const QKeyEvent* key)
    {
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        QWidget* focus = QApplication::focusWidget();
        return focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus));
    }

    // Input reaches a window first and its widgets from there: it is held where
    // it arrives. Once some is held, the typing after it waits too, to keep the order.
    bool holds(QObject* watched, QEvent* event) const
    {
        if (!watched->isWindowType()) return event->type() == QEvent::Shortcut;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !mHeld.empty() || !typing(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> mHeld;
};

} // namespace

int finishStartupBehindLogin()
{
    TypingOnly gate;
    qApp->installEventFilter(&gate);
    // The login window's typing is taken between the windows every few milliseconds.
    QElapsedTimer sinceInput;
    sinceInput.start();
    const int rc = finishStartupWith([&sinceInput] {
        if (sinceInput.elapsed() < 4) return;
        QCoreApplication::processEvents();
        sinceInput.restart();
    });
    qApp->removeEventFilter(&gate);
    if (rc == 0) gate.release();
    return rc;
}

int prepare()
{
    if (int rc = prepareLogin()) return rc;
    return finishStartup();
}

void teardown()
{
    app::clearOpeners();
    app::destroyRegisteredWindows();
    app::freeStartupPicture();
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
    instanceLock().release();
}

int run(QApplication& app)
{
    if (int rc = prepareLogin()) return rc;
    // The operator sees the login window at once and may type into it; the
    // other windows are made while it is on screen, before any input acts.
    app::showLoginWindow();
    if (int rc = finishStartupBehindLogin()) return rc;
    return app.exec();
}

} // namespace startup
