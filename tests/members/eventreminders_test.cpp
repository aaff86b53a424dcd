/*
 * Checks which reminders fall in a range of dates, then drives the windows that list, edit and
 * filter them. The first test calls ReminderDueInRange directly with a table of cases. The others
 * use the ReminderWindows fixture, which adds two members and offers helpers to write reminders
 * straight into the table or through the editor. The list window fills ADODS_tmpsjtx, and the
 * form's DueListMode decides what a save puts there when it rebuilds the list, so the order of
 * button presses matters throughout.
 */
#include "app/reminders.h"
#include "app/runcommand.h"
#include "members/datasets.h"
#include "members/eventreminders.h"
#include "members/sjtxform.h"
#include "members/txnrform.h"
#include "members/txnrglform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using members::ReminderRange;

TEST(EventReminders, AReminderFallsInARangeByItsKindStateAndDays)
{
    // Monday to Sunday of one week, so a weekly rule can be matched with a single day or with the
    // whole week.
    const QDate monday(2025, 3, 3), sunday(2025, 3, 9);
    struct Case {
        const char* what;
        const char* state;
        const char* kind;
        // Its form depends on the number that starts the kind: a date for 1, seven marks from
        // Monday to Sunday for 2, a day of the month for 3, and month and day as four digits for 4
        // and 5.
        const char* rule;
        // First and last day, both included, then the state and the kind to look for. Leaving
        // those out, or giving 0, accepts any; otherwise the number is compared with the one
        // before the colon, so 2 matches 2:已联系.
        ReminderRange range;
        // Matters for kind 5 only; reminders of the kinds 1 to 4 pass with it off.
        bool birthdayOn;
        bool passes;
    };
    const ReminderRange day{monday, monday};
    // 29 February is where kinds 4 and 5 part: in 2025 a birthday is moved to the 28th, while a
    // yearly reminder is skipped until a leap year. The day of the month is not moved either, so a
    // rule of 31 finds nothing in February.
    const QList<Case> cases = {
        {"once, on the first day", "1:未联系", "1:一次性", "2025-03-03", {monday, sunday}, false, true},
        {"once, on the last day", "1:未联系", "1:一次性", "2025-03-09", {monday, sunday}, false, true},
        {"once, a day after", "1:未联系", "1:一次性", "2025-03-10", {monday, sunday}, false, false},
        {"once, an older file's form", "1:未联系", "1:一次性", "2025/3/3", day, false, true},
        {"weekly on Monday", "1:未联系", "2:每周", "1000000", day, false, true},
        {"weekly on Tuesday only", "1:未联系", "2:每周", "0100000", day, false, false},
        {"weekly, no day ticked", "1:未联系", "2:每周", "0000000", {monday, sunday}, false, false},
        {"monthly on the 3rd", "1:未联系", "3:每月", "03", day, false, true},
        {"monthly on the 31st, a range without one", "1:未联系", "3:每月", "31", {QDate(2025, 2, 1), QDate(2025, 2, 28)}, false, false},
        {"yearly 0303", "1:未联系", "4:每年", "0303", day, false, true},
        {"yearly, no rule", "1:未联系", "4:每年", "", day, false, false},
        {"birthday while on, whatever the days ahead", "1:未联系", "5:生日提醒", "0303", day, true, true},
        {"birthday while off", "1:未联系", "5:生日提醒", "0303", day, false, false},
        {"birthday the day after", "1:未联系", "5:生日提醒", "0304", day, true, false},
        {"29 February birthday on the 28th of a common year", "1:未联系", "5:生日提醒", "0229",
         {QDate(2025, 2, 28), QDate(2025, 2, 28)}, true, true},
        {"29 February yearly never in a common year", "1:未联系", "4:每年", "0229",
         {QDate(2025, 1, 1), QDate(2025, 12, 31)}, true, false},
        {"29 February yearly in a leap year", "1:未联系", "4:每年", "0229", {QDate(2024, 2, 29), QDate(2024, 2, 29)}, true, true},
        {"a range of centuries", "1:未联系", "4:每年", "0229", {QDate(2097, 1, 1), QDate(2300, 1, 1)}, true, true},
        {"state chosen and matching", "2:已联系", "2:每周", "1000000", {monday, monday, 2, 0}, false, true},
        {"state chosen and not matching", "1:未联系", "2:每周", "1000000", {monday, monday, 2, 0}, false, false},
        {"kind chosen and not matching", "1:未联系", "2:每周", "1000000", {monday, monday, 0, 3}, false, false},
        {"an unknown kind", "1:未联系", "6:余额提醒", "", day, true, false},
    };
    // The description is printed on failure, as the arguments alone would not tell which case it
    // was.
    for (const Case& c : cases)
        EXPECT_EQ(members::ReminderDueInRange(QString::fromUtf8(c.state), QString::fromUtf8(c.kind),
                                              QString::fromUtf8(c.rule), c.range, c.birthdayOn),
                  c.passes)
            << c.what;
}

