#include "platform/ui/form.h"

#include "platform/ui/testhook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace ui {

namespace {

bool isPressButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

} // namespace

Form::Form(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int Form::showModal()
{
    return ui::showModal(this);
}

void Form::done(int result)
{
    formClose();
    QDialog::done(result);
}

bool Form::takesEnter(const QWidget* w)
{
    if (!w || !w->isEnabled() || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (w->focusProxy()) return false;   // the proxy is the box
    if (isPressButton(w)) return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(w); edit && edit->isReadOnly()) return false;
    return true;
}

QWidget* Form::firstBox() const
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->window() == this && takesEnter(w)) return w;
    return nullptr;
}

QWidget* Form::nextBox(QWidget* from) const
{
    if (!from) return firstBox();
    // The chain runs round through the window itself: reaching it means from was the last box.
    for (QWidget* w = from->nextInFocusChain(); w && w != from && w != this; w = w->nextInFocusChain())
        if (w->window() == this && takesEnter(w) && !from->isAncestorOf(w)) return w;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget* focus = focusWidget();
        if (isPressButton(focus)) {
            if (focus->isEnabled()) static_cast<QAbstractButton*>(focus)->click();
            event->accept();
            return;
        }
        if (mEnterMovesFocus) {
            if (QWidget* next = nextBox(focus)) next->setFocus(Qt::TabFocusReason);
            else if (mEnterButton && mEnterButton->isEnabled()) mEnterButton->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        showReadOnlyLook(this);
        QWidget* box = takesEnter(mFirstBox) ? mFirstBox : firstBox();
        if (!box) {
            // Only buttons: the default one, as a dialog of questions has it.
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->isDefault() && b->window() == this) box = b;
        }
        if (box) box->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

int showModal(QDialog* dialog)
{
    if (TestHook* hook = testHook()) {
        // Modal as exec() makes it, so that a test meets the blocking a real run has.
        const bool wasModal = dialog->testAttribute(Qt::WA_ShowModal);
        dialog->setAttribute(Qt::WA_ShowModal, true);
        dialog->setResult(0);
        dialog->show();
        hook->modal(dialog);
        if (dialog->isVisible()) dialog->reject();
        dialog->setAttribute(Qt::WA_ShowModal, wasModal);
        return dialog->result();
    }
    return dialog->exec();
}

void showReadOnlyLook(QWidget* window)
{
    const QColor typeable = QApplication::palette().color(QPalette::Base);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QPalette p = edit->palette();
        const QColor want = edit->isReadOnly() ? p.color(QPalette::Window) : typeable;
        if (p.color(QPalette::Base) == want) continue;
        p.setColor(QPalette::Base, want);
        edit->setPalette(p);
    }
}

} // namespace ui
