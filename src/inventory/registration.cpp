#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/kcbjform.h"
#include "inventory/kcbjreportform.h"
#include "inventory/kcbjxgspform.h"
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
    app::registerWindow(kcbjreportForm);
    app::registerWindow(kcbjForm);
    app::registerWindow(kcbjxgspForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
    app::setOpener("N26", OpenStockAlarm);
}

} // namespace inventory
