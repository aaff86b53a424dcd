/*
 * Ties this module's windows and menu commands to the application at start-up. registerWindows
 * passes on the global pointer of each window, and registerCommands pairs command names with the
 * functions that open a window. Windows without a command here, such as sjdrForm or spsjlbForm,
 * are reached through functions like OpenLineImport and ChooseSalePrice.
 */
#include "basedata/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "basedata/ckcxform.h"
#include "basedata/ckszform.h"
#include "basedata/ckszreportform.h"
#include "basedata/ckszsform.h"
#include "basedata/drspxxform.h"
#include "basedata/editlbform.h"
#include "basedata/ghscxform.h"
#include "basedata/ghsszform.h"
#include "basedata/ghsszreportform.h"
#include "basedata/ghsszsform.h"
#include "basedata/gysglform.h"
#include "basedata/lxjlform.h"
#include "basedata/sjdrform.h"
#include "basedata/spjbxxform.h"
#include "basedata/spjbxxsform.h"
#include "basedata/spsjlbform.h"
#include "basedata/spsjxgform.h"
#include "basedata/sptmszform.h"
#include "basedata/sptmxxform.h"
#include "basedata/spxxszform.h"
#include "basedata/spxxszreportform.h"
#include "basedata/spxxszsform.h"
#include "basedata/xzghsform.h"
#include "basedata/xzygform.h"
#include "basedata/ygcxform.h"
#include "basedata/ygszform.h"
#include "basedata/ygszreportform.h"
#include "basedata/ygszsform.h"
#include "basedata/ywyglform.h"
#include "basedata/ywyrzform.h"

namespace basedata {

// The globals start as null where they are defined, for example sjdrForm and spjbxxForm, and their
// openers use them without a null check. Each window therefore has to exist before its opener is
// called.
void registerWindows()
{
    app::registerWindow(spxxszForm);
    app::registerWindow(spxxszsForm);
    app::registerWindow(spxxszreportForm);
    app::registerWindow(editlbForm);
    app::registerWindow(spjbxxForm);
    app::registerWindow(spsjlbForm);
    app::registerWindow(spsjxgForm);
    app::registerWindow(ckszForm);
    app::registerWindow(ckszsForm);
    app::registerWindow(ckcxForm);
    app::registerWindow(ckszreportForm);
    app::registerWindow(ghsszsForm);
    app::registerWindow(ghsszForm);
    app::registerWindow(ghsszreportForm);
    app::registerWindow(ghscxForm);
    app::registerWindow(ygszForm);
    app::registerWindow(ygszsForm);
    app::registerWindow(xzghsForm);
    app::registerWindow(ygcxForm);
    app::registerWindow(ygszreportForm);
    app::registerWindow(sptmxxForm);
    app::registerWindow(sptmszForm);
    app::registerWindow(spjbxxsForm);
    app::registerWindow(gysglForm);
    app::registerWindow(lxjlForm);
    app::registerWindow(ywyglForm);
    app::registerWindow(xzygForm);
    app::registerWindow(ywyrzForm);
    app::registerWindow(sjdrForm);
    app::registerWindow(drspxxForm);
}

// The openers are passed as functions, not called, so registering opens no window. The string is
// the only link between a command and its opener here; it must stay equal to the name the command
// goes by elsewhere.
void registerCommands()
{
    app::setOpener("N39", OpenGoodsHub);
    app::setOpener("N42", OpenWarehouseList);
    app::setOpener("N43", OpenEmployeeList);
    app::setOpener("N40", OpenSupplierList);
    app::setOpener("N35", OpenSupplierHub);
    app::setOpener("N36", OpenSalesmanHub);
}

} // namespace basedata
