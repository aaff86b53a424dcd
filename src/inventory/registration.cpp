#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/spbdtjreportform.h"
#include "inventory/cfkbcxform.h"
#include "inventory/cfkbreportform.h"
#include "inventory/cfkbxgspform.h"
#include "inventory/cfkbzjspform.h"
#include "inventory/lltlreportform.h"
#include "inventory/kcdbform.h"
#include "inventory/khjhxgspform.h"
#include "inventory/khjhzjspform.h"

namespace inventory {

void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
    app::registerWindow(spbdtjreportForm);
    app::registerWindow(kcbdmxForm);
    app::registerWindow(lltlreportForm);
    app::registerWindow(cfkbreportForm);
    app::registerWindow(cfkbcxForm);
    app::registerWindow(cfkbzjspForm);
    app::registerWindow(cfkbxgspForm);
    app::registerWindow(kcdbForm);
    app::registerWindow(khjhxgspForm);
    app::registerWindow(khjhzjspForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
    app::setOpener("N21", OpenTransfer);
}

} // namespace inventory
