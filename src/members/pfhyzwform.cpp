/*
 * Runs the window for wholesale member accounts: a filtered member list with the goods lines of
 * the current member below it, and two pages that query purchases and payments by date range.
 * OpenWholesaleMemberAccounts checks the right, lets prepare reset the boxes and open the lists,
 * then shows the window modally. Moving in the member list, a new filter and a reopened list all
 * lead to showGoodsLines, which reads the lower grid anew by card number. The datasets behind the
 * grids come from the members accessors and not from the window.
 */
#include "members/pfhyzwform.h"

#include "app/checkright.h"
#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/hycztjreportform.h"
#include "members/hyqktjreportform.h"
#include "members/hyxfform.h"
#include "members/hyxfqkreportform.h"
#include "members/memberlist.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listform.h"
#include "platform/ui/listreopener.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Has to point to the window before a command opens it; registerWindows hands it to the window
// registry.
TpfhyzwForm* pfhyzwForm = nullptr;

using namespace ui::kit;

namespace {

const QString AllLevels = QStringLiteral("所有等级");
// Bound in place of a card number when the list has no current member, which works only as long as
// no card carries this text.
const QString EmptyKey = QStringLiteral("XXXYYYZZZ");
const QList<int> GoodsWidths = {90, 135, 70, 70, 70, 70, 70, 90, 70, 90};
const QList<int> JournalWidths = {80, 80, 80, 80, 110, 65, 65, 65, 65, 65, 70};
const QList<int> PaymentWidths = {100, 100, 100, 128, 100, 100, 100, 100};


QComboBox* dropDown(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(100);
    return box;
}

} // namespace

// Builds the pages and makes the connections once. No rows are read here; prepare does that at
// each opening, so a reused window starts with fresh data.
TpfhyzwForm::TpfhyzwForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("pfhyzwForm");
    setWindowTitle(QStringLiteral("批发会员帐务"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    auto* overview = new QWidget;
    auto* page1 = new QVBoxLayout(overview);
    SpeedButton1 = button(overview, "SpeedButton1", "会员付款");
    SpeedButton3 = button(overview, "SpeedButton3", "打印");
    SpeedButton4 = button(overview, "SpeedButton4", "退出");
    page1->addLayout(row({SpeedButton1, SpeedButton3, SpeedButton4}));
    ComboBox1 = dropDown(overview, "ComboBox1");
    ComboBox2 = dropDown(overview, "ComboBox2");
    // BitBtn1Click goes by the position in this list and not by the text, so the order of the
    // entries must stay as it is.
    ComboBox2->addItems({QStringLiteral("所有"), QStringLiteral("欠款"), QStringLiteral("未欠款")});
    Edit1 = edit(overview, "Edit1", 120);
    BitBtn1 = button(overview, "BitBtn1", "查询");
    page1->addLayout(row({new QLabel(QStringLiteral("会员等级："), overview), ComboBox1,
                          new QLabel(QStringLiteral("欠款情况："), overview), ComboBox2,
                          new QLabel(QStringLiteral("查询会员卡号："), overview), Edit1, BitBtn1}));
    DBGrid1 = grid(overview, "DBGrid1", members::ADODS_hyxx());
    page1->addWidget(DBGrid1, 3);
    auto* lines = new QGroupBox(QStringLiteral("会员消费情况"), overview);
    auto* linesLayout = new QVBoxLayout(lines);
    linesLayout->setContentsMargins(4, 4, 4, 4);
    DBGrid2 = grid(lines, "DBGrid2", members::ADOQ_hyxfqk());
    linesLayout->addWidget(DBGrid2);
    page1->addWidget(lines, 2);
    PageControl1->addTab(overview, QStringLiteral("会员综合信息"));

    auto* journal = new QWidget;
    auto* page2 = new QVBoxLayout(journal);
    DateEdit1 = dateBox(journal, "DateEdit1");
    DateEdit2 = dateBox(journal, "DateEdit2");
    Edit2 = edit(journal, "Edit2", 120);
    BitBtn2 = button(journal, "BitBtn2", "查询");
    BitBtn3 = button(journal, "BitBtn3", "打印");
    page2->addLayout(row({new QLabel(QStringLiteral("查询日期："), journal), DateEdit1,
                          new QLabel(QStringLiteral("至"), journal), DateEdit2,
                          new QLabel(QStringLiteral("会员卡号或姓名："), journal), Edit2, BitBtn2, BitBtn3}));
    DBGrid3 = grid(journal, "DBGrid3", members::ADOQ_hyxf());
    page2->addWidget(DBGrid3, 1);
    PageControl1->addTab(journal, QStringLiteral("会员消费流水帐"));

    auto* payments = new QWidget;
    auto* page3 = new QVBoxLayout(payments);
    DateEdit3 = dateBox(payments, "DateEdit3");
    DateEdit4 = dateBox(payments, "DateEdit4");
    Edit3 = edit(payments, "Edit3", 120);
    BitBtn4 = button(payments, "BitBtn4", "查询");
    BitBtn5 = button(payments, "BitBtn5", "打印");
    page3->addLayout(row({new QLabel(QStringLiteral("查询日期："), payments), DateEdit3,
                          new QLabel(QStringLiteral("至"), payments), DateEdit4,
                          new QLabel(QStringLiteral("会员卡号或姓名："), payments), Edit3, BitBtn4, BitBtn5}));
    DBGrid4 = grid(payments, "DBGrid4", members::ADOQ_hycz());
    page3->addWidget(DBGrid4, 1);
    PageControl1->addTab(payments, QStringLiteral("会员付款记录"));

    for (QLayout* page : {static_cast<QLayout*>(page1), static_cast<QLayout*>(page2), static_cast<QLayout*>(page3)})
        page->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(890, 586);
    setFirstBox(ComboBox1);

    // A payment, a card operation or a sale elsewhere reopens the list, its
    // filter and member kept, and shows that member's lines again.
    mReopener = new ui::ListReopener(members::ADODS_hyxx(), {QStringLiteral("会员信息")}, this,
                                     QStringLiteral("会员卡号"));
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, [this](const db::Tables& tables) {
        // The member hub shows the same list while this window is closed.
        if (isVisible()) mReopener->tablesChanged(tables);
    });
    // The reopened list can stand on changed data or on no member at all, so the lines are read
    // again. The guard is there because an exception must not pass through Qt's signal delivery.
    connect(mReopener, &ui::ListReopener::reopened, this, [this] { ui::guarded([this] { showGoodsLines(); }); });

    // The two drop-downs have no connection of their own: a changed level or debt choice takes
    // effect only when this button or Enter in Edit1 runs the query.
    connect(BitBtn1, &QPushButton::clicked, this, &TpfhyzwForm::BitBtn1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TpfhyzwForm::BitBtn1Click);
    // The lines follow the chosen member, by the mouse or the keyboard.
    connect(members::ADODS_hyxx(), &db::Dataset::currentChanged, this, [this] {
        // The list also moves while the window is hidden, for instance when prepare opens it;
        // those moves load no lines, and prepare loads them itself once the list is ready.
        if (isVisible()) DBGrid1CellClick();
    });
    connect(SpeedButton1, &QPushButton::clicked, this, &TpfhyzwForm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TpfhyzwForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TpfhyzwForm::BitBtn2Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TpfhyzwForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TpfhyzwForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TpfhyzwForm::BitBtn4Click);
    connect(Edit3, &QLineEdit::returnPressed, this, &TpfhyzwForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TpfhyzwForm::BitBtn5Click);
}

