#pragma once
// The one hook through which tests answer message boxes and drive modal
// windows without entering a real modal loop (offscreen platform).

#include "platform/ui/messagekinds.h"

#include <QString>

class QDialog;

namespace ui {

struct MessageCall {
    QString title;
    QString text;
    Icon icon;
    Buttons buttons;
};

class TestHook {
public:
    virtual ~TestHook() = default;
    // The answer the box would have given.
    virtual Answer message(const MessageCall& call) = 0;
    // The dialog is shown (not modally); the hook works it and closes it.
    virtual void modal(QDialog* dialog) = 0;
};

// Installs a hook (nullptr removes it); the hook is not owned.
void setTestHook(TestHook* hook);
TestHook* testHook();

} // namespace ui
