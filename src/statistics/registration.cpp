#include "statistics/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "statistics/analysisreports.h"
#include "statistics/rankingreports.h"
#include "statistics/xsspphform.h"
#include "statistics/xsyyfxform.h"

namespace statistics {

void registerWindows()
{
    app::registerWindow(yyfxreportForm);
    app::registerWindow(yyfxarreportForm);
    app::registerWindow(yyfxayreportForm);
    app::registerWindow(xsspphForm);
    app::registerWindow(xsspphreportForm);
    app::registerWindow(xskhphreportForm);
    app::registerWindow(xsyyfxForm);
}

void registerCommands()
{
    app::setOpener("N33", OpenSalesRanking);
    app::setOpener("N34", OpenBusinessAnalysis);
}

} // namespace statistics
