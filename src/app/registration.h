#pragma once
// The frame's part of start-up: its windows, its commands, and the
// start-up picture and login window that start-up shows.

namespace app {

// The frame's windows (login, main window, operators, shared dialogs...).
void registerWindows();
// The openers of the frame's commands and toolbar buttons.
void registerCommands();

// The start-up picture, shown at once and painted before the rest starts.
void showStartupPicture();
void freeStartupPicture();
// The input method of the setting "Input", on the fixed list of text controls.
void applyInputMethodSetting();
// The login window, the application's main window: closing it ends the program.
void showLoginWindow();

} // namespace app
