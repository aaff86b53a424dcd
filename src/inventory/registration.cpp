#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"

namespace inventory {

void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
}

} // namespace inventory
