#include "finance/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "finance/cwzhglform.h"
#include "finance/gdzcmxreportform.h"
#include "finance/xjyhhzreportform.h"
#include "finance/xjyhmxreportform.h"
#include "finance/ysyfhzreportform.h"
#include "finance/ysyfmxreportform.h"

namespace finance {

void registerWindows()
{
    app::registerWindow(cwzhglForm);
    app::registerWindow(xjyhmxreportForm);
    app::registerWindow(xjyhhzreportForm);
    app::registerWindow(gdzcmxreportForm);
    app::registerWindow(ysyfmxreportForm);
    app::registerWindow(ysyfhzreportForm);
}

void registerCommands()
{
    app::setOpener("N52", finance::OpenFinanceHub);
}

} // namespace finance
