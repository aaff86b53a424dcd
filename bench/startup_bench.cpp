// Start-up as the operator meets it: from the start of the process to the
// login window on screen, with every window built so far created. A timed
// run: the benchmark starts itself again as the program for each round and
// reads the moment the child reports its login window shown.
//
//   build/bench/startup_bench [rounds]

#include "app/loginform.h"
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
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

const char* const ChildFlag = "--as-program";

// The program's start-up up to the login window, then out.
int runAsProgram(int argc, char** argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    ui::Application app(argc, argv);
    if (int rc = startup::prepare()) return rc;
    LoginForm->show();
    while (!LoginForm->windowHandle() || !LoginForm->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w)) ++windows;
    std::printf("shown %lld %d\n", static_cast<long long>(inProcess.elapsed()), windows);
    std::fflush(stdout);
    startup::teardown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], ChildFlag) == 0) return runAsProgram(argc, argv);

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

    std::vector<double> total, inside;
    int windows = 0;
    for (int i = 0; i < rounds; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {ChildFlag});
        QByteArray line;
        while (!line.contains('\n') && child.waitForReadyRead(30000)) line += child.readLine();
        const double ms = clock.nsecsElapsed() / 1e6;
        child.waitForFinished(30000);
        long long in = 0;
        if (std::sscanf(line.constData(), "shown %lld %d", &in, &windows) != 2) {
            std::fprintf(stderr, "round %d: the program did not reach its login window (%s)\n", i + 1,
                         line.trimmed().constData());
            return 1;
        }
        total.push_back(ms);
        inside.push_back(double(in));
    }
    std::sort(total.begin(), total.end());
    std::sort(inside.begin(), inside.end());
    auto median = [](const std::vector<double>& v) { return v[v.size() / 2]; };
    std::printf("start-up to the login window shown, %d windows created, %d rounds (%s platform)\n", windows, rounds,
                qPrintable(env.value("QT_QPA_PLATFORM", "default")));
    std::printf("  from process start: median %.1f ms, min %.1f ms, max %.1f ms\n", median(total), total.front(),
                total.back());
    std::printf("  inside main():       median %.1f ms, min %.1f ms, max %.1f ms\n", median(inside), inside.front(),
                inside.back());
    return 0;
}
