#include "platform/ui/form.h"

#include "platform/ui/dbgrid.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/testhook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace ui {

namespace {

bool isPressButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// Follows the Enter key for the whole program. A held Enter counts once:
// its repeats reach nothing. The Enter that closes a dialog may still be
// down when the window under it gets the keys again: what that key sends
// until it is released is one Enter too many and reaches nothing too, so
// that a held or doubled Enter never presses 确定 twice nor starts the
// same dialog again.
class EnterGuard : public QObject {
public:
    static EnterGuard& instance()
    {
        static EnterGuard* guard = [] {
            auto* g = new EnterGuard(qApp);
            qApp->installEventFilter(g);
            return g;
        }();
        return *guard;
    }

    // A modal window has just closed.
    void dialogClosed()
    {
        if (mDown) mStale = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease)
            && isEnterKeyCode(static_cast<QKeyEvent*>(event)->key())) {
            const bool repeat = static_cast<QKeyEvent*>(event)->isAutoRepeat();
            if (type == QEvent::KeyRelease) {
                if (!repeat) mDown = mStale = false;
            } else if (mStale || repeat) {
                return true;
            } else {
                mDown = true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    bool mDown = false;
    bool mStale = false;
};

// The list of the window `button` belongs to: the grid nearest to it
// (on its own tab page, where the window has several).
QWidget* listOf(QWidget* button)
{
    QWidget* window = button->window();
    for (QWidget* area = button->parentWidget(); area; area = area->parentWidget()) {
        for (DBGrid* grid : area->findChildren<DBGrid*>())
            if (grid->window() == window && grid->isVisible() && grid->isEnabled()
                && (grid->focusPolicy() & Qt::TabFocus))
                return grid;
        if (area == window) break;
    }
    return nullptr;
}

// A dialog opened by a button of a window with a list gives the focus back
// to the list, at its current row, rather than to the button, where one
// more Enter would open the dialog again.
void focusBackAfter(QWidget* opener)
{
    if (!opener || !isPressButton(opener) || !qobject_cast<Form*>(opener->window()) || !opener->window()->isVisible())
        return;
    if (QWidget* list = listOf(opener)) list->setFocus(Qt::OtherFocusReason);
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
    const bool enter = isEnterKeyCode(event->key());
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
    EnterGuard& enter = EnterGuard::instance();
    // The control of the window under the dialog that opened it, also where that window is not the active one.
    QWidget* under = QApplication::activeModalWidget();
    const QPointer<QWidget> opener = under ? under->focusWidget() : QApplication::focusWidget();
    int result = 0;
    if (TestHook* hook = testHook()) {
        // Modal as exec() makes it, so that a test meets the blocking a real run has.
        const bool wasModal = dialog->testAttribute(Qt::WA_ShowModal);
        dialog->setAttribute(Qt::WA_ShowModal, true);
        dialog->setResult(0);
        dialog->show();
        hook->modal(dialog);
        if (dialog->isVisible()) dialog->reject();
        dialog->setAttribute(Qt::WA_ShowModal, wasModal);
        result = dialog->result();
    } else {
        result = dialog->exec();
    }
    enter.dialogClosed();
    focusBackAfter(opener);
    return result;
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