// Two members with different family names let the tests search by name and get one of them. The
// list window is reached through the global sjtxForm, the same object in every helper.
class ReminderWindows : public MemberWindows {
protected:
    void SetUp() override
    {
        // Must come first, since the members are inserted into the shop that the base fixture
        // provides.
        MemberWindows::SetUp();
        insertMember(shop, MemberRow("1001").name("王芳"));
        insertMember(shop, MemberRow("1002").name("李丽"));
        // Set by the window's buttons and kept on the form, so it is reset here to keep one test
        // from changing the next.
        sjtxForm->DueListMode = false;
    }
    // Writes the row directly, without the editor, so that birthdays and old dates can be set up
    // as well. The rule and the shown text are stored as given and are not derived from each
    // other; the caller has to pass a matching pair. The state is fixed at 1:未联系.
    void addReminder(const char* card, const char* kind, const char* rule, const char* shown, const char* content)
    {
        shop.conn().exec("insert into [事件提醒] ([会员卡号],[会员姓名],[提醒状态],[提醒方式],[提醒格式],[提醒时间],[提醒内容],"
                         "[联系结果]) values(:k,'某','1:未联系',:f,:g,:s,:n,'')",
                         {{"k", card}, {"f", QString::fromUtf8(kind)}, {"g", rule}, {"s", QString::fromUtf8(shown)},
                          {"n", QString::fromUtf8(content)}});
    }
    // Returns the contents in list order, so comparing with a QStringList checks the sorting too.
    // Rows are read by index, which leaves the current row to the tests.
    QStringList listed()
    {
        QStringList out;
        db::Dataset* ds = members::ADODS_tmpsjtx();
        for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, "提醒内容").toString();
        return out;
    }
    // Saves a new reminder for 1001 through the editor, `fill` choosing its schedule.
    void saveNew(const std::function<void(TtxnrForm*)>& fill)
    {
        // The handler has to be in place before BitBtn3Click opens the editor.
        hook.onModal<TtxnrForm>([&](TtxnrForm* e) {
            // The member is chosen in two steps: BitBtn1 searches for the typed text and BitBtn7
            // takes the row that was found.
            e->Edit1->setText("1001");
            e->BitBtn1->click();
            e->BitBtn7->click();
            // The spaces are there to be trimmed; the tests expect 回访 in the table.
            e->Edit2->setText("  回访  ");
            fill(e);
            e->BitBtn2->click();
            EXPECT_FALSE(e->isVisible());
        });
        sjtxForm->BitBtn3Click();
    }
    // Reads one column of the newest row, taken as the one with the highest number. The column
    // name is pasted into the SQL, so pass literals only.
    QString stored(const char* column)
    {
        return text(QStringLiteral("select [%1] from [事件提醒] order by [编号] desc limit 1").arg(column));
    }

    // Taken once for each test, so that stored rows and expectations use the same day.
    QDate today = QDate::currentDate();
};

} // namespace

