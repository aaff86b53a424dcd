#include "retail/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "retail/qtxsform.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "retail/zjxfform.h"

namespace retail {

void registerWindows()
{
    app::registerWindow(spxszjspForm);
    app::registerWindow(spxsxgspForm);
    app::registerWindow(qtxsForm);
    app::registerWindow(zjxfForm);
}

void registerCommands()
{
    app::setOpener("N15", OpenTill);
}

} // namespace retail
