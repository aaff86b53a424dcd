#include "purchasing/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "basedata/spxxszsform.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"

namespace purchasing {

void registerWindows()
{
    app::registerWindow(cgjhForm);
    app::registerWindow(cgjhzjspForm);
    app::registerWindow(cgjhxgspForm);
}

void registerCommands()
{
    app::setOpener("N10", OpenPurchaseReceipt);
    // New goods saved from the picker or the receipt come back as a line.
    basedata::SetPurchaseHandOff(TakeNewGoods);
}

} // namespace purchasing
