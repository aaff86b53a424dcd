#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/kcpdreportform.h"
#include "inventory/lspdcxform.h"
#include "inventory/lspdcxreportform.h"
#include "inventory/pdspslform.h"
#include "inventory/pypkform.h"
#include "inventory/pypkreportform.h"
#include "inventory/sppdform.h"

namespace inventory {

void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
    app::registerWindow(sppdForm);
    app::registerWindow(pdspslForm);
    app::registerWindow(kcpdreportForm);
    app::registerWindow(pypkreportForm);
    app::registerWindow(pypkForm);
    app::registerWindow(lspdcxreportForm);
    app::registerWindow(lspdcxForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
    app::setOpener("N24", OpenStocktaking);
}

} // namespace inventory
