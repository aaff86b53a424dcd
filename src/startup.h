#pragma once
// Start-up: title, start-up picture, data module and connection, every
// window once in its fixed order, the input-method setting, then the loop.

#include <QString>

class QApplication;

namespace startup {

inline const QString ApplicationTitle = QStringLiteral("沃岚母婴用品店管理系统");

// Steps up to the message loop. Returns 0 when the program is ready to run,
// otherwise the exit code (1 when the database cannot be opened, after the
// error box has shown the database's text).
int prepare();
// prepare() in its two halves, as the program runs them: up to the login
// window made, then (with the login window on screen) every other window,
// the commands and the input method. Each returns the exit code as prepare() does.
int prepareLogin();
int finishStartup();
// finishStartup() as run() does it, with the login window on screen: the
// window takes the operator's typing between any two windows made, while
// whatever would act (a click, Enter, Esc, a shortcut, closing a window)
// waits until every window is made and is then handled in the order it came.
int finishStartupBehindLogin();
// Each subsystem registers its windows.
void registerWindows();
// Creates the windows, each once, in their fixed order.
void createWindows();
// Hands the main window each command's opener.
void registerCommands();
// Frees what prepare() made (tests start again from nothing).
void teardown();
// prepareLogin(), the login window shown, finishStartupBehindLogin(), then the message loop.
int run(QApplication& app);

} // namespace startup
