#pragma once
// The busy window of long runs (compacting, clearing, the imports): a
// borderless box in the middle of the screen saying what goes on. It is
// shown without waiting and closed by its caller.

#include "platform/ui/form.h"

class QLabel;

class TysgcForm : public ui::Form {
    Q_OBJECT
public:
    explicit TysgcForm(QWidget* parent = nullptr);

    QLabel* Panel1;

    // Sets the captions, shows the window in the middle of the screen and
    // paints it before the caller's run begins.
    void showBusy(const QString& caption, const QString& text);
};

extern TysgcForm* ysgcForm;

namespace app {

// The busy window for the length of a scope: shown at once, closed however
// the scope is left.
class BusyWindow {
public:
    BusyWindow(const QString& caption, const QString& text);
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;
};

} // namespace app
