/*
 * Tests reminders at three levels: the rule that decides whether one event is due on a day, the
 * rebuild that gathers due events and low balances into the daily table, and the window that shows
 * them. Dates are passed in, so results do not depend on the clock. The database tests plant rows,
 * run the rebuild directly or through the window, and read the tables back.
 */
#include "app/datasets.h"
#include "app/mrtxform.h"
#include "app/reminders.h"
#include "app/vekoraldmform.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ReminderDue, FiresByKindAndSchedule)
{
    // The rule's format follows from the kind: a date, seven weekday flags starting on Monday, a
    // day of the month, or month and day as MMDD. The last inputs, the switch and the days of
    // notice, matter to birthdays.
    struct Case { const char* kind; const char* rule; QDate today; bool birthdayOn; int days; bool due; };
    const QDate wed(2026, 12, 23);   // a Wednesday
    // With 7 days of notice, birthday 1231 is due from 24 to 31 December; on the 23rd it is 8 days
    // off. A monthly 31 is skipped in November, whereas a 29 February birthday moves to the 28th
    // in 2027. Empty rules are not due, and neither is the balance kind, which has no date to
    // test.
    const Case cases[] = {
        {"1:一次性", "2026-12-23", wed, false, 0, true},
        {"1:一次性", "2026-12-23 10:30:00", wed, false, 0, true},
        {"1:一次性", "2026/12/23", wed, false, 0, true},
        {"1:一次性", "2026-12-24", wed, false, 0, false},
        {"1:一次性", "", wed, false, 0, false},
        {"2:每周", "0010000", wed, false, 0, true},          // third character: Wednesday
        {"2:每周", "0010000", wed.addDays(1), false, 0, false},
        {"2:每周", "0000001", QDate(2026, 12, 27), false, 0, true},   // Sunday last
        {"2:每周", "001", wed.addDays(4), false, 0, false},  // too short for Sunday
        {"3:每月", "23", wed, false, 0, true},
        {"3:每月", "31", QDate(2026, 11, 30), false, 0, false},   // November has no 31st
        {"3:每月", "31", QDate(2026, 12, 31), false, 0, true},
        {"4:每年", "1223", wed, false, 0, true},
        {"4:每年", "1224", wed, false, 0, false},
        {"5:生日提醒", "1231", QDate(2026, 12, 24), true, 7, true},
        {"5:生日提醒", "1231", QDate(2026, 12, 23), true, 7, false},
        {"5:生日提醒", "1231", QDate(2026, 12, 31), true, 7, true},
        {"5:生日提醒", "0102", QDate(2026, 12, 28), true, 7, false},   // this year's only
        {"5:生日提醒", "1231", QDate(2026, 12, 31), false, 7, false},  // switched off
        {"5:生日提醒", "", wed, true, 7, false},
        {"5:生日提醒", "1220", wed, true, 7, false},                   // already past
        {"5:生日提醒", "0229", QDate(2027, 2, 28), true, 0, true},     // kept on the 28th
        {"6:余额提醒", "", wed, true, 7, false},
        {"x", "1223", wed, true, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ReminderDue(QString::fromUtf8(c.kind), c.rule, c.today, c.birthdayOn, c.days), c.due)
            << c.kind << " " << c.rule << " " << c.today.toString("yyyy-MM-dd").toStdString();
}

namespace {

// Adds an event in the not yet contacted state. No member row is created, so events can be
// collected apart from the balance check.
void addEvent(const QString& card, const QString& kind, const QString& rule)
{
    vekoralDMForm->mainADOC->exec(
        "insert into [事件提醒] ([会员卡号],[会员姓名],[提醒状态],[提醒方式],[提醒格式],[提醒内容]) values "
        "(:k,:n,'1:未联系',:f,:g,'内容')",
        {{"k", card}, {"n", "会员" + card}, {"f", kind}, {"g", rule}});
}

void addMember(const QString& card, double balance)
{
    vekoralDMForm->mainADOC->exec("insert into [会员信息] ([会员卡号],[会员姓名],[卡内金额]) values (:k,:n,:b)",
                                  {{"k", card}, {"n", "会员" + card}, {"b", balance}});
}

QStringList dailyList()
{
    QStringList out;
    auto* q = vekoralDMForm->ADOQ_change;
    // Ordering by rowid returns the rows as they were inserted, so the expected lists also fix the
    // order: events first, then balances.
    q->openSql("select [会员卡号],[提醒方式] from [每日提醒] order by rowid");
    for (q->first(); !q->eof(); q->next()) out << q->field(0).asString() + "|" + q->field(1).asString();
    return out;
}

} // namespace

TEST(DailyReminders, CollectDueEventsAndLowBalancesButNeverTheWalkInCard)
{
    TestShop shop;
    const QDate today(2026, 12, 23);
    // A leftover from an earlier day: it must be missing afterwards, so a rebuild empties the
    // table before filling it.
    vekoralDMForm->mainADOC->exec("insert into [每日提醒] ([会员卡号]) values ('old')");
    // At -50 this card is far below the limit of 10, so its absence from the result shows that it
    // is excluded by number and not by balance.
    vekoralDMForm->mainADOC->exec("update [会员信息] set [卡内金额]=-50 where [会员卡号]='0000'");
    addEvent("A1", "4:每年", "1223");
    addEvent("A2", "4:每年", "1224");
    addEvent("A3", "5:生日提醒", "1225");
    addMember("M1", 10);    // exactly at the limit: reminded
    addMember("M2", 10.01);
    app::ReminderSettings s;
    s.daily = true;
    s.birthday = true;
    s.birthdayDays = 3;
    s.lowBalance = true;
    s.lowBalanceAmount = 10;
    // Three rows: A1 is dated today, A3 is 2 days ahead and within the 3 allowed, and M1 sits
    // exactly on the limit. A2 is a day late and M2 is 0.01 over.
    EXPECT_EQ(app::RebuildDailyReminders(s, today), 3);
    EXPECT_EQ(dailyList(), (QStringList{"A1|4:每年", "A3|5:生日提醒", "M1|6:余额提醒"}));
    s.lowBalance = false;
    s.birthday = false;
    app::RebuildDailyReminders(s, today);
    // With both switches off, the rows for A3 and M1 from the previous rebuild must go.
    EXPECT_EQ(dailyList(), QStringList{"A1|4:每年"});
}

TEST(DailyReminders, WindowShowsOnlyWhenSomethingIsDueAndWritesItsSwitchOnClose)
{
    TestShop shop;
    ScriptedHook hook;
    TmrtxForm window;
    app::ReminderSettings s;
    s.daily = true;
    EXPECT_FALSE(window.ShowDueReminders(s, QDate(2026, 12, 23)));
    EXPECT_TRUE(hook.modalsShown.isEmpty());
    EXPECT_TRUE(dailyList().isEmpty());

    addMember("M1", 0);
    vekoralDMForm->mainADOC->exec("insert into [到期提醒] ([会员卡号],[事件名称],[到期时间]) values ('M1','年卡到期','2026-12-23')");
    // Stays -1 if the window does not open, which the check for 1 then reveals.
    int expiring = -1;
    hook.onModal<TmrtxForm>([&](TmrtxForm* f) {
        // Counted inside the handler because this dataset is closed again by the time
        // ShowDueReminders returns.
        expiring = app::ADOQ_mrdqtx()->recordCount();
        EXPECT_TRUE(f->CheckBox1->isChecked());
        f->CheckBox1->setChecked(false);
        f->BitBtn1->click();
    });
    EXPECT_TRUE(window.ShowDueReminders(s, QDate(2026, 12, 23)));
    EXPECT_EQ(expiring, 1);
    // Leaving by BitBtn1 stores the box cleared in the handler as 0.
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("select [每日提醒] from [提醒项目]").toInt(), 0);
    EXPECT_FALSE(app::ADOQ_mrdqtx()->isOpen());

    // Closed by its close box: the switch stays as it was.
    vekoralDMForm->mainADOC->exec("update [提醒项目] set [每日提醒]=1");
    // The switch was just set back to 1, so a wrong write on closing would show up as 0.
    hook.onModal<TmrtxForm>([](TmrtxForm* f) {
        f->CheckBox1->setChecked(false);
        f->close();
    });
    window.ShowDueReminders(s, QDate(2026, 12, 23));
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("select [每日提醒] from [提醒项目]").toInt(), 1);
}
