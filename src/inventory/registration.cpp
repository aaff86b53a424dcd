#include "inventory/registration.h"

#include "app/runcommand.h"
#include "app/windowregistry.h"

namespace inventory {

void registerWindows()
{
}

void registerCommands()
{
}

} // namespace inventory
