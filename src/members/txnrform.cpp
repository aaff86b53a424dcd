/*
 * Edits one member reminder in a dialog, either new or loaded from a list row. prepareAdd or
 * prepareChange must run before the window is shown, since they fill the boxes and set AddMode,
 * EditKey, DueListMode and CallerMode, which the save relies on. A member is chosen through a
 * picker panel that copies the card and name into two labels, and the save reads those labels
 * rather than the search box. The kind chosen in ComboBox1 decides which schedule page shows and
 * how the save builds the schedule. After a save the reminder list may be rebuilt in the mode it
 * was last shown.
 */
#include "members/txnrform.h"

#include "members/datasets.h"
#include "members/eventreminders.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TtxnrForm* txnrForm = nullptr;

using namespace ui::kit;

namespace {

// Indexed by kind minus one, in the same order as the pages added to Schedules. Birthday has no
// entry here and gets its title in prepareChange.
const char* const GroupCaptions[] = {"一次性提醒", "每周提醒", "每月提醒", "每年提醒"};

QComboBox* list(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QStringList twoDigits(int from, int to)
{
    // The item for number n sits at index n - from; twoDigits(1, 12) puts "03" at index 2, which
    // resetSchedules counts on.
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("%1").arg(i, 2, 10, QChar('0'));
    return out;
}

QString twoDigit(int n)
{
    // Must pad exactly as twoDigits does, or chooseNumber would not find its items.
    return QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
}

// Chooses the item whose number is that of text ("5" finds "05"); keeps the choice when none has it.
void chooseNumber(QComboBox* box, const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // A number outside the list, such as 45 among the days, also gives -1 and leaves the choice
    // made before.
    const int index = ok ? box->findText(twoDigit(n)) : -1;
    if (index >= 0) box->setCurrentIndex(index);
}

} // namespace

TtxnrForm::TtxnrForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("txnrForm");
    setWindowTitle(QStringLiteral("添加提醒内容"));
    setEnterMovesFocus(true);