TEST_F(ReminderWindows, EachKindIsStoredInItsForms)
{
    // The list window is not shown in this test; it is prepared so that its button handler can be
    // called directly.
    sjtxForm->prepare();
    struct Case {
        const char* what;
        std::function<void(TtxnrForm*)> fill;
        // The rule is what the due check works with and the shown text is what the operator sees:
        // Monday, Wednesday and Friday are 1010100 and 一三五.
        QString rule, shown;
    };
    const QList<Case> cases = {
        {"once", [](TtxnrForm* e) { e->DateEdit1->setText("2025-03-05"); }, "2025-03-05", "2025-03-05"},
        {"weekly Monday, Wednesday, Friday",
         [](TtxnrForm* e) {
             e->ComboBox1->setCurrentIndex(1);
             // WeekDays counts from Monday at 0, so these are Monday, Wednesday and Friday.
             for (int i : {0, 2, 4}) e->WeekDays[i]->setChecked(true);
         },
         "1010100", "一三五"},
        {"weekly with no day", [](TtxnrForm* e) { e->ComboBox1->setCurrentIndex(1); }, "0000000", ""},
        {"monthly on the 5th",
         [](TtxnrForm* e) {
             e->ComboBox1->setCurrentIndex(2);
             e->ComboBox2->setCurrentText("05");
         },
         "05", "05号"},
        {"yearly on 5 March",
         [](TtxnrForm* e) {
             e->ComboBox1->setCurrentIndex(3);
             e->ComboBox3->setCurrentText("03");
             // The month and the day come from separate boxes and are stored together as 0305.
             e->ComboBox4->setCurrentText("05");
         },
         "0305", "03月05号"},
    };
    // Each case adds a row to the same table, and stored always reads the latest one.
    for (const Case& c : cases) {
        saveNew(c.fill);
        EXPECT_EQ(stored("提醒格式"), c.rule) << c.what;
        EXPECT_EQ(stored("提醒时间"), c.shown) << c.what;
        EXPECT_EQ(stored("提醒内容"), "回访") << c.what;
        EXPECT_EQ(stored("会员卡号"), "1001") << c.what;
        EXPECT_EQ(stored("提醒状态"), "1:未联系") << c.what;
    }
    // The daily reminder reads the one-time form back.
    EXPECT_TRUE(app::ReminderDue("1:一次性", "2025-03-05", QDate(2025, 3, 5), false, 0));
}

TEST_F(ReminderWindows, TheEditorRefusesWhatItCannotSave)
{
    sjtxForm->prepare();
    hook.onModal<TtxnrForm>([&](TtxnrForm* e) {
        EXPECT_EQ(e->GroupBox1->title(), "一次性提醒");
        EXPECT_EQ(e->DateEdit1->date(), today);
        // The day is offered with two digits, so on the 5th the box shows 05.
        EXPECT_EQ(e->ComboBox2->currentText(), QStringLiteral("%1").arg(today.day(), 2, 10, QChar('0')));
        // No member has been chosen yet, and the editor must stay open so that nothing typed is
        // lost.
        e->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "请先选择会员，再添加提醒内容！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);
        EXPECT_TRUE(e->isVisible());
        // The birthday kind cannot be chosen by hand. The box goes to 4:每年, the entry before it,
        // and not back to the one-time kind that was set earlier.
        e->ComboBox1->setCurrentIndex(4);
        EXPECT_EQ(hook.lastText(), "生日提醒由系统通过会员信息自动生成，无需用户建立！");
        EXPECT_EQ(e->ComboBox1->currentText(), "4:每年");
        EXPECT_EQ(e->GroupBox1->title(), "每年提醒");
        // Back to the one-time kind, so that the date box is what the save checks further down.
        e->ComboBox1->setCurrentIndex(0);
        // Part of a name is enough to search by; only 李丽, card 1002, matches.
        e->Edit1->setText("李");
        e->BitBtn1->click();
        ASSERT_TRUE(e->Panel1->isVisible());
        EXPECT_EQ(e->DBGrid1->dataset()->recordCount(), 1);
        e->BitBtn7->click();
        EXPECT_EQ(e->Label13->text(), "1002");
        EXPECT_FALSE(e->Panel1->isVisible());
        e->DateEdit1->setText("2025-02-30");
        e->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "提醒时间不是有效的日期！");
        EXPECT_EQ(e->focusWidget(), e->DateEdit1);
        // Leaves without saving, so the table must still be empty and the member list closed.
        e->BitBtn3->click();
    });
    sjtxForm->BitBtn3Click();
    EXPECT_EQ(count("select count(*) from [事件提醒]"), 0);
    EXPECT_FALSE(members::ADODS_txhy()->isOpen());
}

