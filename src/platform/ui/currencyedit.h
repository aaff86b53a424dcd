#pragma once
// A money box: takes a decimal amount, shows it with two decimals (four
// when the amount has them) and hands back the exact value it was given
// when nobody typed into it.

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
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace ui
