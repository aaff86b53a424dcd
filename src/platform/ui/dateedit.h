#pragma once
// A date box: the date as "yyyy-MM-dd" text that the operator may type or
// pick from a calendar (the button at its right, or Alt+Down / F4). It may
// be left empty, and its text is what it is: callers check date() before
// they write.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace ui {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date the text names; invalid when the box is empty or the text is no date.
    QDate date() const;
    // "yyyy-MM-dd"; an invalid date empties the box.
    void setDate(const QDate& date);
    bool isBlank() const { return text().trimmed().isEmpty(); }

    // Opens the calendar on the box's date (today when it has none); a
    // read-only box has none.
    void showCalendar();
    QCalendarWidget* calendar() const { return mCalendar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCalendarWidget* mCalendar = nullptr;
    QAction* mPick = nullptr;
};

} // namespace ui
