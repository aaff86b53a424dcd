#include "platform/ui/currencyedit.h"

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

void CurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    setValue(value());
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
