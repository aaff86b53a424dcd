#pragma once
// Input methods of the desktop's input-method framework (IBus where it runs):
// the installed ones by name, and switching the keyboard to a control's
// input method while it has the focus. Where no framework answers, the list
// is empty and switching does nothing; the names are still kept.

#include <QString>
#include <QStringList>

class QWidget;

namespace ime {

// The names the framework offers; empty where it has none.
QStringList installedInputMethods();

// Sets the input-method name of a text control (also to empty). On focus the
// keyboard switches to that input method and back when the focus leaves.
void setInputMethodName(QWidget* control, const QString& name);
QString inputMethodName(const QWidget* control);

} // namespace ime
