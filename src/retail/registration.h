#pragma once
// The retail front desk's part of start-up: its windows and its command.

namespace retail {

void registerWindows();
void registerCommands();

} // namespace retail
