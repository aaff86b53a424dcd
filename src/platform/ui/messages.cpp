/*
 * Shows a modal message box with Chinese captions and turns Qt's result into an Answer. The
 * helpers in the header all go through messageBox, so an installed test hook answers for every one
 * of them and no window appears. Otherwise messageOwner picks the parent, and that window is
 * activated again once the box has closed.
 */
#include "platform/ui/messages.h"

#include "platform/ui/testhook.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
// Null means real boxes are shown; the hook is not owned here.
TestHook* gHook = nullptr;
}

void setTestHook(TestHook* hook) { gHook = hook; }
TestHook* testHook() { return gHook; }

QWidget* messageOwner()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    if (!modal) return active;
    // Climbs from the active window through its parents: one that descends from the modal window
    // may own the box, an unrelated one may not. With no active window the loop is skipped and the
    // modal one is returned.
    for (QWidget* w = active; w; w = w->parentWidget())
        if (w == modal) return active;
    return modal;
}

Answer messageBox(const QString& text, Icon icon, Buttons buttons, const QString& title)
{
    if (gHook) return gHook->message({title, text, icon, buttons});

    // Closing the box gives the keys back to the window it belongs to.
    QWidget* owner = messageOwner();
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    auto add = [&](QMessageBox::StandardButton b, const QString& caption) {
        // Only the text is replaced; the button stays a standard one, so exec still returns the
        // codes tested below.
        box.addButton(b)->setText(caption);
    };
    switch (buttons) {
    case Buttons::Ok: add(QMessageBox::Ok, QStringLiteral("确定")); break;
    case Buttons::OkCancel:
        add(QMessageBox::Ok, QStringLiteral("确定"));
        add(QMessageBox::Cancel, QStringLiteral("取消"));
        break;
    case Buttons::YesNo:
        add(QMessageBox::Yes, QStringLiteral("是"));
        add(QMessageBox::No, QStringLiteral("否"));
        break;
    case Buttons::YesNoCancel:
        add(QMessageBox::Yes, QStringLiteral("是"));
        add(QMessageBox::No, QStringLiteral("否"));
        add(QMessageBox::Cancel, QStringLiteral("取消"));
        break;
    }
    const int answer = box.exec();
    if (owner && owner->isVisible()) owner->activateWindow();
    switch (answer) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace ui
