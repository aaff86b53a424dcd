/*
 * Keeps one pair of callbacks for the login window; until they are set, the name is empty and
 * closing does nothing.
 */
#include "app/loginsession.h"

namespace app {

namespace {

LoginSession& session()
{
    static LoginSession current;
    return current;
}

} // namespace

void setLoginSession(LoginSession s)
{
    session() = std::move(s);
}

QString loggedInOperator()
{
    return session().operatorName ? session().operatorName() : QString();
}

void closeLoginWindow()
{
    if (session().close) session().close();
}

} // namespace app
