#include "purchasing/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"
#include "purchasing/cgthform.h"
#include "purchasing/cgthxgspform.h"
#include "purchasing/cgthzjspform.h"

namespace purchasing {

void registerWindows()
{
    app::registerWindow(cgjhForm);
    app::registerWindow(cgjhzjspForm);
    app::registerWindow(cgjhxgspForm);
    app::registerWindow(cgjhreportForm);
    app::registerWindow(cgthForm);
    app::registerWindow(cgthzjspForm);
    app::registerWindow(cgthxgspForm);
}

void registerCommands()
{
    app::setOpener("N10", OpenPurchaseReceipt);
    app::setOpener("N11", OpenPurchaseReturn);
}

} // namespace purchasing
