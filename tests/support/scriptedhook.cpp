/*
 * Plays the operator in window tests. While a ScriptedHook is installed, message boxes are
 * recorded and answered from its queue, and dialogs go to the handler for their class. Queue
 * answers and register handlers before the code that opens the window runs.
 */
#include "scriptedhook.h"

#include <QTest>
#include <QWindow>

ScriptedHook::ScriptedHook()
    : mPrevious(ui::testHook())
{
    ui::setTestHook(this);
}

ScriptedHook::~ScriptedHook()
{
    // Putting the earlier hook back lets hooks nest, provided they are destroyed in reverse order
    // of creation.
    ui::setTestHook(mPrevious);
}

ui::Answer ScriptedHook::message(const ui::MessageCall& call)
{
    messages.push_back(call);
    if (!answers.empty()) {
        ui::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return call.buttons == ui::Buttons::YesNo || call.buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes
                                                                                         : ui::Answer::Ok;
}

void ScriptedHook::modal(QDialog* dialog)
{
    // This is the runtime class, so a handler registered for a base class is not found for a
    // derived one.
    const QString cls = QString::fromLatin1(dialog->metaObject()->className());
    modalsShown << cls;
    // A dialog shown on screen is the active window: its boxes get focus
    // events (a box entered by Enter or Tab selects its text).
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog, 1000)) qWarning("%s did not become active", qPrintable(cls));
    auto it = mHandlers.find(cls);
    if (it != mHandlers.end()) it.value()(dialog);
}

QStringList ScriptedHook::texts() const
{
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

void operatorClick(QWidget* widget)
{
    // The window needs its native handle by now, as windowHandle() is null before that.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

void operatorTypes(QWidget* window, const QString& keys)
{
    auto focused = [window] { return window->focusWidget() ? window->focusWidget() : window; };
    const QStringList parts = keys.split('\n');
    // Enter may move the focus, so it is looked up before each send: "a\n\nb" gives a, Enter,
    // Enter, b.
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) QTest::keyClick(focused(), Qt::Key_Return);
        if (!parts[i].isEmpty()) QTest::keyClicks(focused(), parts[i]);
    }
}
