/*
 * Runs the event reminder window with two pages: the members' reminders, and the cards that expire
 * within a number of days. The first page shows a working list that RebuildReminderList fills with
 * either the due reminders or all of them, and which has to be opened after each rebuild. The
 * query buttons note in DueListMode which kind they built, and the dialog for adding and changing
 * receives it. The second page reruns its query for a span of days that starts today.
 * OpenEventReminders checks the right, prepares the window and shows it.
 */
#include "members/sjtxform.h"

#include "app/checkright.h"
#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "members/dqtxreportform.h"
#include "members/eventreminders.h"
#include "members/numbers.h"
#include "members/txnrform.h"
#include "members/txnrglform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TsjtxForm* sjtxForm = nullptr;

using namespace ui::kit;

namespace {

const QList<int> ExpiryWidths = {80, 80, 80, 80, 80, 120, 130};
// Both pages search by these columns, so the reminder list and the expiry query must both supply
// them.
const QStringList SearchColumns = {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")};
// Far enough for any reminder; keeps the last day a date.
constexpr qint64 MostDaysAhead = 36600;

// Asks for rows only when the dataset is open. Changing and deleting rely on it, since both work
// on the current row.
bool hasRows(db::Dataset* ds)
{
    return ds->isOpen() && !ds->isEmpty();
}

} // namespace

TsjtxForm::TsjtxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sjtxForm");
    setWindowTitle(QStringLiteral("事件提醒"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    auto* events = new QWidget;
    auto* page1 = new QVBoxLayout(events);
    Edit1 = edit(events, "Edit1", 140);
    BitBtn1 = button(events, "BitBtn1", "查询");
    BitBtn2 = button(events, "BitBtn2", "全部");
    BitBtn3 = button(events, "BitBtn3", "添加提醒内容");
    BitBtn4 = button(events, "BitBtn4", "修改提醒内容");
    BitBtn5 = button(events, "BitBtn5", "删除提醒内容");
    BitBtn6 = button(events, "BitBtn6", "提醒内容过滤");
    page1->addLayout(row({new QLabel(QStringLiteral("输入会员卡号或姓名："), events), Edit1, BitBtn1, BitBtn2, BitBtn3,
                          BitBtn4, BitBtn5, BitBtn6}));
    DBGrid1 = grid(events, "DBGrid1", members::ADODS_tmpsjtx());
    // Lets eventFilter see the grid's keys before the grid handles them.
    DBGrid1->installEventFilter(this);
    page1->addWidget(DBGrid1, 1);
    PageControl1->addTab(events, QStringLiteral("事件提醒"));

    auto* expiry = new QWidget;
    auto* page2 = new QVBoxLayout(expiry);
    // The two radio buttons share one parent, which is what makes Qt uncheck one when the other is
    // chosen.
    RadioButton1 = new QRadioButton(QStringLiteral("当天到期提醒"), expiry);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(QStringLiteral("查询"), expiry);
    RadioButton2->setObjectName("RadioButton2");
    Edit2 = edit(expiry, "Edit2", 50);
    Edit3 = edit(expiry, "Edit3", 120);
    BitBtn7 = button(expiry, "BitBtn7", "查询");
    BitBtn8 = button(expiry, "BitBtn8", "打印");
    page2->addLayout(row({RadioButton1, RadioButton2, Edit2, new QLabel(QStringLiteral("天内到期的提醒"), expiry),
                          new QLabel(QStringLiteral("输入会员卡号或姓名："), expiry), Edit3, BitBtn7, BitBtn8}));
    DBGrid2 = grid(expiry, "DBGrid2", members::ADOQ_dqtx());
    page2->addWidget(DBGrid2, 1);
    PageControl1->addTab(expiry, QStringLiteral("到期提醒"));

    for (QLayout* page : {static_cast<QLayout*>(page1), static_cast<QLayout*>(page2)}) page->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(900, 520);
    setFirstBox(Edit1);

    ui::DigitKeyFilter(Edit2);
    // A deleted reminder leaves the grid at once; the rebuilds open the list themselves.
    mReopener = new ui::ListReopener(members::ADODS_tmpsjtx(), {QStringLiteral("临时事件提醒")}, this);
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);

    connect(BitBtn1, &QPushButton::clicked, this, &TsjtxForm::BitBtn1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TsjtxForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsjtxForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TsjtxForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TsjtxForm::BitBtn4Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TsjtxForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TsjtxForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TsjtxForm::BitBtn6Click);
    // clicked is not sent when code calls setChecked, so prepare has to set the text and state of
    // Edit2 itself.
    connect(RadioButton1, &QRadioButton::clicked, this, &TsjtxForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TsjtxForm::RadioButton2Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TsjtxForm::BitBtn7Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TsjtxForm::BitBtn7Click);
    connect(Edit3, &QLineEdit::returnPressed, this, &TsjtxForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TsjtxForm::BitBtn8Click);
}

bool TsjtxForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the list does what a double click does.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn4Click();
            // Returning true ends the key press here; passed on, Enter could also reach the dialog
            // and press its default button.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TsjtxForm::ReminderListLayout()
{
    layOutGrid(DBGrid1, {0, 80, 80, 80, 80, 0, 100, 130, 100});
}

// Starts each opening with the due reminders, an expiry span of 0 days and the first page. Errors
// are left to OpenEventReminders, which guards the call.
void TsjtxForm::prepare()
{
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    Edit1->clear();
    Edit3->clear();
    Edit2->setText(QStringLiteral("0"));
    Edit2->setEnabled(false);
    // The rebuild comes before the opening, so that the grid reads the new rows and not those of
    // the last build.
    members::RebuildReminderList(members::ReminderListMode::Due, QDate::currentDate());
    members::ADODS_tmpsjtx()->open();
    ReminderListLayout();
    // With 0 days the first and the last day are both today, which is what the checked
    // RadioButton1 stands for.
    openExpiryList(0);
    PageControl1->setCurrentIndex(0);
}

// Searches the due reminders only: the list is rebuilt in that mode even when all reminders were
// shown before.
void TsjtxForm::BitBtn1Click()
{
    ui::guarded([this] {
        members::RebuildReminderList(members::ReminderListMode::Due, QDate::currentDate());
        // Set after the rebuild, so a rebuild that throws leaves the mode as it was.
        DueListMode = true;
        db::Dataset* list = members::ADODS_tmpsjtx();
        list->open();
        // Works on the rows of the opened list and therefore comes after the rebuild and the
        // opening.
        searchList(list, SearchColumns, Edit1->text());
        ReminderListLayout();
    });
}

void TsjtxForm::BitBtn2Click()
{
    ui::guarded([this] {
        members::RebuildReminderList(members::ReminderListMode::All, QDate::currentDate());
        DueListMode = false;
        members::ADODS_tmpsjtx()->open();
        ReminderListLayout();
    });
}

void TsjtxForm::BitBtn3Click()
{
    // Adding needs no current row, so unlike changing and deleting it also works on an empty list.
    txnrForm->prepareAdd(DueListMode);
    txnrForm->showModal();
}

void TsjtxForm::BitBtn4Click()
{
    db::Dataset* list = members::ADODS_tmpsjtx();
    if (!hasRows(list)) return;
    // The dialog is shown only when it could be filled from the current row.
    if (!ui::guarded([&] { txnrForm->prepareChange(list, DueListMode); })) return;
    txnrForm->showModal();
}

void TsjtxForm::BitBtn5Click()
{
    db::Dataset* list = members::ADODS_tmpsjtx();
    if (!hasRows(list)) return;
    if (!ui::confirm(QStringLiteral("确认删除该会员提醒吗？"))) return;
    // The working list loses the row by the notice of the deletion, without a rebuild.
    ui::guarded([list] { members::DeleteReminder(list->field("编号").asInteger()); });
}

void TsjtxForm::BitBtn6Click()
{
    txnrglForm->openFilter();
}

// Fixes the span at 0 days and locks the box. The expiry list itself changes only when
// BitBtn7Click runs.
void TsjtxForm::RadioButton1Click()
{
    Edit2->setText(QStringLiteral("0"));
    Edit2->setEnabled(false);
}

void TsjtxForm::RadioButton2Click()
{
    // Enabling comes first because a disabled box cannot take the focus. With the text selected,
    // the first digit typed replaces the 0.
    Edit2->setEnabled(true);
    Edit2->setFocus(Qt::OtherFocusReason);
    Edit2->selectAll();
}

// Reopens the expiry query from today to today plus days: on 1 March, 7 days give 1 March to 8
// March. The filter of the last search is taken off first, or it would go on hiding rows of the
// new span.
void TsjtxForm::openExpiryList(int days)
{
    db::Dataset* q = members::ADOQ_dqtx();
    q->setFiltered(false);
    q->close();
    const QDate today = QDate::currentDate();
    q->setParams({{"rq1", today}, {"rq2", today.addDays(days)}});
    q->open();
    layOutGrid(DBGrid2, ExpiryWidths);
}

void TsjtxForm::BitBtn7Click()
{
    // Written into the box so that the operator sees the span that is used.
    if (Edit2->text().isEmpty()) Edit2->setText(QStringLiteral("0"));
    const std::optional<qint64> days = members::readWhole(Edit2->text(), 0);
    // readWhole gives nothing for text that is no whole number or exceeds its limit. A negative
    // number is refused here, because the last day would fall before today.
    if (!days || *days < 0) {
        ui::showError(QStringLiteral("天数不是有效的整数！"));
        Edit2->setFocus(Qt::OtherFocusReason);
        Edit2->selectAll();
        return;
    }
    ui::guarded([&] {
        // The limit is applied before the cast: readWhole lets through values up to 999999999999,
        // which an int cannot hold. An entry of 50000 is queried as 36600.
        openExpiryList(int(std::min(*days, MostDaysAhead)));
        // Must follow openExpiryList, which removes the filter.
        searchList(members::ADOQ_dqtx(), SearchColumns, Edit3->text());
    });
}

void TsjtxForm::BitBtn8Click()
{
    ui::guarded([] { members::PrintExpiryReminders(); });
}

// Leaves both datasets closed and unfiltered, so the next opening starts without the last search.
void TsjtxForm::formClose()
{
    for (db::Dataset* ds : {members::ADODS_tmpsjtx(), members::ADOQ_dqtx()}) {
        ds->setFiltered(false);
        ds->close();
    }
}

namespace members {

void OpenEventReminders()
{
    // Checked before prepare, so an operator without the right does not cause a rebuild of the
    // working list.
    if (!app::CheckRight(QStringLiteral("事件提醒"), QStringLiteral("对不起，您无权进行事件提醒操作！"))) return;
    TsjtxForm* f = sjtxForm;
    if (!ui::guarded([f] { f->prepare(); })) return;
    f->showModal();
}

} // namespace members
