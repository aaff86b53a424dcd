#include "app/registration.h"

#include "app/bcxwform.h"
#include "app/bqxxform.h"
#include "app/ceclform.h"
#include "app/changemmform.h"
#include "app/czszform.h"
#include "app/gzrysingleform.h"
#include "app/loginform.h"
#include "app/mainform.h"
#include "app/mrtxform.h"
#include "app/reloginform.h"
#include "app/runcommand.h"
#include "app/settings.h"
#include "app/splashform.h"
#include "app/srfform.h"
#include "app/userinfoform.h"
#include "app/windowregistry.h"
#include "app/xtjsform.h"

#include <QCoreApplication>

namespace app {

void registerWindows()
{
    registerWindow(LoginForm);
    registerWindow(mainForm);
    registerWindow(userinfoForm);
    registerWindow(changemmForm);
    registerWindow(reloginForm);
    registerWindow(xtjsForm);
    registerWindow(bqxxForm);
    registerWindow(czszForm);
    registerWindow(gzrysingleForm);
    registerWindow(bcxwForm);
    registerWindow(ceclForm);
    registerWindow(mrtxForm);
    registerWindow(srfForm);
}

void registerCommands()
{
    setOpener("N9", [] { srfForm->showModal(); });
    setOpener("N44", OpenOperatorRights);
    setOpener("N49", ShowCopyrightBox);
    setOpener("N51", ShowIntroductionBox);
    setOpener("PASSWORD", OpenPasswordChange);
    setOpener("SHOPINFO", OpenShopInformation);
    setOpener("SHIFT", OpenShiftChange);
}

void showStartupPicture()
{
    // Owned by no window, so that it never becomes the main one.
    if (!splashForm) splashForm = new TsplashForm();
    splashForm->show();
    splashForm->repaint();
    QCoreApplication::processEvents();
}

void freeStartupPicture()
{
    delete splashForm;
    splashForm = nullptr;
}

void applyInputMethodSetting()
{
    ApplyInputMethod(readSetting("Input"));
}

void showLoginWindow()
{
    LoginForm->show();
}

} // namespace app
