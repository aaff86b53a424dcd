/*
 * Drives the input boxes, the grid, the message boxes and the modal windows with made-up keys and
 * clicks, and checks what they hold and show afterwards. A ScriptedHook takes the user's place:
 * messages are collected in its list, questions are answered from its answers, and a window opened
 * by showModal() is handed to the function given to onModal. So the hook is made and told what to
 * do before the window opens, and checks that need the window open sit inside that function.
 * SampleForm and SampleEditor are small windows that count closes, clicks and saves. The grid
 * tests make a TestShop first, since their datasets come from vekoralDMForm.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dberror.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editdialog.h"
#include "platform/ui/form.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(KeyFilters, DropEverythingButTheirCharacters)
{
    QLineEdit decimal, digits;
    ui::DecimalKeyFilter(&decimal);
    ui::DigitKeyFilter(&digits);
    // Both filters drop the letters and the minus; the digit filter drops the point as well, so
    // "1a2.5-3" leaves 1253.
    QTest::keyClicks(&decimal, "1a2.5.x-3 ");
    QTest::keyClicks(&digits, "1a2.5-3");
    EXPECT_EQ(decimal.text(), "12.5.3");   // several points get through
    EXPECT_EQ(digits.text(), "1253");
    // Backspace has to get past the filter, or a wrong key could not be taken back.
    QTest::keyClick(&decimal, Qt::Key_Backspace);
    EXPECT_EQ(decimal.text(), "12.5.");
}

TEST(KeyFilters, EmptyBoxGetsItsDefaultWhenLeft)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* qty = new QLineEdit(&w);
    auto* discount = new QLineEdit(&w);
    auto* blanks = new QLineEdit(&w);
    layout->addWidget(qty);
    layout->addWidget(discount);
    layout->addWidget(blanks);
    ui::DefaultOnEmptyExit(qty);
    ui::DefaultOnEmptyExit(discount, "1");
    ui::DefaultOnEmptyExit(blanks);
    blanks->setText("  ");
    w.show();
    for (QLineEdit* e : {qty, discount, blanks}) {
        // The event is sent by hand, so the boxes need neither the real focus nor an active
        // window.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    EXPECT_EQ(qty->text(), "0");
    EXPECT_EQ(discount->text(), "1");
    EXPECT_EQ(blanks->text(), "  ");   // blanks are not empty
}

TEST(CurrencyEdit, ComingInByMouseOrKeyboardSelectsAllSoTypingReplacesTheAmount)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* before = new QLineEdit(&w);
    auto* amount = new ui::CurrencyEdit(&w);
    layout->addWidget(before);
    layout->addWidget(amount);
    w.show();
    w.activateWindow();
    // A window that is not active gives its boxes no focus to check, so the test stops here if the
    // window system does not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Wherever the click lands in "0.00", what is typed is the amount.
    const int width = amount->width();
    for (int x : {2, width / 2, width - 3}) {
        // Leaving the box first makes each click one that comes in from outside, and the amount
        // goes back to 0.00 so that each round begins alike.
        before->setFocus();
        amount->setValue(Money());
        QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(x, amount->height() / 2));
        ASSERT_TRUE(amount->hasFocus()) << x;
        QTest::keyClicks(amount, "30");
        EXPECT_EQ(amount->text(), "30") << "click at " << x;
        before->setFocus();
        EXPECT_EQ(amount->value(), Money::parse("30").value()) << "click at " << x;
    }
    // A click into the box that has the focus already places the caret as usual.
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(width / 2, amount->height() / 2));
    // The click before this one came from the other box and selected all; this one finds the focus
    // already there, so the selection has to go.
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(width - 3, amount->height() / 2));
    EXPECT_FALSE(amount->hasSelectedText());

    // By Tab, and when a window puts the focus there.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(amount->hasFocus());
    QTest::keyClicks(amount, "45");
    EXPECT_EQ(amount->text(), "45");
    // Leaving first is needed: setFocus() on a box that already has the focus brings no new focus
    // event.
    before->setFocus();
    amount->setFocus();
    QTest::keyClicks(amount, "7.5");
    EXPECT_EQ(amount->text(), "7.5");
}

// Keys go in one by one; the key that would give too many places or too large a number is refused,
// and the text before it stays. With 2 places "12.345" loses its 5 and the message names 12.345.
// "1000000000000" loses its last 0, being above 999999999999.99. With 3 places "999999999999.999"
// has places enough, but its last 9 takes it over that same limit.
TEST(CurrencyEdit, TakesItsPlacesUpToTheLargestAmountAndRefusesAnyOtherNumber)
{
    ScriptedHook hook;
    const struct {
        int decimals;
        const char* typed;
        const char* shown;     // what the box holds, and hands back
        const char* refused;   // the number refused on the way, if any
    } cases[] = {
        {2, "12.34", "12.34", nullptr},
        {2, "12.345", "12.34", "12.345"},
        {2, "-999999999999.99", "-999999999999.99", nullptr},
        {2, "1000000000000", "100000000000", "1000000000000"},
        {2, "999999999999.995", "999999999999.99", "999999999999.995"},
        {3, "12.345", "12.345", nullptr},
        {3, "12.3456", "12.345", "12.3456"},
        {3, "999999999999.999", "999999999999.99", "999999999999.999"},
        {2, "1a2", "12", nullptr},   // a letter is dropped without a word
    };
    for (const auto& c : cases) {
        ui::CurrencyEdit box;
        box.setDecimals(c.decimals);
        box.clear();
        // The hook outlives the loop: messages left from the case before would spoil the count of
        // this one.
        hook.messages.clear();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(box.value(), Money::parse(QString::fromLatin1(c.shown)).value()) << c.typed;
        if (c.refused) {
            ASSERT_EQ(hook.messages.size(), 1u) << c.typed;
            EXPECT_EQ(hook.messages[0].text, QStringLiteral("“%1”不是有效的数字！").arg(QString::fromLatin1(c.refused)));
            EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        } else {
            EXPECT_TRUE(hook.messages.empty()) << c.typed;
        }
    }
    // An amount given shows the box's places, or all of its own when it has more.
    ui::CurrencyEdit price;
    price.setDecimals(3);
    price.setValue(Money::parse("15.8").value());
    EXPECT_EQ(price.text(), "15.800");
    ui::CurrencyEdit amount;
    amount.setValue(Money::parse("12.3456").value());
    EXPECT_EQ(amount.text(), "12.3456");
    EXPECT_EQ(amount.value(), Money::parse("12.3456").value());
    amount.setValue(Money::fromInt(220));
    EXPECT_EQ(amount.text(), "220.00");
}

TEST(Messages, GoThroughTheHookWithTheirTitleIconAndButtons)
{
    ScriptedHook hook;
    // One answer for two questions: the first takes the Cancel, the second finds none left and
    // gets a yes.
    hook.answers = {ui::Answer::Cancel};
    EXPECT_FALSE(ui::confirm("确定删除吗？", "删除"));
    EXPECT_TRUE(ui::confirm("确定吗？"));
    ui::showError("商品编号不能为空！");
    ASSERT_EQ(hook.messages.size(), 3u);
    EXPECT_EQ(hook.messages[0].title, "删除");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(hook.messages[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(hook.messages[2].title, "提示信息");
    EXPECT_EQ(hook.messages[2].icon, ui::Icon::Error);
    EXPECT_EQ(hook.messages[2].buttons, ui::Buttons::Ok);
}

namespace {
// Three inputs and a default button, to see where Enter goes. The class has no Q_OBJECT, so its
// meta-object is that of ui::Form, and this is the name the hook notes in modalsShown.
class SampleForm : public ui::Form {
public:
    SampleForm()
    {
        auto* l = new QVBoxLayout(this);
        a = new QLineEdit(this);
        b = new QComboBox(this);
        c = new QLineEdit(this);
        ok = new QPushButton("确定", this);
        ok->setDefault(true);
        // The casts give the list a single element type, without which the loop does not compile.
        // Qt's Tab order comes from the order in which the children were made above, not from this
        // layout; the two agree here.
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                           static_cast<QWidget*>(ok)})
            l->addWidget(w);
        connect(ok, &QPushButton::clicked, this, [this] { ++clicks; accept(); });
    }
    int closes = 0;
    int clicks = 0;
    QLineEdit* a;
    QComboBox* b;
    QLineEdit* c;
    QPushButton* ok;

protected:
    void formClose() override { ++closes; }
};
} // namespace

TEST(Messages, BelongToTheTopModalWindowOrToAWindowInFrontOfItThatItOwns)
{
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QWidget owned(&modal, Qt::Window);   // as a print preview over the till
    QWidget blocked(nullptr, Qt::Window);
    for (QWidget* w : {&owned, &blocked}) w->show();

    owned.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owned));
    EXPECT_EQ(ui::messageOwner(), &owned);
    blocked.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::messageOwner(), &modal);   // a window the modal one blocks never owns a box
    modal.hide();
    QCoreApplication::processEvents();
    // Which window becomes active once the modal one is hidden is up to the window system, so the
    // owner is compared with activeWindow() and not with a fixed window.
    EXPECT_EQ(ui::messageOwner(), QApplication::activeWindow());
}

TEST(Form, EnterMovesToTheNextControlWhereTheWindowAsks)
{
    ScriptedHook hook;
    SampleForm f;
    f.setEnterMovesFocus(true);
    hook.onModal<SampleForm>([](SampleForm* form) {
        form->activateWindow();
        form->a->setFocus();
        QTest::keyClick(form->a, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), form->b);
        QTest::keyClick(form->b, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), form->c);
        EXPECT_EQ(form->clicks, 0);
        form->ok->click();
    });
    EXPECT_EQ(f.showModal(), QDialog::Accepted);
    EXPECT_EQ(f.closes, 1);
    EXPECT_EQ(hook.modalsShown, QStringList{"ui::Form"});
    EXPECT_FALSE(f.isVisible());
}

TEST(Form, WithoutEnterNavigationEnterPressesTheDefaultButton)
{
    ScriptedHook hook;
    SampleForm f;
    hook.onModal<SampleForm>([](SampleForm* form) {
        form->a->setFocus();
        QTest::keyClick(form->a, Qt::Key_Return);
    });
    EXPECT_EQ(f.showModal(), QDialog::Accepted);
    EXPECT_EQ(f.clicks, 1);
}

TEST(Form, AWindowTheHookLeavesOpenIsClosedAndItsCloseHandlerRuns)
{
    ScriptedHook hook;
    SampleForm f;
    // No onModal function is set, so nothing in the test closes the form: the hook does, and that
    // counts as Rejected.
    EXPECT_EQ(f.showModal(), QDialog::Rejected);
    EXPECT_EQ(f.closes, 1);
}

TEST(DBGrid, DrawsTheStandardLook)
{
    TestShop shop;
    vekoralDMForm->mainADOC->exec("insert into [单位] ([单位]) values ('盒')");
    auto* ds = vekoralDMForm->dataset("units", "select * from [单位]");
    ds->open();
    ui::DBGrid grid;
    grid.setDataset(ds);
    grid.resize(300, 200);
    grid.setColumnWidths({60, 100});
    grid.show();
    QApplication::processEvents();
    ds->moveTo(1);   // the added unit, after the seeded ones
    QApplication::processEvents();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    const QImage img = grid.viewport()->grab().toImage();
    const QRect selected = grid.visualRect(grid.model()->index(1, 1));
    const QRect plain = grid.visualRect(grid.model()->index(0, 1));
    // The lowest line of pixels in a cell is the grid line, so the fill colour is taken one pixel
    // higher.
    EXPECT_EQ(QColor(img.pixel(selected.center().x(), selected.bottom() - 1)), ui::SelectedCellColour);
    EXPECT_EQ(QColor(img.pixel(plain.center().x(), plain.bottom())), ui::GridLineColour);
    EXPECT_EQ(QColor(img.pixel(plain.right(), plain.center().y())), ui::GridLineColour);
    // Clicking a row moves the dataset's cursor.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    EXPECT_EQ(ds->recNo(), 0);
}

namespace {
// An edit dialog of the kind the subsystems build: two rows, a check, a write.
class SampleEditor : public ui::EditDialog {
public:
    SampleEditor() : ui::EditDialog("样例")
    {
        name = addEdit("名称：", "Edit1");
        code = addEdit("密码：", "Edit2", Echo::Password);
        addRow("只读：", shown = new QLineEdit(this));
        // Read-only so that the tests can see Enter pass over it, which makes the password box the
        // last one that takes input.
        shown->setReadOnly(true);
    }
    QLineEdit* name;
    QLineEdit* code;
    QLineEdit* shown;
    int saves = 0;
    bool failWithDatabaseError = false;

protected:
    // Has the three outcomes a save can have. True closes the dialog as accepted; refuse() shows
    // its text, puts the focus on the box named and leaves the dialog open; a DbError is left to
    // EditDialog to catch and show. The count goes up after both checks, so saves holds the writes
    // that went through.
    bool save() override
    {
        if (name->text().trimmed().isEmpty()) return refuse("名称不能为空！", name);
        if (failWithDatabaseError) throw db::DbError("disk I/O error");
        ++saves;
        return true;
    }
};
} // namespace

TEST(EditDialog, EnterGoesFromBoxToBoxAndTheLastBoxPressesOk)
{
    ScriptedHook hook;
    SampleEditor d;
    EXPECT_EQ(d.BitBtn1->text(), "确定");
    EXPECT_EQ(d.BitBtn2->text(), "取消");
    hook.onModal<SampleEditor>([&](SampleEditor* e) {
        EXPECT_EQ(e->focusWidget(), e->name);
        QTest::keyClick(e->name, Qt::Key_Return);   // empty: the next box, nothing checked yet
        EXPECT_EQ(e->focusWidget(), e->code);
        QTest::keyClick(e->code, Qt::Key_Return);   // the read-only box is passed over: 确定
        EXPECT_EQ(hook.lastText(), "名称不能为空！");
        EXPECT_EQ(e->focusWidget(), e->name);
        EXPECT_TRUE(e->isVisible());
        QTest::keyClicks(e->name, "wang");
        QTest::keyClick(e->name, Qt::Key_Return);
        // Enter on the number pad is a key of its own in Qt and must do the same as Return.
        QTest::keyClick(e->code, Qt::Key_Enter);
    });
    EXPECT_EQ(d.showModal(), QDialog::Accepted);
    EXPECT_EQ(d.saves, 1);
    EXPECT_EQ(hook.messages.size(), 1u);
}

TEST(EditDialog, EachOpeningFocusesTheFirstBoxAndEnterOnAButtonPressesIt)
{
    ScriptedHook hook;
    SampleEditor d;
    hook.onModal<SampleEditor>([](SampleEditor* e) {
        e->BitBtn2->setFocus();
        QTest::keyClick(e->BitBtn2, Qt::Key_Return);   // 取消, not the default 确定
    });
    EXPECT_EQ(d.showModal(), QDialog::Rejected);
    EXPECT_EQ(d.saves, 0);
    QWidget* focused = nullptr;
    // The first opening ended with the focus on a button, so this one shows that it is set anew.
    // The function does not close the dialog; the hook does that.
    hook.onModal<SampleEditor>([&](SampleEditor* e) { focused = e->focusWidget(); });
    d.showModal();
    EXPECT_EQ(focused, d.name);
}

TEST(EditDialog, ADatabaseErrorIsShownAndKeepsTheDialogOpen)
{
    ScriptedHook hook;
    SampleEditor d;
    d.failWithDatabaseError = true;
    hook.onModal<SampleEditor>([&](SampleEditor* e) {
        // A name is needed to get past the check in save() and reach the throw.
        e->name->setText("小王");
        e->BitBtn1->click();
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(hook.lastText(), "disk I/O error");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
        // The dialog is still the same open one, with its text kept, and must be able to save once
        // the database works again.
        e->failWithDatabaseError = false;
        e->BitBtn1->click();
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(d.showModal(), QDialog::Accepted);
    EXPECT_EQ(d.saves, 1);
}

TEST(DBGrid, KeepsItsLayoutThroughReopeningAndNeverCutsADate)
{
    TestShop shop;
    auto* ds = vekoralDMForm->dataset("dates", "select '2026-12-26 10:20:30' as [提醒时间], '一段很长很长的提醒内容' as [提醒内容], 1 as [编号]");
    ds->open();
    ui::DBGrid grid;
    grid.setDataset(ds);
    // The date column gets more than the 30 asked for, at least the width of its text. The 40
    // stands, however long that column's text is, and 0 hides the column.
    grid.setColumnWidths({30, 40, 0});
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("2026-12-26 10:20:30"));
    EXPECT_EQ(grid.columnWidth(1), 40);
    ds->reopen();
    ds->setFiltered(true);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(1), 40);
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("2026-12-26 10:20:30"));
}

TEST(DBGrid, CtrlEndGoesToTheLastRowOfAListReadOnDemand)
{
    TestShop shop;
    auto* ds = vekoralDMForm->dataset(
        "many", "with recursive c(x) as (select 1 union all select x+1 from c where x<5000) select x as [编号] from c");
    // Reading on demand means that not all 5000 rows need be there after open(), so Ctrl+End has
    // to fetch the rest before it can go to the last one, row 4999 counting from 0.
    ds->setReadOnDemand(true);
    ds->open();
    ui::DBGrid grid;
    grid.setDataset(ds);
    grid.resize(300, 200);
    grid.show();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ds->field("编号").asInteger(), 5000);
    EXPECT_EQ(grid.currentIndex().row(), 4999);
}

TEST(EditDialog, ARefusalSelectsTheRefusedTextSoThatTypingReplacesIt)
{
    ScriptedHook hook;
    SampleEditor d;
    hook.onModal<SampleEditor>([&](SampleEditor* e) {
        // Three blanks are refused because save() trims the name. If the refusal set the focus
        // without selecting, the letters typed next would join the blanks and the text would not
        // be "li".
        e->name->setText("   ");
        e->BitBtn1->click();
        EXPECT_EQ(e->focusWidget(), e->name);
        QTest::keyClicks(e->name, "li");
        EXPECT_EQ(e->name->text(), "li");
    });
    d.showModal();
}

TEST(DateEdit, ReadsTypedDatesAndOffersNoCalendarWhenReadOnly)
{
    ui::DateEdit box;
    EXPECT_TRUE(box.isBlank());
    EXPECT_FALSE(box.date().isValid());
    box.setText("2027-3-5");
    EXPECT_EQ(box.date(), QDate(2027, 3, 5));
    // A day the calendar does not have gives an invalid date; it is not carried over to 2 March.
    box.setText("2026-02-30");
    EXPECT_FALSE(box.date().isValid());
    box.setDate(QDate(2026, 1, 9));
    EXPECT_EQ(box.text(), "2026-01-09");
    box.setDate(QDate());
    EXPECT_TRUE(box.text().isEmpty());

    box.setReadOnly(true);
    EXPECT_FALSE(box.actions().first()->isVisible());
    // The calendar is made when it is first shown, so a null here means that the read-only box did
    // not even make one.
    box.showCalendar();
    EXPECT_EQ(box.calendar(), nullptr);
    box.setReadOnly(false);
    box.showCalendar();
    ASSERT_NE(box.calendar(), nullptr);
    EXPECT_EQ(box.calendar()->selectedDate(), QDate::currentDate());
    // Calling the signal emits it, just as a click on that day would. The calendar is hidden
    // afterwards, not deleted, so it can still be asked whether it is visible.
    box.calendar()->clicked(QDate(2026, 5, 1));
    EXPECT_EQ(box.text(), "2026-05-01");
    EXPECT_FALSE(box.calendar()->isVisible());
}
