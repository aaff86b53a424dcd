#pragma once
// Running the main window's commands: each subsystem registers the opener
// of its commands' windows; a command without an opener is not built yet
// and stays disabled.

#include "app/commands.h"

#include <functional>

namespace app {

void setOpener(const QString& id, std::function<void()> opener);
bool hasOpener(const QString& id);
void clearOpeners();

// Runs a command the way the main window, its tiles and the till's shortcuts
// do: the right check of its row first, then its opener, whose database
// errors are shown in the error box. False when refused or not built.
bool runCommand(const QString& id);

} // namespace app
