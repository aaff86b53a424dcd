/*
 * A line edit whose text is the only place the date is kept: date() parses what stands in the box
 * and setDate() writes it. showCalendar(), reached from the trailing button, F4 or Alt+Down, makes
 * the popup calendar on first use and keeps it for later openings. A day picked there goes back
 * through setDate().
 */
#include "platform/ui/dateedit.h"

#include "platform/dates.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {

// A small calendar sheet drawn once: the style has no calendar icon of its own.
QIcon calendarIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 60, 60));
    p.setPen(QColor(120, 120, 120));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3) p.drawPoint(x, y);
    return QIcon(pm);
}

} // namespace

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(19);
    mPick = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    mPick->setToolTip(QStringLiteral("选择日期"));
    connect(mPick, &QAction::triggered, this, &DateEdit::showCalendar);
}

QDate DateEdit::date() const
{
    return dates::parseDate(text());
}

void DateEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? dates::dbDate(date) : QString());
}

void DateEdit::showCalendar()
{
    // Checked here as well as by hiding the button, because the keys still reach a read-only box.
    if (isReadOnly() || !isEnabled()) return;
    if (!mCalendar) {
        mCalendar = new QCalendarWidget(this);
        mCalendar->setWindowFlag(Qt::Popup);
        mCalendar->setGridVisible(true);
        // The shop's calendar, whatever the machine's language.
        mCalendar->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        // Must follow setLocale(), since a locale change sets the first day back to the locale's
        // own.
        mCalendar->setFirstDayOfWeek(Qt::Monday);
        mCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(mCalendar, &QCalendarWidget::activated, this, [this](const QDate& d) {
            setDate(d);
            mCalendar->hide();
            setFocus(Qt::PopupFocusReason);
        });
        // A click and an activation (Enter or a double click) end the same way; if both arrive,
        // the second writes the same date again.
        connect(mCalendar, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            setDate(d);
            mCalendar->hide();
            setFocus(Qt::PopupFocusReason);
        });
    }
    const QDate d = date();
    // Text that is no date opens the calendar on today but stays in the box until a day is picked.
    mCalendar->setSelectedDate(d.isValid() ? d : QDate::currentDate());
    mCalendar->adjustSize();
    mCalendar->move(mapToGlobal(QPoint(0, height())));
    mCalendar->show();
    mCalendar->setFocus(Qt::PopupFocusReason);
}

void DateEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) mPick->setVisible(!isReadOnly());
    QLineEdit::changeEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        // The key stops here and does not also reach the line edit.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
