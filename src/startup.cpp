#include "startup.h"

#include "app/registration.h"
#include "app/runcommand.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "app/windowregistry.h"
#include "basedata/registration.h"
#include "members/registration.h"
#include "platform/db/dberror.h"
#include "platform/ui/messages.h"

#include <QApplication>

namespace startup {

void createWindows()
{
    // Each subsystem says how its windows are made; the order is the frame's.
    app::registerWindows();
    basedata::registerWindows();
    members::registerWindows();
    app::createRegisteredWindows();
}

void registerCommands()
{
    // An opener prepares and shows its window; app::runCommand checks the right first.
    app::registerCommands();
    basedata::registerCommands();
    members::registerCommands();
}

int prepare()
{
    // 1. Title
    QCoreApplication::setApplicationName("vekoral");

    // 2. The start-up picture.
    app::showStartupPicture();

    // 3. Data module and the one connection.
    if (!vekoralDMForm) vekoralDMForm = new TvekoralDMForm();
    vekoralDMForm->mainADOC->close();
    try {
        vekoralDMForm->mainADOC->open(app::databasePath(), app::readDatabasePassword());
    } catch (const db::DbError& e) {
        ui::showError(e.message());
        teardown();
        return 1;
    }

    // 4. Every window, once, in order.
    createWindows();
    registerCommands();

    // 5. The input method of the listed text controls.
    app::applyInputMethodSetting();
    return 0;
}

void teardown()
{
    app::clearOpeners();
    app::destroyRegisteredWindows();
    app::freeStartupPicture();
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
}

int run(QApplication& app)
{
    if (int rc = prepare()) return rc;
    app::showLoginWindow();
    return app.exec();
}

} // namespace startup
