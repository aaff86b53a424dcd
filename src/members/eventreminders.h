#pragma once
// Member event reminders ([事件提醒]): their stored forms by kind, saving
// and deleting one, whether one falls in a date range, and the working list
// [临时事件提醒] that the event-reminders window shows.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace members {

// The kinds as [提醒方式] begins with them.
enum class ReminderKind { Once = 1, Weekly = 2, Monthly = 3, Yearly = 4, Birthday = 5 };
inline const QStringList ReminderKindTexts = {QStringLiteral("1:一次性"), QStringLiteral("2:每周"),
                                              QStringLiteral("3:每月"), QStringLiteral("4:每年"),
                                              QStringLiteral("5:生日提醒")};
inline const QStringList ReminderStateTexts = {QStringLiteral("1:未联系"), QStringLiteral("2:已联系")};

// The number a [提醒方式] or [提醒状态] begins with; 0 when it begins with none.
int leadingDigit(const QString& text);

// A schedule as stored: [提醒格式] for the rules, [提醒时间] for the operator.
struct ReminderSchedule {
    QString rule;
    QString shown;
};
// Once: both "yyyy-MM-dd", the form the daily reminder reads back.
ReminderSchedule OnceSchedule(const QDate& day);
// Weekly: "1" or "0" for Monday to Sunday; the numerals of the ticked days.
ReminderSchedule WeeklySchedule(const std::array<bool, 7>& days);
// Monthly: the day ("05") and "05号".
ReminderSchedule MonthlySchedule(const QString& day);
// Yearly: month and day with two digits each ("0305") and "03月05号".
ReminderSchedule YearlySchedule(const QString& month, const QString& day);

struct ReminderInput {
    QString card, name;
    QString state;      // "1:未联系" or "2:已联系"
    QString kind;       // one of ReminderKindTexts
    ReminderSchedule schedule;
    QString content, result;   // trimmed when written
};
// Inserts a reminder (no key) or rewrites all eight columns of reminder key. One transaction.
void SaveReminder(const ReminderInput& input, std::optional<qint64> key);
// Deletes the reminder and its row of the working list, in one transaction.
void DeleteReminder(qint64 key);

// The filter dialog's choice: both days included; state 0 for "全部", else
// 1 "未联系", 2 "已联系"; kind 0 for "全部", else 1 to 5.
struct ReminderRange {
    QDate start, end;
    int state = 0;
    int kind = 0;
};
// Whether a reminder row falls on some day of the range. A birthday counts
// only while birthday reminders are on, on its day itself (29 February on
// the 28th in a common year, as the daily reminder has it).
bool ReminderDueInRange(const QString& state, const QString& kind, const QString& rule, const ReminderRange& range,
                        bool birthdayOn);

enum class ReminderListMode { Due, All, Range };
// Empties the working list and fills it from [事件提醒] in table order with
// the rows the mode accepts: due today, all (birthdays only while they are
// on), or those in the range. One transaction; returns the rows written.
int RebuildReminderList(ReminderListMode mode, const QDate& today, const ReminderRange& range = {});

} // namespace members
