#include "members/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "members/czkdjform.h"
#include "members/dhspszform.h"
#include "members/dqtxszform.h"
#include "members/hyczdjreportform.h"
#include "members/hyhkform.h"
#include "members/hykszform.h"
#include "members/hykxxform.h"
#include "members/hykzzform.h"
#include "members/hymmform.h"
#include "members/hyxfform.h"
#include "members/hyxxform.h"
#include "members/jfspszform.h"
#include "members/photoform.h"
#include "members/yhfsform.h"

namespace members {

void registerWindows()
{
    app::registerWindow(hykszForm);
    app::registerWindow(czkdjForm);
    app::registerWindow(yhfsForm);
    app::registerWindow(jfspszForm);
    app::registerWindow(dhspszForm);
    app::registerWindow(hyxxForm);
    app::registerWindow(dqtxszForm);
    app::registerWindow(hymmForm);
    app::registerWindow(hyxfForm);
    app::registerWindow(hykxxForm);
    app::registerWindow(hykzzForm);
    app::registerWindow(hyhkForm);
    app::registerWindow(photoForm);
    app::registerWindow(hyczdjreportForm);
}

void registerCommands()
{
    app::setOpener("N41", [] { OpenCardSettings(); });
}

} // namespace members