TEST_F(ReminderWindows, TheListIsRebuiltTheWayItWasLastBuilt)
{
    // One reminder due today, one long past and one birthday today give each way of building the
    // list a different result.
    const QString todayText = today.toString("yyyy-MM-dd");
    addReminder("1001", "1:一次性", todayText.toLatin1(), todayText.toLatin1(), "今天");
    addReminder("1002", "1:一次性", "2000-01-01", "2000-01-01", "早已过去");
    addReminder("1002", "5:生日提醒", today.toString("MMdd").toLatin1(), "生日前0天", "生日");
    // With birthdays off, the birthday row is missing even from the full list until it is switched
    // on near the end.
    shop.conn().exec("update [提醒项目] set [生日提醒]=0");
    hook.onModal<TsjtxForm>([&](TsjtxForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_FALSE(f->Edit2->isEnabled());
        // Opening shows what is due today, yet the mode stays off until BitBtn1 is pressed.
        EXPECT_FALSE(f->DueListMode);
        EXPECT_EQ(listed(), QStringList({"今天"}));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(5));
        EXPECT_EQ(f->DBGrid1->columnWidth(7), 130);

        // Not yet 查询 in this run: a save rebuilds the list with all of them (birthdays off).
        saveNew([&](TtxnrForm* e) { e->DateEdit1->setText("2001-01-01"); });
        // The full list, newest first, with the reminder just saved at the top although its date
        // is past.
        EXPECT_EQ(listed(), QStringList({"回访", "早已过去", "今天"}));

        // From here on a save rebuilds the due list instead of the full one.
        f->BitBtn1->click();
        EXPECT_TRUE(f->DueListMode);
        EXPECT_EQ(listed(), QStringList({"今天"}));
        // The only one-time reminder of 李丽 is long past, so nothing is left.
        f->Edit1->setText("李");
        f->BitBtn1->click();
        EXPECT_EQ(listed(), QStringList());
        // The name box is emptied before the next save, which is expected to list reminders of 王芳.
        f->Edit1->clear();
        saveNew([&](TtxnrForm* e) { e->DateEdit1->setDate(today); });
        EXPECT_EQ(listed(), QStringList({"回访", "今天"}));

        // The filter leaves the mode; a save after it rebuilds the due list.
        hook.onModal<TtxnrglForm>([&](TtxnrglForm* d) {
            EXPECT_EQ(d->DateEdit1->date(), today);
            EXPECT_EQ(d->ComboBox2->currentText(), "全部");
            d->DateEdit1->setText("2000-01-01");
            // Ends one day before it starts, so the filter refuses it and stays open for a
            // correction.
            d->DateEdit2->setText("1999-12-31");
            d->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "起始日期不能大于截止日期！");
            EXPECT_TRUE(d->isVisible());
            d->DateEdit2->setText("2000-12-31");
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible());
        });
        f->BitBtn6->click();
        EXPECT_TRUE(f->DueListMode);
        // The year 2000 holds only this one; the reminder saved for 2001-01-01 lies outside it.
        EXPECT_EQ(listed(), QStringList({"早已过去"}));
        saveNew([&](TtxnrForm* e) { e->DateEdit1->setText("2002-02-02"); });
        // The 回访 shown is the one saved for today. The one just saved for 2002 is not due and
        // stays out.
        EXPECT_EQ(listed(), QStringList({"回访", "今天"}));

        f->BitBtn2->click();
        EXPECT_FALSE(f->DueListMode);
        // Two rows written directly and three saved through the editor; the birthday is the sixth
        // and appears once birthdays are on.
        EXPECT_EQ(listed().size(), 5);
        shop.conn().exec("update [提醒项目] set [生日提醒]=1");
        f->BitBtn2->click();
        EXPECT_EQ(listed().size(), 6);
        // Closes the list window so that runCommand can return.
        f->reject();
    });
    app::runCommand("N37");
    EXPECT_FALSE(members::ADODS_tmpsjtx()->isOpen());
}

