#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/spbdtjreportform.h"

namespace inventory {

void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
    app::registerWindow(spbdtjreportForm);
    app::registerWindow(kcbdmxForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
}

} // namespace inventory
