#include "finance/registration.h"

#include "app/windowregistry.h"
#include "finance/ckform.h"
#include "finance/jkform.h"
#include "finance/qcjzform.h"
#include "finance/xjyhszform.h"
#include "finance/yhzzform.h"
#include "finance/zcjsform.h"
#include "finance/zcqcform.h"
#include "finance/zczjform.h"

namespace finance {

void registerWindows()
{
    app::registerWindow(ckForm);
    app::registerWindow(jkForm);
    app::registerWindow(yhzzForm);
    app::registerWindow(qcjzForm);
    app::registerWindow(xjyhszForm);
    app::registerWindow(zczjForm);
    app::registerWindow(zcjsForm);
    app::registerWindow(zcqcForm);
}

void registerCommands()
{
}

} // namespace finance
