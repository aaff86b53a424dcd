// Start-up as the operator meets it: from the start of the process to the
// login window on screen, with every window built so far created, against
// its floor: a bare Qt dialog started the same way (a process of its own,
// the application object, one dialog with a box and two buttons, shown).
// A timed run: the benchmark starts itself again as the program or as the
// bare dialog, the two alternating, and reads the moment the child reports
// its window shown. The goal: at most 1.8 times the bare dialog.
//
//   build/bench/startup_bench [rounds]

#include "app/loginform.h"
#include "app/registration.h"
#include "app/schema.h"
#include "app/settings.h"
#include "platform/ui/application.h"
#include "startup.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QElapsedTimer>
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

// The program's start-up up to the login window, then out.
int runAsProgram(int argc, char** argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    ui::Application app(argc, argv);
    // As startup::run goes: the login window first, then the rest while it is on screen.
    if (int rc = startup::prepareLogin()) return rc;
    app::showLoginWindow();
    waitExposed(LoginForm);
    std::printf("shown %lld\n", static_cast<long long>(inProcess.elapsed()));
    std::fflush(stdout);
    if (int rc = startup::finishStartup()) return rc;
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w)) ++windows;
    std::printf("ready %lld %d\n", static_cast<long long>(inProcess.elapsed()), windows);
    std::fflush(stdout);
    startup::teardown();
    return 0;
}

// The floor: the least a Qt program does to show a dialog.
int runAsBareDialog(int argc, char** argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    QApplication app(argc, argv);
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(new QLineEdit(&d));
    layout->addWidget(new QPushButton(QStringLiteral("用户登录"), &d));
    layout->addWidget(new QPushButton(QStringLiteral("关闭系统"), &d));
    d.show();
    waitExposed(&d);
    std::printf("shown %lld\nready %lld 1\n", static_cast<long long>(inProcess.elapsed()),
                static_cast<long long>(inProcess.elapsed()));
    std::fflush(stdout);
    return 0;
}

struct Round {
    double total = 0;
    double inside = 0;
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
    long long in = 0, ready = 0;
    if (std::sscanf(line.constData(), "shown %lld", &in) != 1
        || std::sscanf(rest.constData(), "ready %lld %d", &ready, &out.windows) != 2) {
        std::fprintf(stderr, "%s did not reach its window (%s)\n", flag, line.trimmed().constData());
        return false;
    }
    out.inside = double(in);
    out.ready = double(ready);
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

    std::vector<double> total, inside, ready, bareTotal, bareInside;
    int windows = 0;
    for (int i = 0; i < rounds; ++i) {
        Round program, bare;
        if (!runChild(env, ChildFlag, program) || !runChild(env, BareFlag, bare)) return 1;
        windows = program.windows;
        total.push_back(program.total);
        inside.push_back(program.inside);
        ready.push_back(program.ready);
        bareTotal.push_back(bare.total);
        bareInside.push_back(bare.inside);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("start-up to the login window shown, %d windows created, %d rounds (%s platform)\n", windows, rounds,
                qPrintable(env.value("QT_QPA_PLATFORM", "default")));
    std::printf("  from process start: program median %.1f ms, bare dialog median %.1f ms, ratio %.2f (goal: at most 1.8)\n",
                median(total), median(bareTotal), median(total) / median(bareTotal));
    std::printf("  inside main():       program median %.1f ms, bare dialog median %.1f ms, ratio %.2f\n",
                median(inside), median(bareInside), median(inside) / median(bareInside));
    std::printf("  every window made (the login window already on screen): program median %.1f ms inside main()\n",
                median(ready));
    return 0;
}
