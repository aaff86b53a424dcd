#pragma once
// Key and exit handling of the numeric boxes.

#include <QChar>
#include <QString>

class QEvent;
class QLineEdit;
class QWidget;

namespace ui {

// Only "0" to "9", "." and backspace are typed; several points may be.
bool decimalKeyAllowed(QChar c);
// Only the digits and backspace.
bool digitKeyAllowed(QChar c);
// As decimalKeyAllowed, and "-" too: for the figures that may be negative.
bool signedDecimalKeyAllowed(QChar c);

// Drops the typed characters the rule refuses; Enter, Tab and the
// cursor keys pass, since the window handles them.
void DecimalKeyFilter(QWidget* box);
void DigitKeyFilter(QWidget* box);
void SignedDecimalKeyFilter(QWidget* box);
// An edit left exactly empty becomes `defaultText` ("0"; "1" for discount boxes).
void DefaultOnEmptyExit(QLineEdit* edit, const QString& defaultText = QStringLiteral("0"));

// Return or the keypad's Enter.
inline bool isEnterKeyCode(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
// A press of Return or of the keypad's Enter, whatever the modifiers.
bool isEnterKey(QEvent* event);

} // namespace ui
