#pragma once
// The members' part of start-up: their windows and their commands.

namespace members {

void registerWindows();
void registerCommands();

} // namespace members
