#include "startup.h"

#include "bcxwform.h"
#include "bqxxform.h"
#include "editlbform.h"
#include "ceclform.h"
#include "changemmform.h"
#include "ckcxform.h"
#include "ckszform.h"
#include "ckszreportform.h"
#include "ckszsform.h"
#include "commands.h"
#include "czszform.h"
#include "dberror.h"
#include "frameopeners.h"
#include "gzrysingleform.h"
#include "loginform.h"
#include "mainform.h"
#include "messages.h"
#include "mrtxform.h"
#include "reloginform.h"
#include "settings.h"
#include "spjbxxform.h"
#include "spjbxxsform.h"
#include "spsjlbform.h"
#include "spsjxgform.h"
#include "sptmszform.h"
#include "sptmxxform.h"
#include "spxxszform.h"
#include "spxxszreportform.h"
#include "spxxszsform.h"
#include "splashform.h"
#include "srfform.h"
#include "userinfoform.h"
#include "vekoraldmform.h"
#include "xtjsform.h"
#include "ygcxform.h"
#include "ygszform.h"
#include "ygszreportform.h"
#include "ygszsform.h"

#include <QApplication>

#include <functional>
#include <vector>

namespace startup {

namespace {

// Every window made here, with the way to free it again, newest last.
std::vector<std::function<void()>>& made()
{
    static std::vector<std::function<void()>> list;
    return list;
}

template <typename T>
void create(T*& instance)
{
    if (instance) return;
    instance = new T();
    made().push_back([&instance] {
        delete instance;
        instance = nullptr;
    });
}

} // namespace

void createWindows()
{
    // The order of creation is fixed: the login window first, the input-method dialog last.
    create(LoginForm);
    create(mainForm);
    create(userinfoForm);
    create(changemmForm);
    create(reloginForm);
    create(xtjsForm);
    create(bqxxForm);
    create(czszForm);
    create(gzrysingleForm);
    create(spxxszForm);
    create(spxxszsForm);
    create(spxxszreportForm);
    create(editlbForm);
    create(spjbxxForm);
    create(spsjlbForm);
    create(spsjxgForm);
    create(ckszForm);
    create(ckszsForm);
    create(ckcxForm);
    create(ckszreportForm);
    create(ygszForm);
    create(ygszsForm);
    create(ygcxForm);
    create(ygszreportForm);
    create(bcxwForm);
    create(ceclForm);
    create(mrtxForm);
    create(sptmxxForm);
    create(sptmszForm);
    create(spjbxxsForm);
    create(srfForm);
}

void registerCommands()
{
    // An opener prepares and shows its window; app::runCommand checks the right first.
    app::setOpener("N9", [] { srfForm->showModal(); });
    app::setOpener("N39", basedata::OpenGoodsHub);
    app::setOpener("N42", basedata::OpenWarehouseList);
    app::setOpener("N43", basedata::OpenEmployeeList);
    app::setOpener("N44", app::OpenOperatorRights);
    app::setOpener("N49", app::ShowCopyrightBox);
    app::setOpener("N51", app::ShowIntroductionBox);
    app::setOpener("PASSWORD", app::OpenPasswordChange);
    app::setOpener("SHOPINFO", app::OpenShopInformation);
    app::setOpener("SHIFT", app::OpenShiftChange);
}

int prepare()
{
    // 1. Title
    QCoreApplication::setApplicationName("vekoral");

    // 2. The start-up picture, owned by no window so it never becomes the main one.
    if (!splashForm) splashForm = new TsplashForm();
    splashForm->show();
    splashForm->repaint();
    QCoreApplication::processEvents();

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
    app::ApplyInputMethod(app::readSetting("Input"));
    return 0;
}

void teardown()
{
    app::clearOpeners();
    while (!made().empty()) {
        made().back()();
        made().pop_back();
    }
    delete splashForm;
    splashForm = nullptr;
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
}

int run(QApplication& app)
{
    if (int rc = prepare()) return rc;
    // The login window is the application's main window: closing it ends the program.
    LoginForm->show();
    return app.exec();
}

} // namespace startup