    auto* rows = new QGridLayout;
    Edit1 = edit(this, "Edit1");
    BitBtn1 = button(this, "BitBtn1", "查询");
    rows->addWidget(new QLabel(QStringLiteral("请输入会员卡号或姓名："), this), 0, 0);
    rows->addWidget(Edit1, 0, 1, 1, 2);
    rows->addWidget(BitBtn1, 0, 3);
    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    Label14 = new QLabel(this);
    Label14->setObjectName("Label14");
    for (QLabel* l : {Label13, Label14}) {
        l->setMinimumWidth(110);
        l->setStyleSheet("color: blue;");
    }
    rows->addWidget(new QLabel(QStringLiteral("会员卡号："), this), 1, 0);
    rows->addWidget(Label13, 1, 1);
    rows->addWidget(new QLabel(QStringLiteral("会员姓名："), this), 1, 2);
    rows->addWidget(Label14, 1, 3);
    ComboBox5 = list(this, "ComboBox5", members::ReminderStateTexts);
    rows->addWidget(new QLabel(QStringLiteral("提醒状态："), this), 2, 0);
    rows->addWidget(ComboBox5, 2, 1);
    Edit2 = edit(this, "Edit2");
    rows->addWidget(new QLabel(QStringLiteral("提醒内容："), this), 3, 0);
    rows->addWidget(Edit2, 3, 1, 1, 3);
    Edit3 = edit(this, "Edit3");
    rows->addWidget(new QLabel(QStringLiteral("联系结果："), this), 4, 0);
    rows->addWidget(Edit3, 4, 1, 1, 3);
    ComboBox1 = list(this, "ComboBox1", members::ReminderKindTexts);
    rows->addWidget(new QLabel(QStringLiteral("提醒方式："), this), 5, 0);
    rows->addWidget(ComboBox1, 5, 1);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    // One page per kind, added in the order once, weekly, monthly, yearly; showKind picks a page
    // by position, so the order must hold.
    Schedules = new QStackedWidget(GroupBox1);
    groupLayout->addWidget(Schedules);
    auto* once = new QWidget;
    DateEdit1 = dateBox(once, "DateEdit1");
    auto* onceRow = row({new QLabel(QStringLiteral("提醒时间："), once), DateEdit1,
                         new QLabel(QStringLiteral("日提醒会员"), once)});
    onceRow->setContentsMargins(0, 0, 0, 0);
    once->setLayout(onceRow);
    Schedules->addWidget(once);
    auto* weekly = new QWidget;
    auto* weekRow = new QHBoxLayout(weekly);
    weekRow->setContentsMargins(0, 0, 0, 0);
    const char* days[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(days[i]), weekly);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Kept Monday first; the position in this list is the position in the stored weekly rule
        // and in the array given to WeeklySchedule.
        WeekDays << box;
        weekRow->addWidget(box);
    }
    Schedules->addWidget(weekly);
    auto* monthly = new QWidget;
    ComboBox2 = list(monthly, "ComboBox2", twoDigits(1, 31));
    auto* monthRow = row({new QLabel(QStringLiteral("每月的"), monthly), ComboBox2,
                          new QLabel(QStringLiteral("号提醒会员"), monthly)});
    monthRow->setContentsMargins(0, 0, 0, 0);
    monthly->setLayout(monthRow);
    Schedules->addWidget(monthly);
    auto* yearly = new QWidget;
    ComboBox3 = list(yearly, "ComboBox3", twoDigits(1, 12));
    ComboBox4 = list(yearly, "ComboBox4", twoDigits(1, 31));
    auto* yearRow = row({new QLabel(QStringLiteral("每年的"), yearly), ComboBox3, new QLabel(QStringLiteral("月"), yearly),
                         ComboBox4, new QLabel(QStringLiteral("号提醒会员"), yearly)});
    yearRow->setContentsMargins(0, 0, 0, 0);
    yearly->setLayout(yearRow);
    Schedules->addWidget(yearly);
    for (QComboBox* box : {ComboBox2, ComboBox3, ComboBox4}) ui::DigitKeyFilter(box);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(Panel1);
    DBGrid1 = grid(Panel1, "DBGrid1", members::ADODS_txhy());
    DBGrid1->setMinimumHeight(150);
    DBGrid1->installEventFilter(this);
    panel->addWidget(DBGrid1);
    BitBtn7 = button(Panel1, "BitBtn7", "确定");
    BitBtn8 = button(Panel1, "BitBtn8", "取消");
    panel->addLayout(ui::buttonRow({BitBtn7, BitBtn8}));
    Panel1->hide();

    BitBtn2 = button(this, "BitBtn2", "保存");
    BitBtn3 = button(this, "BitBtn3", "退出");
    setEnterButton(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(GroupBox1);
    layout->addWidget(Panel1);
    layout->addLayout(ui::buttonRow({BitBtn2, BitBtn3}));
    // Ties the window to the layout's size hint, so it grows when the picker panel is shown and
    // shrinks again when it is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Edit1->installEventFilter(this);
    // Connected after the lists are filled, because adding the first items changes the current
    // index and would already call the slot.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TtxnrForm::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TtxnrForm::BitBtn1Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TtxnrForm::BitBtn7Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TtxnrForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TtxnrForm::BitBtn8Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TtxnrForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TtxnrForm::BitBtn3Click);
    showKind(1);
}

bool TtxnrForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the search box searches; on the picker's grid it takes the member.
    if (ui::isEnterKey(event) && watched == Edit1) {
        BitBtn1Click();
        // Consumes the key, so the form's own handling of Enter, which moves the focus, does not
        // act on it as well.
        return true;
    }
    if (ui::isEnterKey(event) && watched == DBGrid1) {
        BitBtn7Click();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TtxnrForm::refuse(const QString& text, QWidget* box, bool warning)
{
    ui::messageBox(text, warning ? ui::Icon::Warning : ui::Icon::Error);
    // Without a box only the message is shown. Otherwise the focus returns there after the message
    // closes, with the text selected when it is a line edit.
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
}

void TtxnrForm::showKind(int kind)
{
    // Any number outside the four pages falls back to the one-time page, for instance a stored
    // kind text that yields no usable digit.
    if (kind < 1 || kind > 4) kind = 1;
    GroupBox1->setTitle(QString::fromUtf8(GroupCaptions[kind - 1]));
    Schedules->setCurrentIndex(kind - 1);
}

void TtxnrForm::ComboBox1Change(int index)
{
    if (index + 1 == int(members::ReminderKind::Birthday)) {
        ui::showWarning(QStringLiteral("生日提醒由系统通过会员信息自动生成，无需用户建立！"));
        // Putting the index back would call this slot again, so the signal is blocked and the page
        // is switched by hand below.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(int(members::ReminderKind::Yearly) - 1);
        showKind(int(members::ReminderKind::Yearly));
        return;
    }
    showKind(index + 1);
}

void TtxnrForm::resetSchedules()
{
    const QDate today = QDate::currentDate();
    // The lists start at 1, so the index is the number minus one: on 9 March both day lists go to
    // index 8, "09", and the month list to index 2, "03".
    ComboBox2->setCurrentIndex(today.day() - 1);
    ComboBox4->setCurrentIndex(today.day() - 1);
    ComboBox3->setCurrentIndex(today.month() - 1);
    DateEdit1->setDate(today);
    for (QCheckBox* c : WeekDays) c->setChecked(false);
    Edit1->clear();
    // Undoes what a birthday record disabled in prepareChange; without it the next reminder opened
    // would find the kind and date still locked.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, BitBtn1, ComboBox1, DateEdit1}) {
        w->setEnabled(true);
        w->show();
    }
    Panel1->hide();
}

