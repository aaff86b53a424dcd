#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/dqkccxform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/kcbdreportform.h"
#include "inventory/spbdtjreportform.h"
#include "inventory/xgjjform.h"

#include <utility>

namespace inventory {

void registerWindows()
{
    app::registerWindow(bsbyxgspForm);
    app::registerWindow(bsbyzjspForm);
    app::registerWindow(bsbyForm);
    app::registerWindow(bsbyreportForm);
    app::registerWindow(spbdtjreportForm);
    app::registerWindow(kcbdmxForm);
    app::registerWindow(dqkccxForm);
    app::registerWindow(kcbdreportForm);
    app::registerWindow(xgjjForm);
}

void registerCommands()
{
    app::setOpener("N23", OpenLossOverflow);
    // One window for the four commands, each under its own caption; their rights are the command table's.
    for (const auto& [id, caption] : {std::pair{"N14", "当前库存查询"}, std::pair{"N20", "当前库存查询"},
                                      std::pair{"N25", "库存变动"}, std::pair{"N30", "库存变动表"}})
        app::setOpener(QString::fromLatin1(id), [caption = QString::fromUtf8(caption)] { OpenStockQuery(caption); });
}

} // namespace inventory
