#include "platform/ui/currencyedit.h"

#include "platform/ui/messages.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>

namespace ui {
namespace {

// A number being typed: a sign, digits and one point, any of them still missing.
const QRegularExpression& numberShape()
{
    static const QRegularExpression shape(QStringLiteral(R"(^-?[0-9]*(\.[0-9]*)?$)"));
    return shape;
}

bool unfinished(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(".") || text == QLatin1String("-.");
}

} // namespace

// Lets through what the box takes and what is on the way to it; remembers
// a number it refused for not fitting, so that the box can say so. Other
// keys (letters, a second point) are ignored without a word, as before.
class CurrencyEdit::AmountValidator : public QValidator {
public:
    AmountValidator(const CurrencyEdit* box) : QValidator(const_cast<CurrencyEdit*>(box)), mBox(box) {}

    State validate(QString& input, int&) const override
    {
        if (!numberShape().match(input).hasMatch()) return Invalid;
        if (unfinished(input)) return Intermediate;
        if (CurrencyEdit::takes(input, mBox->decimals())) return Acceptable;
        refused = input;
        return Invalid;
    }

    mutable QString refused;

private:
    const CurrencyEdit* mBox;
};

CurrencyEdit::CurrencyEdit(QWidget* parent)
    : QLineEdit(parent), mValidator(new AmountValidator(this))
{
    setValidator(mValidator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::inputRejected, this, &CurrencyEdit::showRefusal);
    setValue(Money());
}

bool CurrencyEdit::takes(const QString& text, int decimals)
{
    if (unfinished(text)) return true;
    if (!numberShape().match(text).hasMatch()) return false;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 > decimals) return false;
    const std::optional<Money> m = Money::parse(text);
    return m && *m <= Largest && *m >= -Largest;
}

QString CurrencyEdit::refusal(const QString& text)
{
    return QStringLiteral("“%1”不是有效的数字！").arg(text);
}

void CurrencyEdit::showRefusal()
{
    const QString text = mValidator->refused;
    mValidator->refused.clear();
    if (!text.isEmpty()) showError(refusal(text));
}

Money CurrencyEdit::value() const
{
    return Money::parse(text()).value_or(Money());
}

void CurrencyEdit::setValue(Money value)
{
    QString t = value.toString(4);
    // The box's places at least, the others only when they carry something.
    const int keep = mDecimals == 0 ? 0 : mDecimals + 1;
    while (t.endsWith('0') && t.size() - t.indexOf('.') > keep) t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    setText(t);
}

void CurrencyEdit::setDecimals(int decimals)
{
    const Money held = value();
    mDecimals = qBound(0, decimals, 4);
    setValue(held);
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
