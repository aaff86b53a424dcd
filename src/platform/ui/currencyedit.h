#pragma once
// A money box: takes a decimal amount, shows it with two decimals (four
// when the amount has them) and hands back the exact value it was given
// when nobody typed into it. Coming into the box, by mouse or keyboard,
// selects its whole text, so what is typed replaces the amount shown.

#include "platform/money.h"

#include <QLineEdit>

namespace ui {

class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    // The typed amount; 0 for an empty box.
    Money value() const;
    void setValue(Money value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The click that brought the focus selects everything, not a caret place.
    bool mSelectOnPress = false;
    bool mHoldSelection = false;
};

} // namespace ui