TEST_F(ReminderWindows, ChangingAndDeletingWorkOnTheCurrentRow)
{
    addReminder("1001", "2:每周", "0010001", "三七", "每周");
    addReminder("1002", "5:生日提醒", "0229", "生日前3天", "生日");
    addReminder("1002", "3:每月", "7", "07号", "每月");
    // Without this the birthday row would not be in the list and could not be located.
    shop.conn().exec("update [提醒项目] set [生日提醒]=1");
    hook.onModal<TsjtxForm>([&](TsjtxForm* f) {
        f->BitBtn2->click();
        db::Dataset* list = members::ADODS_tmpsjtx();
        // The edit and delete buttons work on the current row, so each step first locates the one
        // it means.
        ASSERT_TRUE(list->locate("提醒内容", "每周"));
        hook.onModal<TtxnrForm>([&](TtxnrForm* e) {
            EXPECT_EQ(e->Label13->text(), "1001");
            EXPECT_EQ(e->GroupBox1->title(), "每周提醒");
            QList<bool> ticked;
            for (QCheckBox* c : e->WeekDays) ticked << c->isChecked();
            // The marks 0010001 read from Monday: the third and the seventh day, Wednesday and
            // Sunday.
            EXPECT_EQ(ticked, QList<bool>({false, false, true, false, false, false, true}));
            // The second state, 2:已联系; the result typed below is stored without its spaces.
            e->ComboBox5->setCurrentIndex(1);
            e->Edit3->setText(" 已回电 ");
            e->BitBtn2->click();
        });
        f->BitBtn4->click();
        // Joins four columns into one string, so a single comparison shows that state and result
        // changed while the rule and its shown text did not.
        EXPECT_EQ(text("select [提醒状态]||[联系结果]||[提醒格式]||[提醒时间] from [事件提醒] where [提醒内容]='每周'"),
                  QString("2:已联系已回电0010001三七"));

        // A birthday keeps its kind and schedule; its date box shows this year's day.
        ASSERT_TRUE(list->locate("提醒内容", "生日"));
        hook.onModal<TtxnrForm>([&](TtxnrForm* e) {
            EXPECT_EQ(e->GroupBox1->title(), "生日提醒");
            EXPECT_FALSE(e->ComboBox1->isEnabled());
            EXPECT_FALSE(e->DateEdit1->isEnabled());
            const int year = today.year();
            // The rule 0229 has no year. The box shows 29 February in a leap year such as 2028 and
            // the 28th in a year such as 2026.
            EXPECT_EQ(e->DateEdit1->date(), QDate::isLeapYear(year) ? QDate(year, 2, 29) : QDate(year, 2, 28));
            e->Edit2->setText("生日快乐");
            e->BitBtn2->click();
        });
        f->BitBtn4->click();
        EXPECT_EQ(text("select [提醒方式]||[提醒格式]||[提醒时间] from [事件提醒] where [提醒内容]='生日快乐'"),
                  QString("5:生日提醒0229生日前3天"));

        // A month day stored without its leading zero is still chosen.
        ASSERT_TRUE(list->locate("提醒内容", "每月"));
        hook.onModal<TtxnrForm>([&](TtxnrForm* e) { EXPECT_EQ(e->ComboBox2->currentText(), "07"); });
        f->BitBtn4->click();

        // Deleting takes the row from the table and the grid, without rebuilding the list.
        shop.conn().exec("insert into [事件提醒] ([会员卡号],[提醒方式],[提醒内容]) values('1001','1:一次性','后来的')");
        // Counted after a row was added behind the list's back. That row is not in the list, and
        // finding it after the delete would mean the list had been rebuilt.
        const int before = list->recordCount();
        ASSERT_TRUE(list->locate("提醒内容", "每月"));
        // Answers only the first question. The second click finds no queued answer and has to go
        // through with the delete.
        hook.answers.push_back(ui::Answer::Cancel);
        f->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "确认删除该会员提醒吗？");
        EXPECT_EQ(list->recordCount(), before);
        f->BitBtn5->click();
        // Lets pending events run before the rows are counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(list->recordCount(), before - 1);
        EXPECT_FALSE(list->locate("提醒内容", "后来的"));
        EXPECT_EQ(count("select count(*) from [事件提醒] where [提醒内容]='每月'"), 0);
        f->reject();
    });
    app::runCommand("N37");
}

