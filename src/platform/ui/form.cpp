#include "platform/ui/form.h"

#include "platform/ui/testhook.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {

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

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (mEnterMovesFocus && enter && !(event->modifiers() & ~Qt::KeypadModifier)
        && !qobject_cast<QAbstractButton*>(focusWidget())) {
        focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int showModal(QDialog* dialog)
{
    if (TestHook* hook = testHook()) {
        dialog->setResult(0);
        dialog->show();
        hook->modal(dialog);
        if (dialog->isVisible()) dialog->reject();
        return dialog->result();
    }
    return dialog->exec();
}

} // namespace ui
