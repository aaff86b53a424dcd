/*
 * Puts finance's windows and its one command into the program's registries at start-up. The two
 * functions only register: no window is shown and the hub is not opened here.
 */
#include "finance/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "finance/ckform.h"
#include "finance/cwzhglform.h"
#include "finance/fysrreportform.h"
#include "finance/gdzcmxreportform.h"
#include "finance/incomeexpensedialog.h"
#include "finance/jkform.h"
#include "finance/qcjzform.h"
#include "finance/statementreports.h"
#include "finance/xjyhhzreportform.h"
#include "finance/xjyhmxreportform.h"
#include "finance/xjyhszform.h"
#include "finance/yhzzform.h"
#include "finance/ysyfhzreportform.h"
#include "finance/ysyfmxreportform.h"
#include "finance/zcjsform.h"
#include "finance/zcqcform.h"
#include "finance/zczjform.h"

namespace finance {

// The form globals start as nullptr and are filled when the forms are constructed, so construction
// comes before this call. A new finance window needs its own line here to be registered with the
// others.
void registerWindows()
{
    app::registerWindow(cwzhglForm);
    app::registerWindow(xjyhmxreportForm);
    app::registerWindow(xjyhhzreportForm);
    app::registerWindow(gdzcmxreportForm);
    app::registerWindow(ysyfmxreportForm);
    app::registerWindow(ysyfhzreportForm);
    app::registerWindow(ckForm);
    app::registerWindow(jkForm);
    app::registerWindow(yhzzForm);
    app::registerWindow(qcjzForm);
    app::registerWindow(xjyhszForm);
    app::registerWindow(zczjForm);
    app::registerWindow(zcjsForm);
    app::registerWindow(zcqcForm);
    app::registerWindow(fyszForm);
    app::registerWindow(srszForm);
    app::registerWindow(fysrreportForm);
    app::registerWindow(fysrhzreportForm);
    app::registerWindow(fysrmxreportForm);
    app::registerWindow(jyqkreportForm);
    app::registerWindow(zcfzreportForm);
}

void registerCommands()
{
    // Stores the function itself; it runs when the command N52 is carried out.
    app::setOpener("N52", finance::OpenFinanceHub);
}

} // namespace finance
