#pragma once
// Statistics' part of start-up: its windows and its commands.

namespace statistics {

void registerWindows();
void registerCommands();

} // namespace statistics
