#include "platform/ui/currencyedit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace ui {
namespace {

QString shown(Money m)
{
    QString t = m.toString(4);
    // Two decimals at least, the other two only when they carry something.
    while (t.endsWith('0') && t.indexOf('.') >= 0 && t.size() - t.indexOf('.') > 3) t.chop(1);
    return t;
}

} // namespace

CurrencyEdit::CurrencyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"(-?\d{0,12}(\.\d{0,4})?)"), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(Money());
}

Money CurrencyEdit::value() const
{
    return Money::parse(text()).value_or(Money());
}

void CurrencyEdit::setValue(Money value)
{
    setText(shown(value));
}

void CurrencyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::PopupFocusReason:        // back from the box's own context menu
    case Qt::ActiveWindowFocusReason: // back from another window: the caret stays where it was
        break;
    case Qt::MouseFocusReason:
        mSelectOnPress = true;
        selectAll();
        break;
    default:
        selectAll();
        break;
    }
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    mSelectOnPress = mHoldSelection = false;
    setValue(value());
    QLineEdit::focusOutEvent(event);
}

void CurrencyEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (mSelectOnPress) {
        mSelectOnPress = false;
        mHoldSelection = true;
        selectAll();
    }
}

void CurrencyEdit::mouseMoveEvent(QMouseEvent* event)
{
    // A hand that moves a little during the focusing click does not drag a selection.
    if (mHoldSelection) return;
    QLineEdit::mouseMoveEvent(event);
}

void CurrencyEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (mHoldSelection) {
        mHoldSelection = false;
        selectAll();
    }
}

} // namespace ui
