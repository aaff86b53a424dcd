/*
 * Connects the statistics windows and commands to the application's registries. registerWindows
 * hands over the form variables, and registerCommands ties command keys to the functions that open
 * windows. Neither function opens a window itself.
 */
#include "statistics/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "statistics/analysisreports.h"
#include "statistics/rankingreports.h"
#include "statistics/spcgtjform.h"
#include "statistics/xsspphform.h"
#include "statistics/xsyyfxform.h"
#include "statistics/ywycgcxform.h"
#include "statistics/ywycgreportforms.h"
#include "statistics/ywycgtjform.h"
#include "statistics/ywyxscxform.h"
#include "statistics/ywyxsreports.h"
#include "statistics/ywyxstjform.h"
#include "statistics/ywyyjreports.h"

namespace statistics {

// A form added to this area needs its own line here, since nothing collects the forms
// automatically.
void registerWindows()
{
    app::registerWindow(yyfxreportForm);
    app::registerWindow(yyfxarreportForm);
    app::registerWindow(yyfxayreportForm);
    app::registerWindow(xsspphForm);
    app::registerWindow(xsspphreportForm);
    app::registerWindow(xskhphreportForm);
    app::registerWindow(xsyyfxForm);
    app::registerWindow(ywyxstjForm);
    app::registerWindow(ywyxsdjreportForm);
    app::registerWindow(ywyxscxForm);
    app::registerWindow(ywyyjreportForm);
    app::registerWindow(ywyyjmxreportForm);
    app::registerWindow(ywyxshzreportForm);
    app::registerWindow(ywycgtjForm);
    app::registerWindow(ywycgmxreportForm);
    app::registerWindow(ywycgdjreportForm);
    app::registerWindow(ywycgcxForm);
    app::registerWindow(spcgtjForm);
    app::registerWindow(ywycghzreportForm);
}

// The openers are passed as functions, not called, so their work waits until a command runs. The
// keys are plain strings: a mistyped one still compiles, so they have to agree exactly with the
// names the commands use.
void registerCommands()
{
    app::setOpener("N28", OpenGoodsPurchaseStats);
    app::setOpener("N29", OpenSalesmanPurchaseStats);
    app::setOpener("N32", OpenSalesmanSalesStats);
    app::setOpener("N33", OpenSalesRanking);
    app::setOpener("N34", OpenBusinessAnalysis);
}

} // namespace statistics
