#include "wholesale/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "wholesale/spxsform.h"
#include "wholesale/spxsreportform.h"

namespace wholesale {

void registerWindows()
{
    app::registerWindow(spxsForm);
    app::registerWindow(spxsreportForm);
}

void registerCommands()
{
    app::setOpener("N16", OpenWholesaleSale);
}

} // namespace wholesale
