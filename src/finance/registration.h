#pragma once
// Finance's part of start-up: its windows and its commands.

namespace finance {

void registerWindows();
void registerCommands();

} // namespace finance
