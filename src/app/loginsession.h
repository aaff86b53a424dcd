#pragma once
// The login window is the application's main window: it knows the operator
// at work, and closing it ends the program. It hands both in here when it
// is made, so that the right check and the main window, which the login
// window itself opens, reach it without knowing it.

#include <QString>

#include <functional>

namespace app {

struct LoginSession {
    std::function<QString()> operatorName;
    std::function<void()> close;
};
void setLoginSession(LoginSession session);

// The operator at work; empty while no login window is made.
QString loggedInOperator();
// Closes the login window, which ends the program.
void closeLoginWindow();

} // namespace app
