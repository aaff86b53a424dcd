/*
 * Decides which member reminders fall on a given day and rebuilds the daily list from them.
 * ReminderDue is a plain test on its arguments, without the database, while RebuildDailyReminders
 * runs it over the stored events and then adds the low balances. The settings are read separately
 * and passed in, so the caller can look at them before it starts a rebuild.
 */
#include "app/reminders.h"

#include "app/datasets.h"
#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/db/transaction.h"

namespace app {

ReminderSettings readReminderSettings()
{
    ReminderSettings s;
    auto* ds = vekoralDMForm->ADODS_txxm;
    ds->close();
    // Closing and reopening runs the query again, so changed settings are seen. Without a row the
    // defaults stay, with every reminder off.
    ds->open();
    if (!ds->isEmpty()) {
        s.daily = ds->field("每日提醒").asBoolean();
        s.birthday = ds->field("生日提醒").asBoolean();
        s.birthdayDays = int(ds->field("生日提醒天数").asInteger());
        s.lowBalance = ds->field("余额提醒").asBoolean();
        s.lowBalanceAmount = ds->field("余额提醒金额").asFloat();
    }
    ds->close();
    return s;
}

namespace {

// Text that is not a number gives 0 and sets ok to false.
int number(const QString& text, bool* ok)
{
    return text.trimmed().toInt(ok);
}

} // namespace

// The first character of kind picks the rule's format: 1 a date, 2 weekdays, 3 a day of the month,
// 4 month and day, 5 a birthday. Anything else is not due.
bool ReminderDue(const QString& kind, const QString& rule, const QDate& today, bool birthdayOn, int birthdayDays)
{
    bool ok = false;
    const int k = number(kind.left(1), &ok);
    if (!ok) return false;
    switch (k) {
    case 1:
        return dates::parseDate(rule) == today;
    case 2: {
        const int day = today.dayOfWeek();   // Monday 1 … Sunday 7
        // One character per weekday from Monday: "0100000" on a Tuesday reads position 1, finds 1
        // and is due. A rule too short for the day is not due.
        return rule.size() >= day && number(rule.mid(day - 1, 1), &ok) == 1 && ok;
    }
    case 3:
        return number(rule, &ok) == today.day() && ok;
    case 4: {
        bool okMonth = false, okDay = false;
        // "0315" is 15 March: two digits of month, then two of day.
        return number(rule.left(2), &okMonth) == today.month() && number(rule.mid(2, 2), &okDay) == today.day()
               && okMonth && okDay;
    }
    case 5: {
        if (!birthdayOn || rule.isEmpty()) return false;
        bool okMonth = false, okDay = false;
        const int month = number(rule.left(2), &okMonth);
        const int day = number(rule.mid(2, 2), &okDay);
        if (!okMonth || !okDay) return false;
        QDate birthday(today.year(), month, day);
        // A birthday on 29 February is kept on the 28th in a common year.
        if (!birthday.isValid() && month == 2 && day == 29) birthday = QDate(today.year(), 2, 28);
        if (!birthday.isValid()) return false;
        // The window includes both ends. On 10 May with birthdayDays 3, "0512" is 2 days ahead and
        // due, while "0514" is 4 ahead and is not.
        const qint64 ahead = today.daysTo(birthday);
        return ahead >= 0 && ahead <= birthdayDays;
    }
    default:
        return false;
    }
}

int RebuildDailyReminders(const ReminderSettings& settings, const QDate& today)
{
    auto& conn = *vekoralDMForm->mainADOC;
    int written = 0;
    // Emptying and refilling belong together: a failure halfway must not leave a partial list.
    db::inTransaction(conn, [&] {
        conn.exec("delete from [每日提醒]");
        // Values are bound by name, so a quote inside a member's name or text cannot break the
        // statement.
        const QString insert = "insert into [每日提醒] ([会员卡号],[会员姓名],[提醒方式],[提醒内容]) "
                               "values(:hykh,:czxm,:txfs,:txnr)";
        auto* events = ADODS_sjtx();
        events->close();
        events->open();
        for (events->first(); !events->eof(); events->next()) {
            if (!ReminderDue(events->field("提醒方式").asString(), events->field("提醒格式").asString(), today,
                             settings.birthday, settings.birthdayDays))
                continue;
            conn.exec(insert, {{"hykh", events->field("会员卡号").asString()},
                               {"czxm", events->field("会员姓名").asString()},
                               {"txfs", events->field("提醒方式").asString()},
                               {"txnr", events->field("提醒内容").asString()}});
            ++written;
        }
        events->close();
        if (settings.lowBalance) {
            auto* members = ADODS_listhyxx();
            members->close();
            members->open();
            const Money limit = Money::fromDouble(settings.lowBalanceAmount);
            for (members->first(); !members->eof(); members->next()) {
                if (members->field("会员卡号").asString() == "0000") continue;
                // A balance equal to the limit is listed: with a limit of 50, a card holding 50
                // gets a row and one holding 51 does not.
                if (members->field("卡内金额").asMoney() > limit) continue;
                conn.exec(insert, {{"hykh", members->field("会员卡号").asString()},
                                   {"czxm", members->field("会员姓名").asString()},
                                   {"txfs", QStringLiteral("6:余额提醒")},
                                   {"txnr", QStringLiteral("余额不足，请续费！")}});
                ++written;
            }
            members->close();
        }
    });
    return written;
}

} // namespace app