TEST_F(ReminderWindows, TheExpiryPageListsRemindersDueWithinTheDays)
{
    // Due today, in three days and in ten, so each limit below gives a different count.
    for (int days : {0, 3, 10})
        shop.conn().exec("insert into [到期提醒] ([会员卡号],[事件名称],[到期时间],[备注]) values('1001',:n,:d,'')",
                         {{"n", QStringLiteral("事件%1").arg(days)}, {"d", today.addDays(days)}});
    hook.onModal<TsjtxForm>([&](TsjtxForm* f) {
        db::Dataset* q = members::ADOQ_dqtx();
        // The page opens with the reminders due today.
        EXPECT_EQ(q->recordCount(), 1);
        f->RadioButton2->click();
        EXPECT_TRUE(f->Edit2->isEnabled());
        // The limit is included: today's and the one exactly three days ahead make 2.
        f->Edit2->setText("3");
        f->BitBtn7->click();
        EXPECT_EQ(q->recordCount(), 2);
        // An empty box is taken as 0 and shows 0 after the search.
        f->Edit2->clear();
        f->BitBtn7->click();
        EXPECT_EQ(f->Edit2->text(), "0");
        EXPECT_EQ(q->recordCount(), 1);
        // Reaches millions of years ahead. The search must still work and list all three, not fail
        // on the date.
        f->Edit2->setText("999999999");
        f->BitBtn7->click();
        EXPECT_EQ(q->recordCount(), 3);
        // Card 1002 has no expiry reminders, so the name alone empties the list.
        f->Edit3->setText("李");
        f->BitBtn7->click();
        EXPECT_EQ(q->recordCount(), 0);
        f->Edit3->setText("王芳");
        f->BitBtn7->click();
        // The printed page has to carry the same number of records as the list, 3.
        f->BitBtn8->click();
        const QStringList texts = TWolaPreview::lastPreview()->document().texts();
        EXPECT_TRUE(texts.contains("到期提醒统计"));
        EXPECT_TRUE(texts.contains("记录数：3"));
        // Going back to the first choice sets the days to 0 and locks the box again.
        f->RadioButton1->click();
        EXPECT_EQ(f->Edit2->text(), "0");
        EXPECT_FALSE(f->Edit2->isEnabled());
    });
    app::runCommand("N37");
    EXPECT_FALSE(members::ADOQ_dqtx()->isOpen());
}

TEST_F(ReminderWindows, TheWindowNeedsItsRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N37"));
    // Compares the whole list of messages, so the refusal must be the only thing shown.
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行事件提醒操作！"}));
}
