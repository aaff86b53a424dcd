#pragma once
// Base data's part of start-up: its windows and its commands.

namespace basedata {

void registerWindows();
void registerCommands();

} // namespace basedata
