#pragma once
// Installs itself as the test hook: records every message box, answers from
// a queue (OK / Yes when it is empty), and works modal windows through
// handlers registered by window class.

#include "platform/ui/testhook.h"
#include "qtprint.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class ScriptedHook : public ui::TestHook {
public:
    ScriptedHook();
    ~ScriptedHook() override;

    ui::Answer message(const ui::MessageCall& call) override;
    void modal(QDialog* dialog) override;

    // The handler for windows of class T, run while the window is shown.
    template <typename T>
    void onModal(std::function<void(T*)> handler)
    {
        mHandlers[T::staticMetaObject.className()] = [handler](QDialog* d) { handler(static_cast<T*>(d)); };
    }

    std::vector<ui::MessageCall> messages;
    std::deque<ui::Answer> answers;
    QStringList modalsShown;   // class names, in order

    QStringList texts() const;
    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }

private:
    QHash<QString, std::function<void(QDialog*)>> mHandlers;
    ui::TestHook* mPrevious;
};

// A mouse click as the window system delivers it, so that a window blocked
// by a modal one ignores it as it would on screen.
void operatorClick(QWidget* widget);
// Keys as an operator types them, each into the box that has the focus at
// that moment: text, with "\n" for Enter.
void operatorTypes(QWidget* window, const QString& keys);
