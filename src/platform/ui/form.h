#pragma once
// Base of the working windows and dialogs: modal showing through the test
// hook, the Enter key, the focus at each opening, and a close handler that
// runs however the window is closed.
//
// Enter on a focused button presses it. In a window that asks for it,
// Enter in a box moves to the next box (buttons and read-only boxes are
// passed over) and, in the last box, presses the window's Enter button.
// Each opening puts the focus in the first box, or in the box the window
// names, never on the button used last time.
//
// A held Enter counts once, and the Enter that closed a dialog reaches
// nothing more until it is released. A dialog opened by a button of a
// window with a list gives the focus back to that list when it closes.

#include <QDialog>

class QPushButton;

namespace ui {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the window modally and returns its result when it closes.
    int showModal();
    void setEnterMovesFocus(bool on) { mEnterMovesFocus = on; }
    bool enterMovesFocus() const { return mEnterMovesFocus; }
    // The button Enter presses in the last box.
    void setEnterButton(QPushButton* button) { mEnterButton = button; }
    // The box that takes the focus at each opening instead of the first one.
    void setFirstBox(QWidget* box) { mFirstBox = box; }

    // The first box of the window, and the box after `from` that Enter
    // moves to (nullptr after the last one).
    QWidget* firstBox() const;
    QWidget* nextBox(QWidget* from) const;
    // Whether Enter stops on the control: a box, enabled, shown, not read-only, no button.
    static bool takesEnter(const QWidget* w);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Runs when the window closes, by a button or its close box.
    virtual void formClose() {}

private:
    bool mEnterMovesFocus = false;
    QPushButton* mEnterButton = nullptr;
    QWidget* mFirstBox = nullptr;
};

// Shows any dialog modally, or hands it to the test hook, which works it
// while it is shown with the modality it has in a real run; afterwards the
// focus goes back to the list of the button that opened it.
int showModal(QDialog* dialog);

// A read-only box drawn in the window's colour, so that it does not look typeable.
void showReadOnlyLook(QWidget* window);

} // namespace ui
