/*
 * Turns the operator's choices into stored reminder rules, saves them, and rebuilds the working
 * list from the reminder table. Each kind has its own rule text, written by the schedule functions
 * and read back by app::ReminderDue or, for one-time reminders over a range, by
 * ReminderDueInRange. The first digit of the kind and state texts decides how a row is treated, so
 * those texts must keep their leading numbers. RebuildReminderList closes the working dataset and
 * leaves it closed, so a caller has to reopen it to see the new rows.
 */
#include "members/eventreminders.h"

#include "app/datasets.h"
#include "app/reminders.h"
#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "platform/dates.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

// Any month and day pattern that ever comes round comes round within eight
// years and a day (leap days may skip a century year), so a longer range
// need not be walked further.
constexpr qint64 LongestWalk = 8 * 366 + 1;

} // namespace

// Only the first character after trimming counts: "2:每周" gives 2, and "12" would give 1.
int leadingDigit(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !t.at(0).isDigit()) return 0;
    return t.at(0).digitValue();
}

ReminderSchedule OnceSchedule(const QDate& day)
{
    const QString text = dates::dbDate(day);
    return {text, text};
}

// Index 0 is Monday. With Monday and Wednesday ticked, the rule is "1010000" and the shown text is
// "一三"; with no day ticked, the rule is seven zeros and the shown text is empty.
ReminderSchedule WeeklySchedule(const std::array<bool, 7>& days)
{
    static const QString numerals = QStringLiteral("一二三四五六七");
    ReminderSchedule s;
    for (int i = 0; i < 7; ++i) {
        s.rule += days[size_t(i)] ? QChar('1') : QChar('0');
        if (days[size_t(i)]) s.shown += numerals.at(i);
    }
    return s;
}

ReminderSchedule MonthlySchedule(const QString& day)
{
    // The day is trimmed but not padded, so "5" is stored as "5" and shown as "5号".
    const QString d = day.trimmed();
    return {d, d + QStringLiteral("号")};
}

ReminderSchedule YearlySchedule(const QString& month, const QString& day)
{
    // Padding makes the rule four characters for ordinary months and days: "3" and "5" give
    // "0305". Text that is not a number becomes "00". The shown text uses the arguments as passed,
    // without padding.
    const QString rule = QStringLiteral("%1%2").arg(month.trimmed().toInt(), 2, 10, QChar('0'))
                             .arg(day.trimmed().toInt(), 2, 10, QChar('0'));
    return {rule, month + QStringLiteral("月") + day + QStringLiteral("号")};
}

void SaveReminder(const ReminderInput& in, std::optional<qint64> key)
{
    db::Params p{{"hykh", in.card},           {"czxm", in.name},
                 {"txzt", in.state},          {"txfs", in.kind},
                 {"txgs", in.schedule.rule},  {"txsj", in.schedule.shown},
                 {"txnr", in.content.trimmed()}, {"lxjg", in.result.trimmed()}};
    db::inTransaction(conn(), [&] {
        if (!key) {
            conn().exec("insert into [事件提醒] ([会员卡号],[会员姓名],[提醒状态],[提醒方式],[提醒格式],[提醒时间],[提醒内容],"
                        "[联系结果]) values(:hykh,:czxm,:txzt,:txfs,:txgs,:txsj,:txnr,:lxjg)",
                        p);
            return;
        }
        // The insert and the update share one parameter set; the key is added only for the update,
        // whose statement alone names :bh.
        p["bh"] = *key;
        conn().exec("update [事件提醒] set [会员卡号]=:hykh,[会员姓名]=:czxm,[提醒状态]=:txzt,[提醒方式]=:txfs,"
                    "[提醒格式]=:txgs,[提醒时间]=:txsj,[提醒内容]=:txnr,[联系结果]=:lxjg where [编号]=:bh",
                    p);
    });
}

void DeleteReminder(qint64 key)
{
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [事件提醒] where [编号]=:bh", {{"bh", key}});
        // The working list carries the reminder's own key, so the same number removes the row from
        // both tables.
        conn().exec("delete from [临时事件提醒] where [编号]=:bh", {{"bh", key}});
    });
}

