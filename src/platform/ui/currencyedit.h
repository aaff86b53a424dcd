#pragma once
// A money box: takes a decimal amount with the places the box keeps (cents
// unless a window gives a price or cost box the places of its column) and
// at most ±999,999,999,999.99. A key or paste that would make the text
// something else is refused with "…不是有效的数字！" and leaves the text as
// it was, so what the box shows is what it hands back. An amount given to
// it shows with the box's places, or with all four of its own when it has
// more. Coming into the box, by mouse or keyboard, selects its whole text,
// so what is typed replaces the amount shown.

#include "platform/money.h"

#include <QLineEdit>

namespace ui {

class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    // The largest amount a box takes, of either sign.
    static constexpr Money Largest = Money::fromRaw(9'999'999'999'999'900);

    explicit CurrencyEdit(QWidget* parent = nullptr);

    // The typed amount; 0 for an empty box.
    Money value() const;
    void setValue(Money value);

    // Decimal places the box takes, 0 to 4; two unless set.
    void setDecimals(int decimals);
    int decimals() const { return mDecimals; }

    // Whether the text is an amount a box of these places takes: a plain
    // decimal within ±Largest with no more places. Empty text is 0.
    static bool takes(const QString& text, int decimals);
    // The refusal of a text the box does not take.
    static QString refusal(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class AmountValidator;
    void showRefusal();

    int mDecimals = 2;
    AmountValidator* mValidator;
    // The click that brought the focus selects everything, not a caret place.
    bool mSelectOnPress = false;
    bool mHoldSelection = false;
};

} // namespace ui
