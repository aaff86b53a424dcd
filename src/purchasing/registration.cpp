/*
 * Makes the purchasing windows and menu commands known to the application. One function hands over
 * the window pointers, the other ties command names to functions that open a window. Neither calls
 * the other, and this code keeps no state of its own.
 */
#include "purchasing/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "purchasing/cgdjcxform.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhhzreportform.h"
#include "purchasing/cgjhmxreportform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"
#include "purchasing/cgthform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/cgthxgspform.h"
#include "purchasing/cgthzjspform.h"
#include "purchasing/ghscwreportform.h"
#include "purchasing/ghsthreportforms.h"
#include "purchasing/wffkform.h"
#include "purchasing/wffkreportform.h"
#include "purchasing/wlzwghsform.h"
#include "purchasing/wlzwghsgjcxform.h"
#include "purchasing/wlzwghsreportform.h"

namespace purchasing {

// A further purchasing window needs its header included above and its own line here.
void registerWindows()
{
    app::registerWindow(cgjhForm);
    app::registerWindow(cgjhzjspForm);
    app::registerWindow(cgjhxgspForm);
    app::registerWindow(cgjhreportForm);
    app::registerWindow(cgdjcxForm);
    app::registerWindow(cgthgjcxForm);
    app::registerWindow(cgjhhzreportForm);
    app::registerWindow(cgjhmxreportForm);
    app::registerWindow(wlzwghsreportForm);
    app::registerWindow(cgthForm);
    app::registerWindow(cgthzjspForm);
    app::registerWindow(cgthxgspForm);
    app::registerWindow(wffkreportForm);
    app::registerWindow(wffkForm);
    app::registerWindow(ghscwreportForm);
    app::registerWindow(ghsthhzreportForm);
    app::registerWindow(ghsthmxreportForm);
    app::registerWindow(wlzwghsForm);
    app::registerWindow(wlzwghsgjcxForm);
}

// An opener is called without arguments. N10 and N11 can therefore name their function directly,
// while the others wrap theirs in a lambda that supplies the argument when the command runs.
void registerCommands()
{
    app::setOpener("N10", OpenPurchaseReceipt);
    app::setOpener("N11", OpenPurchaseReturn);
    // N12 and N27 share one function and differ only in the text passed to it.
    app::setOpener("N12", [] { OpenSupplierAccounts(QStringLiteral("往来帐务（供货商）")); });
    app::setOpener("N27", [] { OpenSupplierAccounts(QStringLiteral("供应商供货统计")); });
    app::setOpener("N13", [] { OpenPurchaseDocumentQueryWithReturns(2); });
}

} // namespace purchasing