// Resets the window before it is shown, since one instance serves every opening. It has no guard
// of its own: a failure goes up to OpenWholesaleMemberAccounts, which then does not show the
// window.
void TpfhyzwForm::prepare()
{
    {
        // Clearing and refilling moves the current entry several times; with the signals blocked
        // nobody reacts to a half-filled box. The level names are fetched at each opening, so
        // levels added since the last one appear.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(AllLevels);
        ComboBox1->addItems(members::LevelNames());
        ComboBox1->setCurrentIndex(0);
    }
    ComboBox2->setCurrentIndex(0);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
    const QDate today = QDate::currentDate();
    for (ui::DateEdit* d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4}) d->setDate(today);

    db::Dataset* list = members::ADODS_hyxx();
    // A filter left on this shared list by an earlier user would otherwise still hide members
    // after it is opened.
    list->setFiltered(false);
    list->close();
    list->open();
    members::ApplyMemberListLayout(DBGrid1);
    showGoodsLines();

    // Both journals open on the single day LongAgo although the date boxes already show today. The
    // grids get their columns this way, and the rows of today are read only when the operator asks
    // for them.
    members::OpenPurchasesOfDays(members::LongAgo, members::LongAgo);
    layOutGrid(DBGrid3, JournalWidths);
    members::OpenTopUpsOfDays(members::LongAgo, members::LongAgo);
    layOutGrid(DBGrid4, PaymentWidths);
    PageControl1->setCurrentIndex(0);
}

// Takes the card from the list's current record and reopens the lines query with it. The column
// widths are set again after each reopening.
void TpfhyzwForm::showGoodsLines()
{
    const QString card = members::currentListCard();
    db::Dataset* lines = members::ADOQ_hyxfqk();
    // Opened empty, with its columns, when there is no member.
    members::ReopenWith(lines, {{"hybh", card.isEmpty() ? EmptyKey : card}});
    layOutGrid(DBGrid2, GoodsWidths);
}