bool ReminderDueInRange(const QString& state, const QString& kind, const QString& rule, const ReminderRange& range,
                        bool birthdayOn)
{
    // The cheap state and kind filters come first; a zero in the range lets that filter pass.
    if (range.state != 0 && leadingDigit(state) != range.state) return false;
    const int k = leadingDigit(kind);
    if (range.kind != 0 && k != range.kind) return false;
    // A missing or reversed date matches nothing; equal dates make a range of one day.
    if (!range.start.isValid() || !range.end.isValid() || range.end < range.start) return false;
    switch (k) {
    case 1: {
        const QDate day = dates::parseDate(rule);
        return day.isValid() && day >= range.start && day <= range.end;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        // Yearly and birthday rules need a date, so an empty one is rejected before the walk.
        if ((k == 4 || k == 5) && rule.isEmpty()) return false;
        if (k == 5 && !birthdayOn) return false;
        // The cap is 8 * 366 + 1 = 2929 days. A range from 1 to 10 March is walked in full, while
        // one of twenty years stops 2929 days after its start.
        const QDate last = range.start.daysTo(range.end) > LongestWalk ? range.start.addDays(LongestWalk) : range.end;
        // The daily reminder's rule for each day; a birthday only on its day.
        for (QDate day = range.start; day <= last; day = day.addDays(1))
            if (app::ReminderDue(kind, rule, day, birthdayOn, 0)) return true;
        return false;
    }
    // A kind without a known leading digit is not due in any range, although the All mode still
    // lists it.
    default:
        return false;
    }
}

int RebuildReminderList(ReminderListMode mode, const QDate& today, const ReminderRange& range)
{
    int written = 0;
    db::Dataset* list = ADODS_tmpsjtx();
    // The filter is dropped and the dataset closed before its table is emptied and refilled, so it
    // does not go on showing the old rows.
    list->setFiltered(false);
    list->close();
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [临时事件提醒]");
        const app::ReminderSettings settings = app::readReminderSettings();
        db::Dataset* events = app::ADODS_sjtx();
        events->close();
        events->open();
        const QString insert = "insert into [临时事件提醒] ([编号],[会员卡号],[会员姓名],[提醒状态],[提醒方式],[提醒格式],"
                               "[提醒时间],[提醒内容],[联系结果]) values(:bh,:hykh,:czxm,:txzt,:txfs,:txgs,:txsj,:txnr,:lxjg)";
        for (events->first(); !events->eof(); events->next()) {
            const QString kind = events->field("提醒方式").asString();
            const QString rule = events->field("提醒格式").asString();
            bool take = false;
            switch (mode) {
            case ReminderListMode::Due:
                take = app::ReminderDue(kind, rule, today, settings.birthday, settings.birthdayDays);
                // Here the configured number of birthday days is passed on, while the range check
                // passes 0 and so accepts a birthday only on its day.
                break;
            case ReminderListMode::All:
                take = settings.birthday || leadingDigit(kind) != int(ReminderKind::Birthday);
                break;
            case ReminderListMode::Range:
                take = ReminderDueInRange(events->field("提醒状态").asString(), kind, rule, range, settings.birthday);
                break;
            }
            if (!take) continue;
            // [编号] is copied rather than newly assigned, which is what lets DeleteReminder find
            // both rows by one key.
            conn().exec(insert, {{"bh", events->field("编号").asInteger()},
                                 {"hykh", events->field("会员卡号").value()},
                                 {"czxm", events->field("会员姓名").value()},
                                 {"txzt", events->field("提醒状态").value()},
                                 {"txfs", events->field("提醒方式").value()},
                                 {"txgs", events->field("提醒格式").value()},
                                 {"txsj", events->field("提醒时间").value()},
                                 {"txnr", events->field("提醒内容").value()},
                                 {"lxjg", events->field("联系结果").value()}});
            ++written;
        }
        events->close();
    });
    return written;
}

} // namespace members
