#pragma once
// Base of the working windows and dialogs: modal showing through the test
// hook, Enter moving to the next control where a window asks for it, and a
// close handler that runs however the window is closed.

#include <QDialog>

namespace ui {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the window modally and returns its result when it closes.
    int showModal();
    void setEnterMovesFocus(bool on) { mEnterMovesFocus = on; }
    bool enterMovesFocus() const { return mEnterMovesFocus; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Runs when the window closes, by a button or its close box.
    virtual void formClose() {}

private:
    bool mEnterMovesFocus = false;
};

// Shows any dialog modally, or hands it to the test hook.
int showModal(QDialog* dialog);

} // namespace ui
