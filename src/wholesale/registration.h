#pragma once
// Wholesale's part of start-up: its windows and its commands.

namespace wholesale {

void registerWindows();
void registerCommands();

} // namespace wholesale
