#include "finance/registration.h"

namespace finance {

void registerWindows()
{
}

void registerCommands()
{
}

} // namespace finance
