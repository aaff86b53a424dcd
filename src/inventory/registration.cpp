/*
 * Hands the application this module's windows and the functions that open them. registerWindows
 * passes the global form and report pointers to the registry, and registerCommands ties command
 * ids to openers. The two lists are separate, so a window can be registered without having a
 * command.
 */
#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/cfkbcxform.h"
#include "inventory/cfkbform.h"
#include "inventory/cfkbreportform.h"
#include "inventory/cfkbxgspform.h"
#include "inventory/cfkbzjspform.h"
#include "inventory/dqkccxform.h"
#include "inventory/jhckzjspform.h"
#include "inventory/jthckform.h"
#include "inventory/jthckreportform.h"
#include "inventory/jthckxgspform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/kcbdreportform.h"
#include "inventory/kcbjform.h"
#include "inventory/kcbjreportform.h"
#include "inventory/kcbjxgspform.h"
#include "inventory/kcdbform.h"
#include "inventory/kcpdreportform.h"
#include "inventory/khjhxgspform.h"
#include "inventory/khjhzjspform.h"
#include "inventory/lltlreportform.h"
#include "inventory/lspdcxform.h"
#include "inventory/lspdcxreportform.h"
#include "inventory/pdspslform.h"
#include "inventory/pypkform.h"
#include "inventory/pypkreportform.h"
#include "inventory/spbdtjreportform.h"
#include "inventory/sppdform.h"
#include "inventory/thckzjspform.h"
#include "inventory/xgjjform.h"

#include <utility>

namespace inventory {

// The openers and prints reach their windows through these globals and dereference them unchecked,
// as ShowUncountedGoods does with pypkForm, so a window must exist before anything opens it.
void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
    // Filled and previewed through this pointer by PrintGoodsMovementStatistics.
    app::registerWindow(spbdtjreportForm);
    app::registerWindow(kcbdmxForm);
    app::registerWindow(lltlreportForm);
    app::registerWindow(cfkbForm);
    app::registerWindow(cfkbreportForm);
    app::registerWindow(cfkbcxForm);
    app::registerWindow(cfkbzjspForm);
    app::registerWindow(cfkbxgspForm);
    // The reference lists have no command: the stock query, the stock alarm
    // and the sales ranking open them through OpenBuyReference / OpenReturnReference.
    app::registerWindow(jthckForm);
    app::registerWindow(jhckzjspForm);
    app::registerWindow(jthckxgspForm);
    app::registerWindow(jthckreportForm);
    app::registerWindow(thckzjspForm);
    app::registerWindow(kcbjreportForm);
    app::registerWindow(kcbjForm);
    app::registerWindow(kcbjxgspForm);
    app::registerWindow(sppdForm);
    app::registerWindow(pdspslForm);
    app::registerWindow(kcpdreportForm);
    // pypkForm prints through this pointer, so the window and its report belong together here.
    app::registerWindow(pypkreportForm);
    app::registerWindow(pypkForm);
    app::registerWindow(lspdcxreportForm);
    app::registerWindow(lspdcxForm);
    app::registerWindow(kcdbForm);
    app::registerWindow(khjhxgspForm);
    app::registerWindow(khjhzjspForm);
    app::registerWindow(dqkccxForm);
    app::registerWindow(kcbdreportForm);
    app::registerWindow(xgjjForm);
}

// Nothing opens here: each opener is stored under its id and run when the command is chosen. In
// the loop at the end every closure owns its caption as a QString, so it does not depend on the
// loop variables. N25 opens the stock query as 库存变动, while N14 and N20 both open it as 当前库存查询.
void registerCommands()
{
    // The lambda makes a plain call without arguments and drops any result, whatever the signature
    // of OpenSplitBundle.
    app::setOpener("N22", [] { OpenSplitBundle(); });
    app::setOpener("N23", OpenLossOverflow);
    app::setOpener("N26", OpenStockAlarm);
    app::setOpener("N24", OpenStocktaking);
    app::setOpener("N21", OpenTransfer);
    // One window for the four commands, each under its own caption; their rights are the command table's.
    for (const auto& [id, caption] : {std::pair{"N14", "当前库存查询"}, std::pair{"N20", "当前库存查询"},
                                      std::pair{"N25", "库存变动"}, std::pair{"N30", "库存变动表"}})
        app::setOpener(QString::fromLatin1(id), [caption = QString::fromUtf8(caption)] { OpenStockQuery(caption); });
}

} // namespace inventory
