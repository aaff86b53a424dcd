#include "wholesale/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "wholesale/gkthform.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/gkthxgspform.h"
#include "wholesale/gkthzjspform.h"
#include "wholesale/spxsform.h"
#include "wholesale/spxsreportform.h"

namespace wholesale {

void registerWindows()
{
    app::registerWindow(spxsForm);
    app::registerWindow(spxsreportForm);
    app::registerWindow(gkthForm);
    app::registerWindow(gkthzjspForm);
    app::registerWindow(gkthxgspForm);
    app::registerWindow(gkthgjcxForm);
}

void registerCommands()
{
    app::setOpener("N16", OpenWholesaleSale);
    app::setOpener("N17", OpenCustomerReturn);
}

} // namespace wholesale