void TtxnrForm::prepareAdd(bool dueListMode)
{
    resetSchedules();
    Edit2->clear();
    Edit3->clear();
    {
        // The slot is kept quiet here; showKind(1) below sets the page even when the index was
        // already 0 and no signal would have come.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    ComboBox5->setCurrentIndex(0);
    Label13->clear();
    Label14->clear();
    showKind(1);
    // Forgets the rule of a birthday record edited earlier, which the save would otherwise still
    // have at hand.
    KeptFormat.clear();
    KeptTimeText.clear();
    AddMode = true;
    // Not used while AddMode is true; the save then passes no key.
    EditKey = 0;
    DueListMode = dueListMode;
    CallerMode = members::ReminderEditorCaller::ReminderWindow;
}

void TtxnrForm::prepareChange(const db::Dataset* row, bool dueListMode)
{
    // Runs first so that values the row lacks or that cannot be read keep today's defaults. The
    // row must not be null and must stand on the record to change; its fields are copied here and
    // the pointer is not kept.
    resetSchedules();
    Edit2->setText(row->field("提醒内容").asString());
    Edit3->setText(row->field("联系结果").asString());
    // Kind and state are stored as texts that begin with their number, and only that digit is
    // used.
    const int kind = members::leadingDigit(row->field("提醒方式").asString());
    const int state = members::leadingDigit(row->field("提醒状态").asString());
    {
        // Without the blocker, selecting the birthday kind would raise the warning in
        // ComboBox1Change and turn the record into a yearly one.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(kind >= 1 && kind <= 5 ? kind - 1 : 0);
    }
    // Any state other than 2 shows as the first item.
    ComboBox5->setCurrentIndex(state == 2 ? 1 : 0);
    Label13->setText(row->field("会员卡号").asString());
    Label14->setText(row->field("会员姓名").asString());
    const QString rule = row->field("提醒格式").asString();
    const QString shown = row->field("提醒时间").asString();
    KeptFormat.clear();
    KeptTimeText.clear();
    switch (kind) {
    case 2:
        // One character per day from Monday: "1010000" ticks Monday and Wednesday. Days beyond the
        // end of a short rule stay unticked.
        for (int i = 0; i < 7; ++i) WeekDays[i]->setChecked(i < rule.size() && rule.at(i) != QChar('0'));
        break;
    case 3:
        chooseNumber(ComboBox2, rule);
        break;
    case 4:
        // Month and day are two digits each: "0309" chooses "03" and "09".
        chooseNumber(ComboBox3, rule.left(2));
        chooseNumber(ComboBox4, rule.mid(2, 2));
        break;
    case 5: {
        // Set by hand because GroupCaptions stops at four; the birthday borrows the date box of
        // the one-time page.
        GroupBox1->setTitle(QStringLiteral("生日提醒"));
        Schedules->setCurrentIndex(0);
        QDate birthday;
        const int month = rule.left(2).toInt(), day = rule.mid(2, 2).toInt();
        // The rule holds only month and day, so the date is shown in the current year.
        const int year = QDate::currentDate().year();
        if (!rule.isEmpty()) birthday = QDate(year, month, day);
        // A 29 February birthday is kept on the 28th in a common year, as the daily reminder keeps it.
        if (!birthday.isValid() && month == 2 && day == 29) birthday = QDate(year, 2, 28);
        DateEdit1->setDate(birthday);
        // The save writes these two texts back unchanged, so the date shown in the box never
        // reaches the record.
        KeptFormat = rule;
        KeptTimeText = shown;
        // Locks kind and date, which keeps the save on the branch that uses the kept texts.
        ComboBox1->setEnabled(false);
        DateEdit1->setEnabled(false);
        break;
    }
    default: {
        // Dates of existing files may be written otherwise; shown as they are when no date is read.
        const QDate day = dates::parseDate(shown);
        if (day.isValid()) DateEdit1->setDate(day);
        else DateEdit1->setText(shown);
        break;
    }
    }
    // Skipped for a birthday, since showKind would fall back to kind 1 and overwrite the title set
    // above.
    if (kind != 5) showKind(kind);
    DueListMode = dueListMode;
    AddMode = false;
    // Together with AddMode false, this key makes the save change the existing record instead of
    // adding one.
    EditKey = row->field("编号").asInteger();
    CallerMode = members::ReminderEditorCaller::ReminderWindow;
}

// ---- the member picker ----

void TtxnrForm::BitBtn1Click()
{
    // A failure in any step skips the rest, so the panel appears only over a list that was opened
    // and searched.
    ui::guarded([this] {
        db::Dataset* picker = members::ADODS_txhy();
        // Drops the filter of the last search, then closes and reopens so that the members are
        // read afresh.
        picker->setFiltered(false);
        picker->close();
        picker->open();
        searchList(picker, {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit1->text());
        layOutGrid(DBGrid1, {70, 70, 90});
        Panel1->show();
        // With the grid focused, Enter takes the current member at once through eventFilter.
        DBGrid1->setFocus(Qt::OtherFocusReason);
    });
}

void TtxnrForm::BitBtn7Click()
{
    db::Dataset* picker = members::ADODS_txhy();
    // With no member found the panel stays open, and the one chosen before is kept.
    if (!picker->isOpen() || picker->isEmpty()) return;
    // Both fields have to be copied before closePicker closes the dataset they come from.
    Label13->setText(picker->field("会员卡号").asString());
    Label14->setText(picker->field("会员姓名").asString());
    closePicker();
    ComboBox5->setFocus(Qt::OtherFocusReason);
}

void TtxnrForm::BitBtn8Click()
{
    closePicker();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TtxnrForm::closePicker()
{
    // Used after a choice, after a cancel and when the form closes, so it may run when no search
    // was made.
    db::Dataset* picker = members::ADODS_txhy();
    picker->setFiltered(false);
    picker->close();
    Panel1->hide();
}

// ---- saving ----

void TtxnrForm::BitBtn2Click()
{
    // The label holds the card of a member actually picked; text typed in the search box without a
    // choice does not count.
    if (Label13->text().isEmpty()) {
        refuse(QStringLiteral("请先选择会员，再添加提醒内容！"), Edit1, true);
        return;
    }
    const int kind = ComboBox1->currentIndex() + 1;
    members::ReminderSchedule schedule;
    switch (kind) {
    case 1: {
        const QDate day = DateEdit1->date();
        // The date box can hold text that is no date, as prepareChange may put there; the form
        // then stays open for correction.
        if (!day.isValid()) {
            refuse(QStringLiteral("提醒时间不是有效的日期！"), DateEdit1);
            return;
        }
        schedule = members::OnceSchedule(day);
        break;
    }
    case 2: {
        std::array<bool, 7> ticked{};
        for (int i = 0; i < 7; ++i) ticked[size_t(i)] = WeekDays[i]->isChecked();
        schedule = members::WeeklySchedule(ticked);
        break;
    }
    case 3:
        schedule = members::MonthlySchedule(ComboBox2->currentText());
        break;
    case 4:
        schedule = members::YearlySchedule(ComboBox3->currentText(), ComboBox4->currentText());
        break;
    default:
        // Reached for a birthday record opened for change, since ComboBox1Change does not let the
        // operator choose that kind.
        schedule = {KeptFormat, KeptTimeText};
        break;
    }
    const members::ReminderInput input{Label13->text(), Label14->text(), ComboBox5->currentText(),
                                       ComboBox1->currentText(), schedule, Edit2->text(), Edit3->text()};
    // A failed save returns here and leaves the form open with everything typed still in place.
    if (!ui::guarded([&] { members::SaveReminder(input, AddMode ? std::nullopt : std::optional<qint64>(EditKey)); }))
        return;
    if (CallerMode == members::ReminderEditorCaller::ReminderWindow) {
        // Guarded apart from the save: the record is already stored, so a failed refresh still
        // lets the form close as accepted.
        ui::guarded([this] {
            // Rebuilds with the mode handed over at preparation, so a list of due reminders does
            // not turn into the full one. The dataset is opened only after its rows are rebuilt.
            members::RebuildReminderList(DueListMode ? members::ReminderListMode::Due : members::ReminderListMode::All,
                                         QDate::currentDate());
            members::ADODS_tmpsjtx()->open();
        });
    }
    accept();
}

void TtxnrForm::BitBtn3Click()
{
    reject();
}

void TtxnrForm::formClose()
{
    // Covers a window closed while the picker is still open, which would otherwise leave its
    // dataset open and filtered.
    closePicker();
}
