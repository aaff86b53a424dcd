#pragma once
// Purchasing's part of start-up: its windows and its commands.

namespace purchasing {

void registerWindows();
void registerCommands();

} // namespace purchasing