// Collects the chosen conditions into one filter in which all must hold. Level A, the second debt
// entry and the card text 88 together keep members of level A with a balance below 0 whose card
// contains 88.
void TpfhyzwForm::BitBtn1Click()
{
    ui::guarded([this] {
        db::Filter f(db::Filter::Join::And);
        const QString level = ComboBox1->currentText().trimmed();
        // Entry 0 means no level condition. The comparison by name treats a stored level that is
        // itself called 所有等级 the same way.
        if (ComboBox1->currentIndex() > 0 && level != AllLevels) f.equals(QStringLiteral("会员卡级别"), level);
        // A balance of -50 passes only this condition, while 0 and 50 pass only the next one;
        // entry 0 adds neither.
        if (ComboBox2->currentIndex() == 1) f.compare(QStringLiteral("卡内余额"), db::Filter::Compare::Less, 0);
        if (ComboBox2->currentIndex() == 2) f.compare(QStringLiteral("卡内余额"), db::Filter::Compare::GreaterOrEqual, 0);
        const QString card = Edit1->text().trimmed();
        if (!card.isEmpty()) f.contains(QStringLiteral("会员卡号"), card);
        db::Dataset* list = members::ADODS_hyxx();
        list->setFiltered(false);
        ui::applyFilter(list, f);
        // The filter can leave the list on another member or on none, so the lines are read again
        // here without waiting for a change signal.
        showGoodsLines();
    });
}

// Runs from the dataset's currentChanged signal, so keyboard moves arrive here as well as clicks.
void TpfhyzwForm::DBGrid1CellClick()
{
    ui::guarded([this] { showGoodsLines(); });
}

// Nothing is refreshed here: a payment that changes 会员信息 comes back through tablesChanged, and
// mReopener then renews the list and the lines.
void TpfhyzwForm::SpeedButton1Click()
{
    ui::guarded([] { members::OpenMemberTopUp(members::TopUpCaller::WholesaleAccounts); });
}

void TpfhyzwForm::SpeedButton3Click()
{
    ui::guarded([] { members::PrintMemberList(); });
}

void TpfhyzwForm::BitBtn2Click()
{
    // Tested before anything is reopened, so refused dates leave the rows of the last query in the
    // grid.
    if (!queryDatesValid(DateEdit1, DateEdit2)) return;
    ui::guarded([this] {
        members::OpenPurchasesOfDays(DateEdit1->date(), DateEdit2->date());
        // The query itself knows only the two days. The card or name is searched in the rows it
        // returned, so this has to follow the opening.
        searchList(members::ADOQ_hyxf(), {QStringLiteral("会员卡号"), QStringLiteral("会员名称")}, Edit2->text());
        layOutGrid(DBGrid3, JournalWidths);
    });
}

void TpfhyzwForm::BitBtn3Click()
{
    ui::guarded([this] { members::PrintMemberPurchases(DateEdit1->text(), DateEdit2->text()); });
}

void TpfhyzwForm::BitBtn4Click()
{
    if (!queryDatesValid(DateEdit3, DateEdit4)) return;
    ui::guarded([this] {
        members::OpenTopUpsOfDays(DateEdit3->date(), DateEdit4->date());
        // The name column is 会员姓名 here but 会员名称 in the purchases, so the two searches cannot share
        // one column list.
        searchList(members::ADOQ_hycz(), {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit3->text());
        layOutGrid(DBGrid4, PaymentWidths);
    });
}

void TpfhyzwForm::BitBtn5Click()
{
    ui::guarded([this] { members::PrintMemberTopUps(DateEdit3->text(), DateEdit4->text()); });
}

// Takes the filters off as well as closing, because the same datasets serve other windows, where a
// leftover filter would hide rows.
void TpfhyzwForm::formClose()
{
    for (db::Dataset* ds : {members::ADODS_hyxx(), members::ADOQ_hyxf(), members::ADOQ_hycz(), members::ADOQ_hyxfqk()}) {
        ds->setFiltered(false);
        ds->close();
    }
}

namespace members {

void OpenWholesaleMemberAccounts(WholesaleAccountsCommand command)
{
    const bool member = command == WholesaleAccountsCommand::WholesaleMemberAccounts;
    // The name of the right is also the middle of the refusal: 批发帐务 gives 对不起，您无权进行批发帐务操作！
    const QString right = member ? QStringLiteral("批发会员帐务") : QStringLiteral("批发帐务");
    if (!app::CheckRight(right, QStringLiteral("对不起，您无权进行") + right + QStringLiteral("操作！"))) return;
    TpfhyzwForm* f = pfhyzwForm;
    // When prepare fails the window stays closed, so the operator never works on lists that are
    // only partly open.
    if (!ui::guarded([f] { f->prepare(); })) return;
    f->showModal();
}

} // namespace members
