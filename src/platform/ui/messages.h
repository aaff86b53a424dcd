#pragma once
// Every message box of the program: title "提示信息", the icon telling what
// kind of message it is, and OK or OK/Cancel.

#include "platform/ui/messagekinds.h"

#include <QString>

class QWidget;

namespace ui {

inline const QString MessageTitle = QStringLiteral("提示信息");

// The window a box belongs to: the top modal one, even where no window
// manager has handed it the focus; or a window in front of it that it owns
// and that asked (a print preview over the till), so the keys go back there.
QWidget* messageOwner();

Answer messageBox(const QString& text, Icon icon, Buttons buttons = Buttons::Ok,
                  const QString& title = MessageTitle);

// Missing or invalid input, refused rights, database errors.
inline void showError(const QString& text) { messageBox(text, Icon::Error); }
// Prompts to choose something first, protected rows, success.
inline void showWarning(const QString& text) { messageBox(text, Icon::Warning); }
inline void showInformation(const QString& text) { messageBox(text, Icon::Information); }
// OK and Cancel under the question icon; only OK goes on.
inline bool confirm(const QString& text, const QString& title = MessageTitle)
{
    return messageBox(text, Icon::Question, Buttons::OkCancel, title) == Answer::Ok;
}

} // namespace ui
