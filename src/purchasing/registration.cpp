#include "purchasing/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"

namespace purchasing {

void registerWindows()
{
    app::registerWindow(cgjhForm);
    app::registerWindow(cgjhzjspForm);
    app::registerWindow(cgjhxgspForm);
    app::registerWindow(cgjhreportForm);
}

void registerCommands()
{
    app::setOpener("N10", OpenPurchaseReceipt);
}

} // namespace purchasing
