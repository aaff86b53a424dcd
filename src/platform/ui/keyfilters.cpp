/*
 * Limits what is typed into a box, and fills a box left empty, through event filters that see an
 * event before the box does. The three key installers differ just in the character rule they hand
 * to KeyFilter. Each filter is a child of its box and is deleted with it. Text put in by setText
 * is not judged, so whoever reads the box still has to parse it.
 */
#include "platform/ui/keyfilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace ui {
namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, bool (*allowed)(QChar)) : QObject(parent), mAllowed(allowed) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Only typed characters are judged; control keys go on.
            if (!text.isEmpty() && key->key() != Qt::Key_Backspace && text[0].isPrint() && !mAllowed(text[0]))
                return true;
            // Ctrl+V normally carries a control character, which is not printable and gets past
            // the test above; swallowing it here keeps the shortcut from pasting unjudged text.
            if (!text.isEmpty() && (key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_V)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool (*mAllowed)(QChar);
};

class EmptyExit : public QObject {
public:
    EmptyExit(QLineEdit* edit, QString text) : QObject(edit), mText(std::move(text)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // The cast holds because the constructor accepts only a QLineEdit.
            auto* edit = static_cast<QLineEdit*>(watched);
            if (edit->text().isEmpty()) edit->setText(mText);
        }
        // The event goes on, so the edit still does its own work on losing the focus.
        return QObject::eventFilter(watched, event);
    }

private:
    QString mText;
};

} // namespace

bool decimalKeyAllowed(QChar c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '\b';
}

bool digitKeyAllowed(QChar c)
{
    return (c >= '0' && c <= '9') || c == '\b';
}

bool signedDecimalKeyAllowed(QChar c)
{
    // The position is not looked at: "5-3" can be typed, and the reader of the text has to refuse
    // it.
    return decimalKeyAllowed(c) || c == '-';
}

void DecimalKeyFilter(QWidget* box)
{
    box->installEventFilter(new KeyFilter(box, &decimalKeyAllowed));
}

void DigitKeyFilter(QWidget* box)
{
    box->installEventFilter(new KeyFilter(box, &digitKeyAllowed));
}

void DefaultOnEmptyExit(QLineEdit* edit, const QString& defaultText)
{
    edit->installEventFilter(new EmptyExit(edit, defaultText));
}

void SignedDecimalKeyFilter(QWidget* box)
{
    box->installEventFilter(new KeyFilter(box, &signedDecimalKeyAllowed));
}

bool isEnterKey(QEvent* event)
{
    // The type is tested first, since the cast below is valid for key events only.
    if (event->type() != QEvent::KeyPress) return false;
    return isEnterKeyCode(static_cast<QKeyEvent*>(event)->key());
}

} // namespace ui
