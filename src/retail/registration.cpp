/*
 * Adds the front desk's form globals to the window registry and makes OpenTill the opener of
 * command N15, as two separate steps that share no state.
 */
#include "retail/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "retail/hyqgform.h"
#include "retail/jzdreportform.h"
#include "retail/lhjzform.h"
#include "retail/qtxsform.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "retail/xjjzform.h"
#include "retail/xzdhspform.h"
#include "retail/zjxfform.h"

namespace retail {

void registerWindows()
{
    app::registerWindow(spxszjspForm);
    app::registerWindow(spxsxgspForm);
    app::registerWindow(qtxsForm);
    app::registerWindow(xzdhspForm);
    app::registerWindow(zjxfForm);
    app::registerWindow(xjjzForm);
    app::registerWindow(lhjzForm);
    app::registerWindow(hyqgForm);
    app::registerWindow(jzdreportForm);
}

void registerCommands()
{
    // OpenTill is handed over as a function, not called: the till opens when the command runs.
    app::setOpener("N15", OpenTill);
}

} // namespace retail
