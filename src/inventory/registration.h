#pragma once
// Inventory's part of start-up: its windows and its commands.

namespace inventory {

void registerWindows();
void registerCommands();

} // namespace inventory
