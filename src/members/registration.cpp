/*
 * Connects the member windows and menu commands to the application at start-up. registerWindows
 * passes the global window pointers to the window registry, and registerCommands ties command
 * names to the functions that open the windows. Those functions read the pointers when a command
 * runs, so the windows must exist by then, not when the command is registered.
 */
#include "members/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "members/czkdjform.h"
#include "members/dqtxreportform.h"
#include "members/dqtxszform.h"
#include "members/fsdxform.h"
#include "members/goodspointsform.h"
#include "members/hyczdjreportform.h"
#include "members/hycztjreportform.h"
#include "members/hyglform.h"
#include "members/hyhkform.h"
#include "members/hykszform.h"
#include "members/hykxxform.h"
#include "members/hykzzform.h"
#include "members/hymmform.h"
#include "members/hyqktjreportform.h"
#include "members/hyxfform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxform.h"
#include "members/pfhyzwform.h"
#include "members/photoform.h"
#include "members/sjtxform.h"
#include "members/txnrform.h"
#include "members/txnrglform.h"
#include "members/xzhyform.h"
#include "members/yhfsform.h"
#include "members/zdjfhyform.h"

namespace members {

namespace {

// One of the two editors the goods points dialog is made as, under its own name.
void registerGoodsPointsForm(const char* className, GoodsPointsForm*& instance, GoodsPointsKind kind)
{
    // Two windows share the class GoodsPointsForm, so the class cannot tell them apart and each
    // gets its own name, maker and remover. The lambdas hold instance by reference and run after
    // this function has returned, so it must be a variable that lives as long as the registry,
    // such as the global pointers passed below.
    app::registerWindowClass(
        QString::fromLatin1(className),
        [&instance, kind] {
            // A second call keeps the window that is already there.
            if (!instance) instance = new GoodsPointsForm(kind);
        },
        [&instance] {
            delete instance;
            // Without the reset the maker would take the deleted window for a living one and make
            // no new one.
            instance = nullptr;
        });
}

} // namespace

void registerWindows()
{
    app::registerWindow(hykszForm);
    app::registerWindow(czkdjForm);
    app::registerWindow(yhfsForm);
    registerGoodsPointsForm("TjfspszForm", jfspszForm, GoodsPointsKind::PointsGoods);
    registerGoodsPointsForm("TdhspszForm", dhspszForm, GoodsPointsKind::Gift);
    app::registerWindow(hyxxForm);
    app::registerWindow(dqtxszForm);
    app::registerWindow(hymmForm);
    app::registerWindow(hyxfForm);
    app::registerWindow(hykxxForm);
    app::registerWindow(hykzzForm);
    app::registerWindow(hyhkForm);
    app::registerWindow(photoForm);
    app::registerWindow(hyczdjreportForm);
    app::registerWindow(hyglForm);
    app::registerWindow(hyqktjreportForm);
    app::registerWindow(hycztjreportForm);
    app::registerWindow(hyxfqkreportForm);
    app::registerWindow(sjtxForm);
    app::registerWindow(txnrForm);
    app::registerWindow(txnrglForm);
    app::registerWindow(dqtxreportForm);
    app::registerWindow(xzhyForm);
    app::registerWindow(pfhyzwForm);
    app::registerWindow(fsdxForm);
    app::registerWindow(zdjfhyForm);
}

void registerCommands()
{
    app::setOpener("N41", [] { OpenCardSettings(); });
    app::setOpener("N38", OpenMemberHub);
    app::setOpener("N37", OpenEventReminders);
    // This command and N31 open the same window; the argument only decides which right is checked
    // and named in a refusal.
    app::setOpener("N18", [] { OpenWholesaleMemberAccounts(WholesaleAccountsCommand::WholesaleAccounts); });
    app::setOpener("N31", [] { OpenWholesaleMemberAccounts(WholesaleAccountsCommand::WholesaleMemberAccounts); });
    app::setOpener("SMS", OpenSmsWindow);
}

} // namespace members
