// Start-up as the operator meets it: from the start of the process to the
// login window on screen, and to the first keystroke the window takes (a key
// pressed the moment it is shown, taken when the password box shows it),
// against its floor: a bare Qt dialog started and timed the same way (a
// process of its own, the application object, one dialog with a box and two
// buttons, shown, the same key posted to its box). A timed run: the
// benchmark starts itself again as the program or as the bare dialog, the
// two taking turns to go first, and reads the moments the child reports.
//
//   build/bench/startup_bench [rounds]

#include "app/loginform.h"
#include "app/registration.h"
#include "app/schema.h"
#include "app/settings.h"
#include "platform/ui/application.h"
#include "startup.h"
#include "support/pairedtiming.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

const char* const ChildFlag = "--as-program";
const char* const BareFlag = "--as-bare-dialog";

void waitExposed(QWidget* w)
{
    while (!w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The operator's first keystroke, pressed the moment the window is on screen: a key
// posted to the box the window gives the focus to, taken when the box shows it.
class FirstKey {
public:
    FirstKey(QLineEdit* box, const QElapsedTimer& clock) : mBox(box), mWindow(box->window()->windowHandle())
    {
        QObject::connect(box, &QLineEdit::textChanged, box, [this, &clock] {
            if (mTaken < 0) mTaken = clock.elapsed();
            QCoreApplication::exit(0);
        });
    }
    // As the platform delivers a key: to the window, which hands it to the box with the focus.
    void press()
    {
        QCoreApplication::postEvent(mWindow, new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
        QCoreApplication::postEvent(mWindow, new QKeyEvent(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
    }
    // Runs the message loop until the key is taken; its moment on the child's clock.
    qint64 taken()
    {
        if (mTaken < 0) QCoreApplication::exec();
        return mTaken;
    }

private:
    QLineEdit* mBox;
    QWindow* mWindow;
    qint64 mTaken = -1;
};

// The program's start-up up to the login window and its first keystroke, then out.
int runAsProgram(int argc, char** argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    ui::Application app(argc, argv);
    // As startup::run goes: the login window first, then the rest while it is on screen, then the loop.
    if (int rc = startup::prepareLogin()) return rc;
    app::showLoginWindow();
    waitExposed(LoginForm);
    std::printf("shown %lld\n", static_cast<long long>(inProcess.elapsed()));
    std::fflush(stdout);
    FirstKey key(LoginForm->Edit1, inProcess);
    key.press();
    if (int rc = startup::finishStartupBehindLogin()) return rc;
    const qint64 ready = inProcess.elapsed();
    const qint64 taken = key.taken();
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w)) ++windows;
    std::printf("ready %lld %d\nkey %lld\n", static_cast<long long>(ready), windows, static_cast<long long>(taken));
    std::fflush(stdout);
    startup::teardown();
    return 0;
}

// The floor: the least a Qt program does to show a dialog and take a key.
int runAsBareDialog(int argc, char** argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    QApplication app(argc, argv);
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    auto* box = new QLineEdit(&d);
    layout->addWidget(box);
    layout->addWidget(new QPushButton(QStringLiteral("用户登录"), &d));
    layout->addWidget(new QPushButton(QStringLiteral("关闭系统"), &d));
    box->setFocus();
    d.show();
    waitExposed(&d);
    const qint64 shown = inProcess.elapsed();
    std::printf("shown %lld\n", static_cast<long long>(shown));
    std::fflush(stdout);
    FirstKey key(box, inProcess);
    key.press();
    const qint64 taken = key.taken();
    std::printf("ready %lld 1\nkey %lld\n", static_cast<long long>(shown), static_cast<long long>(taken));
    std::fflush(stdout);
    return 0;
}

struct Round {
    double total = 0;   // from the start of the process to the window shown
    double inside = 0;
    double key = 0;     // inside main(), the first keystroke taken
    double ready = 0;   // inside main(), every window made
    int windows = 0;
};

// Starts the child once; false when it did not report its window.
bool runChild(const QProcessEnvironment& env, const char* flag, Round& out)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(flag)});
    QByteArray line;
    while (!line.contains('\n') && (child.canReadLine() || child.waitForReadyRead(30000))) line += child.readLine();
    out.total = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    const QByteArray rest = child.readAll();
    long long in = 0, ready = 0, key = 0;
    if (std::sscanf(line.constData(), "shown %lld", &in) != 1
        || std::sscanf(rest.constData(), "ready %lld %d\nkey %lld", &ready, &out.windows, &key) != 3) {
        std::fprintf(stderr, "%s did not reach its window (%s)\n", flag, line.trimmed().constData());
        return false;
    }
    out.inside = double(in);
    out.ready = double(ready);
    // From the start of the process: what came before main() is the part of the total that main() does not see.
    out.key = double(key) + (out.total - out.inside);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], ChildFlag) == 0) return runAsProgram(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], BareFlag) == 0) return runAsBareDialog(argc, argv);

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    // A program folder with a database as shipped.
    QTemporaryDir home;
    qputenv("VEKORAL_HOME", home.path().toUtf8());
    app::createDatabaseFile(home.path() + "/data/vekor.wod", BenchKey, "1234");
    app::writeDatabasePassword(BenchKey);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEKORAL_HOME", home.path());
    if (!env.contains("QT_QPA_PLATFORM") && !env.contains("DISPLAY") && !env.contains("WAYLAND_DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> total, inside, ready, key, keyInside, bareTotal, bareInside, bareKey, bareKeyInside;
    int windows = 0;
    for (int i = 0; i < rounds; ++i) {
        // Taking turns to go first.
        Round program, bare;
        const bool programFirst = i % 2 == 0;
        if (!programFirst && !runChild(env, BareFlag, bare)) return 1;
        if (!runChild(env, ChildFlag, program)) return 1;
        if (programFirst && !runChild(env, BareFlag, bare)) return 1;
        windows = program.windows;
        total.push_back(program.total);
        inside.push_back(program.inside);
        ready.push_back(program.ready);
        key.push_back(program.key);
        keyInside.push_back(program.key - (program.total - program.inside));
        bareKeyInside.push_back(bare.key - (bare.total - bare.inside));
        bareTotal.push_back(bare.total);
        bareInside.push_back(bare.inside);
        bareKey.push_back(bare.key);
    }
    std::printf("start-up, %d windows created, %d rounds, medians (%s platform)\n", windows, rounds,
                qPrintable(env.value("QT_QPA_PLATFORM", "default")));
    constexpr bench::Columns Columns{44, 12, 8, 1};
    bench::printFigures(Columns, "process start to the login window shown", total, "bare dialog", bareTotal,
                        " (goal: at most 1.8)");
    bench::printFigures(Columns, "  the same, inside main()", inside, "bare dialog", bareInside);
    bench::printFigures(Columns, "process start to the first key taken", key, "bare dialog", bareKey,
                        " (goal: at most 1.3)");
    bench::printFigures(Columns, "  the same, inside main()", keyInside, "bare dialog", bareKeyInside);
    std::printf("every window made (the login window already on screen): %.1f ms inside main()\n", bench::median(ready));
    return 0;
}
