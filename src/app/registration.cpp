/*
 * Wires the frame's windows and commands into their registries and holds the small steps start-up
 * calls one by one. Commands are tied to their openers by key, so a menu item or button needs to
 * know the key and not the window. The picture and the login window are painted by hand, because
 * start-up work would otherwise hold back their first paint. The login window must exist before
 * showLoginWindow, which uses the pointer unchecked.
 */
#include "app/registration.h"

#include "app/backupform.h"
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
#include "app/restoreform.h"
#include "app/runcommand.h"
#include "app/selctdirectoryform.h"
#include "app/settings.h"
#include "app/sjqlform.h"
#include "app/sjysform.h"
#include "app/splashform.h"
#include "app/srfform.h"
#include "app/userinfoform.h"
#include "app/windowregistry.h"
#include "app/xtjsform.h"
#include "app/ysgcform.h"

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
    registerWindow(backupForm);
    registerWindow(restoreForm);
    registerWindow(selctdirectoryForm);
    registerWindow(sjysForm);
    registerWindow(sjqlForm);
    registerWindow(ysgcForm);
    registerWindow(bcxwForm);
    registerWindow(ceclForm);
    registerWindow(mrtxForm);
    registerWindow(srfForm);
}

void registerCommands()
{
    // The lambda reads the global srfForm when the command runs, not when it is registered.
    setOpener("N9", [] { srfForm->showModal(); });
    setOpener("N44", OpenOperatorRights);
    setOpener("N45", OpenBackup);
    setOpener("N46", OpenRestore);
    setOpener("N47", OpenCompact);
    setOpener("N48", OpenClearing);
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
    // show() leaves painting to the event loop; repaint() and processEvents() bring the picture up
    // without waiting for it.
    splashForm->repaint();
    QCoreApplication::processEvents();
}

void freeStartupPicture()
{
    delete splashForm;
    // Back to null, so that a second call deletes nothing and a later showStartupPicture makes a
    // new picture.
    splashForm = nullptr;
}

void applyInputMethodSetting()
{
    ApplyInputMethod(readSetting("Input"));
}

void showLoginWindow()
{
    // Painted at once, so that it is on screen while the rest of start-up runs.
    LoginForm->show();
    LoginForm->repaint();
    QCoreApplication::processEvents();
}

} // namespace app
