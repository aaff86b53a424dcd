#pragma once
// Whether a member's event reminder fires on a day, and the daily reminder
// list built at login.

#include <QDate>
#include <QString>

namespace app {

// The reminder settings: the one row of [提醒项目].
struct ReminderSettings {
    bool daily = false;          // [每日提醒]
    bool birthday = false;       // [生日提醒]
    int birthdayDays = 0;        // [生日提醒天数]
    bool lowBalance = false;     // [余额提醒]
    double lowBalanceAmount = 0; // [余额提醒金额]
};

ReminderSettings readReminderSettings();

// kind: [提醒方式] ("1:一次性" … "5:生日提醒"); rule: [提醒格式].
bool ReminderDue(const QString& kind, const QString& rule, const QDate& today, bool birthdayOn, int birthdayDays);

// Empties [每日提醒] and fills it from the event reminders due today and, when
// on, the cards whose balance is at or below the amount ("0000" never).
// One transaction; returns the number of rows written.
int RebuildDailyReminders(const ReminderSettings& settings, const QDate& today);

} // namespace app
