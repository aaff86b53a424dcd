/*
 * Announces wholesale to the application: ten windows by their global pointers, and three command
 * codes with the functions that open them. The openers work through those same pointers, so the
 * windows must exist before a command runs.
 */
#include "wholesale/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "wholesale/gkthform.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/gkthxgspform.h"
#include "wholesale/gkthzjspform.h"
#include "wholesale/spxsform.h"
#include "wholesale/spxsreportform.h"
#include "wholesale/wlzwkhreportform.h"
#include "wholesale/xsdhzreportform.h"
#include "wholesale/xsdjcxform.h"
#include "wholesale/xsdjmxreportform.h"

namespace wholesale {

void registerWindows()
{
    app::registerWindow(spxsForm);
    app::registerWindow(spxsreportForm);
    app::registerWindow(gkthForm);
    app::registerWindow(gkthzjspForm);
    app::registerWindow(gkthxgspForm);
    app::registerWindow(gkthgjcxForm);
    app::registerWindow(xsdjcxForm);
    app::registerWindow(wlzwkhreportForm);
    app::registerWindow(xsdhzreportForm);
    app::registerWindow(xsdjmxreportForm);
}

void registerCommands()
{
    app::setOpener("N16", OpenWholesaleSale);
    app::setOpener("N17", OpenCustomerReturn);
    // Mode 2 marks the main window as caller, so a whole return started there checks its right and
    // shows the return window instead of filling a waiting one.
    app::setOpener("N19", [] { OpenSalesDocumentQueryWithReturns(2); });
}

} // namespace wholesale
