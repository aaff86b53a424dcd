#pragma once
// The hook a benchmark opens a modal window through: `whileShown` works the
// window the moment it is shown, then the window is closed; every message
// is answered OK.

#include "platform/ui/testhook.h"

#include <QDialog>

#include <functional>

namespace bench {

class ModalHook : public ui::TestHook {
public:
    std::function<void(QDialog*)> whileShown;
    ui::Answer message(const ui::MessageCall&) override { return ui::Answer::Ok; }
    void modal(QDialog* dialog) override
    {
        if (whileShown) whileShown(dialog);
        dialog->reject();
    }
};

} // namespace bench
