/*
 * Runs the card settings window: member levels and discount schemes, points and reminder rules,
 * points goods and gifts, and a query of gifts given. OpenCardSettings checks the right, has
 * loadAll fill every page, and shows the window; formClose drops the filters and closes the
 * datasets again. The handlers share one pattern: check that there is a row, open an editor or ask
 * for confirmation, then read the list afresh and lay it out. The lists are datasets owned
 * elsewhere, and their current row decides what a button acts on.
 */
#include "members/hykszform.h"

#include "app/checkright.h"
#include "app/reminders.h"
#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/czkdjform.h"
#include "members/datasets.h"
#include "members/goodspointsform.h"
#include "members/yhfsform.h"
#include "platform/dates.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null and is assigned elsewhere; OpenCardSettings uses it unchecked, so the form must be
// created first.
ThykszForm* hykszForm = nullptr;

namespace {




ui::CurrencyEdit* amount(QWidget* parent, const char* name)
{
    auto* e = new ui::CurrencyEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(80);
    return e;
}


// Widths by column name; a width of 0 hides the column; titles centred.
void layOut(ui::DBGrid* g, std::initializer_list<std::pair<const char*, int>> widths)
{
    db::Dataset* ds = g->dataset();
    // A closed dataset has no columns to find. The test lets the search boxes call this at moments
    // when the list is not open.
    if (!ds || !ds->isOpen()) return;
    for (const auto& [name, width] : widths) {
        // Columns are found by name, so their order in the query may change. A name that the query
        // lacks gives a negative index and is passed over, which means a misspelt name fails
        // silently.
        const int column = ds->fieldIndex(QString::fromUtf8(name));
        if (column >= 0) g->setColumnWidth(column, width);
    }
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

bool hasRows(db::Dataset* ds)
{
    // Open is tested first, so a closed dataset is never asked whether it is empty. Handlers call
    // this before reading fields, since those need a current row.
    return ds->isOpen() && !ds->isEmpty();
}

void showRefusal(const QString& message, bool warning, QWidget* box)
{
    if (warning) ui::showWarning(message);
    else ui::showError(message);
    // Without a box the message stands alone. Otherwise the cursor goes to the box at fault, and
    // if that is a line edit its text is selected, so typing replaces it.
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
}

// The level of the list's row.
members::Level levelAt(db::Dataset* levels)
{
    // The values fill members::Level by position, so their order here has to follow the order of
    // its fields. The caller makes sure there is a current row.
    return {levels->field("编号").asInteger(), levels->field("会员卡编号").asString(),
            levels->field("会员卡级别").asString(), levels->field("产品折扣").asFloat(),
            levels->field("积分区间（上）").asInteger(), levels->field("积分区间（下）").asInteger()};
}

// The points goods or gift of the list's row, with its goods as the
// catalogue holds it; a goods gone from the catalogue still shows what the
// row copied of it.
members::GoodsPoints goodsPointsAt(db::Dataset* list, const char* pointsColumn, const char* warehouseColumn)
{
    const QString code = list->field("商品编号").asString();
    const std::optional<members::GoodsFacts> facts = members::ReadGoodsFacts(code);
    // The number, the points and the warehouse come from the list row in any case; only the goods'
    // own facts have two sources. Facts the row has no column for are left empty in the fallback.
    return {list->field("编号").asInteger(),
            facts ? *facts
                  : members::GoodsFacts{code, list->field("商品名称").asString(), list->field("规格型号").asString(),
                                        list->field("单位").asString(), {}, list->field("颜色").asString(), {}, 0},
            list->field(pointsColumn).asInteger(),
            warehouseColumn ? list->field(warehouseColumn).asString() : QString()};
}

void filterGoods(db::Dataset* goods, const QString& typed)
{
    // The old filter goes first, so clearing the box, or leaving only spaces in it, brings the
    // full list back by returning early below.
    goods->setFiltered(false);
    const QString text = typed.trimmed();
    if (text.isEmpty()) return;
    goods->setFilter(db::Filter::search({QStringLiteral("商品编号"), QStringLiteral("商品名称")}, text));
    goods->setFiltered(true);
}

} // namespace

using namespace ui::kit;

ThykszForm::ThykszForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("hykszForm");
    setWindowTitle(QStringLiteral("会员卡设置"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // ---- 会员卡设置 ----
    auto* cards = new QWidget;
    auto* cardsLayout = new QVBoxLayout(cards);
    auto* levels = new QGroupBox(QStringLiteral("会员等级设置"), cards);
    auto* levelsLayout = new QVBoxLayout(levels);
    BitBtn1 = button(levels, "BitBtn1", "增加");
    BitBtn2 = button(levels, "BitBtn2", "修改");
    BitBtn3 = button(levels, "BitBtn3", "删除");
    levelsLayout->addLayout(row({BitBtn1, BitBtn2, BitBtn3}));
    // The grid is tied to its dataset here, so vekoralDMForm must exist before this form is
    // constructed.
    DBGrid1 = grid(levels, "DBGrid1", vekoralDMForm->ADODS_czkdj);
    levelsLayout->addWidget(DBGrid1);
    auto* schemes = new QGroupBox(QStringLiteral("优惠方式设置"), cards);
    auto* schemesLayout = new QVBoxLayout(schemes);
    BitBtn4 = button(schemes, "BitBtn4", "增加");
    BitBtn5 = button(schemes, "BitBtn5", "修改");
    BitBtn6 = button(schemes, "BitBtn6", "删除");
    schemesLayout->addLayout(row({BitBtn4, BitBtn5, BitBtn6}));
    DBGrid2 = grid(schemes, "DBGrid2", members::ADODS_yhfs());
    schemesLayout->addWidget(DBGrid2);
    cardsLayout->addWidget(levels);
    cardsLayout->addWidget(schemes);
    PageControl1->addTab(cards, QStringLiteral("会员卡设置"));

    // ---- 积分设置 ----
    auto* points = new QWidget;
    auto* pointsLayout = new QVBoxLayout(points);
    auto* settings = new QHBoxLayout;
    auto* rules = new QGroupBox(QStringLiteral("积分设置："), points);
    auto* rulesLayout = new QVBoxLayout(rules);
    CheckBox1 = new QCheckBox(QStringLiteral("启用消费商品积分"), rules);
    CheckBox1->setObjectName("CheckBox1");
    CurrencyEdit1 = amount(rules, "CurrencyEdit1");
    CheckBox2 = new QCheckBox(QStringLiteral("每推荐一名会员一次性奖励"), rules);
    CheckBox2->setObjectName("CheckBox2");
    Edit1 = edit(rules, "Edit1", 60);
    CurrencyEdit2 = amount(rules, "CurrencyEdit2");
    ComboBox1 = new QComboBox(rules);
    ComboBox1->setObjectName("ComboBox1");
    // The position is the stored value: loadAll sets the index from the saved rule and
    // BitBtn14Click saves the index. Swapping the two entries would turn the meaning of existing
    // settings round.
    ComboBox1->addItems({QStringLiteral("储值时积分"), QStringLiteral("消费时积分")});
    BitBtn14 = button(rules, "BitBtn14", "保存");
    rulesLayout->addLayout(row({CheckBox1, new QLabel(QStringLiteral("每消费"), rules), CurrencyEdit1,
                                new QLabel(QStringLiteral("元积一分"), rules)}));
    rulesLayout->addLayout(row({CheckBox2, Edit1, new QLabel(QStringLiteral("分"), rules)}));
    rulesLayout->addLayout(row({new QLabel(QStringLiteral("会员消费商品累计"), rules), CurrencyEdit2,
                                new QLabel(QStringLiteral("元开始积分"), rules)}));
    rulesLayout->addLayout(row({new QLabel(QStringLiteral("储值卡积分规则："), rules), ComboBox1, BitBtn14}));
    auto* reminders = new QGroupBox(QStringLiteral("提醒设置："), points);
    auto* remindersLayout = new QVBoxLayout(reminders);
    CheckBox3 = new QCheckBox(QStringLiteral("启用生日提前提醒"), reminders);
    CheckBox3->setObjectName("CheckBox3");
    Edit5 = edit(reminders, "Edit5", 40);
    CheckBox4 = new QCheckBox(QStringLiteral("会员卡余额不足提醒"), reminders);
    CheckBox4->setObjectName("CheckBox4");
    CurrencyEdit3 = amount(reminders, "CurrencyEdit3");
    CheckBox5 = new QCheckBox(QStringLiteral("系统运行时显示每日提醒窗口"), reminders);
    CheckBox5->setObjectName("CheckBox5");
    BitBtn15 = button(reminders, "BitBtn15", "保存");
    remindersLayout->addLayout(row({CheckBox3, new QLabel(QStringLiteral("生日提前"), reminders), Edit5,
                                    new QLabel(QStringLiteral("天提醒"), reminders)}));
    remindersLayout->addLayout(row({CheckBox4, new QLabel(QStringLiteral("余额小于"), reminders), CurrencyEdit3,
                                    new QLabel(QStringLiteral("元提醒"), reminders)}));
    remindersLayout->addLayout(row({CheckBox5, BitBtn15}));
    settings->addWidget(rules, 1);
    settings->addWidget(reminders, 1);
    pointsLayout->addLayout(settings);
    auto* special = new QGroupBox(QStringLiteral("特殊商品积分（特殊商品是按件数积分）"), points);
    auto* specialLayout = new QHBoxLayout(special);
    auto* allGoods = new QGroupBox(QStringLiteral("所有商品"), special);
    auto* allLayout = new QVBoxLayout(allGoods);
    Edit2 = edit(allGoods, "Edit2");
    BitBtn7 = button(allGoods, "BitBtn7", "增加");
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("商品编号或名称："), allGoods));
    search->addWidget(Edit2, 1);
    search->addWidget(BitBtn7);
    allLayout->addLayout(search);
    // This page and the gift page each list the goods through a dataset of their own, so a search
    // typed on one does not narrow the other.
    DBGrid3 = grid(allGoods, "DBGrid3", members::ADODS_sytssp());
    allLayout->addWidget(DBGrid3);
    auto* pointsGoods = new QGroupBox(QStringLiteral("特殊商品列表"), special);
    auto* pointsGoodsLayout = new QVBoxLayout(pointsGoods);
    BitBtn8 = button(pointsGoods, "BitBtn8", "修改");
    BitBtn9 = button(pointsGoods, "BitBtn9", "删除");
    pointsGoodsLayout->addLayout(row({BitBtn8, BitBtn9}));
    DBGrid4 = grid(pointsGoods, "DBGrid4", members::ADODS_jfsp());
    pointsGoodsLayout->addWidget(DBGrid4);
    specialLayout->addWidget(allGoods, 1);
    specialLayout->addWidget(pointsGoods, 1);
    pointsLayout->addWidget(special, 1);
    PageControl1->addTab(points, QStringLiteral("积分设置"));

    // ---- 赠品设置 ----
    auto* gifts = new QWidget;
    auto* giftsLayout = new QHBoxLayout(gifts);
    auto* giftGoods = new QGroupBox(QStringLiteral("所有商品"), gifts);
    auto* giftGoodsLayout = new QVBoxLayout(giftGoods);
    Edit3 = edit(giftGoods, "Edit3");
    BitBtn10 = button(giftGoods, "BitBtn10", "增加");
    auto* giftSearch = new QHBoxLayout;
    giftSearch->addWidget(new QLabel(QStringLiteral("商品编号或名称："), giftGoods));
    giftSearch->addWidget(Edit3, 1);
    giftSearch->addWidget(BitBtn10);
    giftGoodsLayout->addLayout(giftSearch);
    DBGrid5 = grid(giftGoods, "DBGrid5", members::ADODS_sydhsp());
    giftGoodsLayout->addWidget(DBGrid5);
    auto* giftList = new QGroupBox(QStringLiteral("赠品列表"), gifts);
    auto* giftListLayout = new QVBoxLayout(giftList);
    BitBtn11 = button(giftList, "BitBtn11", "修改");
    BitBtn12 = button(giftList, "BitBtn12", "删除");
    giftListLayout->addLayout(row({BitBtn11, BitBtn12}));
    DBGrid6 = grid(giftList, "DBGrid6", members::ADODS_dhsp());
    giftListLayout->addWidget(DBGrid6);
    giftsLayout->addWidget(giftGoods, 1);
    giftsLayout->addWidget(giftList, 1);
    PageControl1->addTab(gifts, QStringLiteral("赠品设置"));

    // ---- 赠品查询 ----
    auto* given = new QWidget;
    auto* givenLayout = new QVBoxLayout(given);
    DateEdit1 = new ui::DateEdit(given);
    DateEdit1->setObjectName("DateEdit1");
    DateEdit1->setFixedWidth(110);
    DateEdit2 = new ui::DateEdit(given);
    DateEdit2->setObjectName("DateEdit2");
    DateEdit2->setFixedWidth(110);
    Edit4 = edit(given, "Edit4", 140);
    BitBtn13 = button(given, "BitBtn13", "查询");
    givenLayout->addLayout(row({new QLabel(QStringLiteral("查询日期："), given), DateEdit1,
                                new QLabel(QStringLiteral("至"), given), DateEdit2,
                                new QLabel(QStringLiteral("商品编号或名称："), given), Edit4, BitBtn13}));
    DBGrid7 = grid(given, "DBGrid7", members::ADOQ_dhspjl());
    givenLayout->addWidget(DBGrid7, 1);
    PageControl1->addTab(given, QStringLiteral("赠品查询"));

    // The grids' widths need the room: narrow margins around the pages.
    for (QLayout* page : {static_cast<QLayout*>(cardsLayout), static_cast<QLayout*>(pointsLayout),
                          static_cast<QLayout*>(giftsLayout), static_cast<QLayout*>(givenLayout)})
        page->setContentsMargins(4, 4, 4, 4);
    // findChildren looks through the whole tree of children, nested boxes included. It has to run
    // after the addTab calls, because the pages are created without a parent and belong to this
    // form only once they are in the tab widget.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->layout()) g->layout()->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(712, 506);

    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
    // Edit5 gets the digit filter but no default on leaving it empty; BitBtn15Click puts in the 0
    // when saving.
    ui::DigitKeyFilter(Edit5);

    connect(BitBtn1, &QPushButton::clicked, this, &ThykszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThykszForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThykszForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ThykszForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ThykszForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &ThykszForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &ThykszForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &ThykszForm::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &ThykszForm::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &ThykszForm::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &ThykszForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &ThykszForm::BitBtn12Click);
    connect(BitBtn13, &QPushButton::clicked, this, &ThykszForm::BitBtn13Click);
    connect(BitBtn14, &QPushButton::clicked, this, &ThykszForm::BitBtn14Click);
    connect(BitBtn15, &QPushButton::clicked, this, &ThykszForm::BitBtn15Click);
    // textChanged also fires when code changes the text, so clearing these boxes in loadAll runs
    // the filters too.
    connect(Edit2, &QLineEdit::textChanged, this, &ThykszForm::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &ThykszForm::Edit3Change);
    // A double click does what the group's main button does.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn2Click);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn5Click);
    connect(DBGrid3, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn7Click);
    connect(DBGrid4, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn8Click);
    connect(DBGrid5, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn10Click);
    connect(DBGrid6, &ui::DBGrid::cellDoubleClicked, this, &ThykszForm::BitBtn11Click);
}

void ThykszForm::reopen(ui::DBGrid* g)
{
    // Closing and opening makes the query run again, which is how changes made by the editors come
    // into view. Any parameters must be set before this is called, as for DBGrid7.
    db::Dataset* ds = g->dataset();
    ds->close();
    ds->open();
    layOutGrid(g);
}

void ThykszForm::reopenOnAdded(ui::DBGrid* g)
{
    // Only of use on lists whose query puts the newest row last; the cursor then stands on what
    // was just added.
    reopen(g);
    g->dataset()->last();   // rows are listed in the order they were added
}

void ThykszForm::reopenKeepingRow(ui::DBGrid* g)
{
    // The row number must be taken before reopening, which loses the position. Row numbers count
    // from 0 here: with the cursor on row 4 and only 4 records left, the smaller of 4 and 3 puts
    // it on the new last row.
    const int row = g->dataset()->recNo();
    reopen(g);
    g->dataset()->moveTo(qMin(row, g->dataset()->recordCount() - 1));
}

void ThykszForm::layOutGrid(ui::DBGrid* g)
{
    // Columns with width 0 are hidden but still needed: the change and delete handlers read 编号
    // from the row, and goodsPointsAt falls back on 规格型号 and 颜色. Dropping them from a query
    // because they are not seen would break those.
    if (g == DBGrid1)
        layOut(g, {{"编号", 0}, {"会员卡编号", 143}, {"会员卡级别", 144}, {"产品折扣", 120}, {"积分区间（上）", 120},
                   {"积分区间（下）", 120}});
    else if (g == DBGrid2)
        layOut(g, {{"编号", 0}, {"会员卡编号", 210}, {"会员卡名称", 230}, {"优惠种类", 210}});
    else if (g == DBGrid3 || g == DBGrid5)
        layOut(g, {{"商品编号", 60}, {"商品名称", 80}, {"单位", 50}, {"规格型号", 60}, {"颜色", 50}});
    else if (g == DBGrid4)
        layOut(g, {{"编号", 0}, {"商品编号", 60}, {"商品名称", 80}, {"单位", 40}, {"规格型号", 60}, {"颜色", 0},
                   {"每件积分", 60}});
    else if (g == DBGrid6)
        layOut(g, {{"编号", 0}, {"商品编号", 60}, {"商品名称", 80}, {"单位", 40}, {"规格型号", 0}, {"颜色", 0},
                   {"所需积分", 60}, {"出货仓库", 60}});
    else if (g == DBGrid7)
        layOut(g, {{"编号", 0}, {"赠送日期", 80}, {"商品编号", 80}, {"商品名称", 128}, {"单位", 80}, {"赠送数量", 80},
                   {"会员卡号", 100}, {"会员姓名", 100}});
}

void ThykszForm::loadAll()
{
    const members::PointsSettings points = members::ReadPointsSettings();
    CheckBox1->setChecked(points.enabled);
    CheckBox2->setChecked(points.referralOn);
    Edit1->setText(QString::number(points.referralPoints));
    CurrencyEdit1->setValue(points.base);
    CurrencyEdit2->setValue(points.accumulated);
    // Only 0 and 1 have an entry in the box. A stored rule of, say, 2 becomes -1, which shows no
    // choice instead of a wrong one.
    ComboBox1->setCurrentIndex(points.rule == 0 || points.rule == 1 ? points.rule : -1);

    const app::ReminderSettings reminders = app::readReminderSettings();
    CheckBox3->setChecked(reminders.birthday);
    CheckBox4->setChecked(reminders.lowBalance);
    CheckBox5->setChecked(reminders.daily);
    Edit5->setText(QString::number(reminders.birthdayDays));
    CurrencyEdit3->setValue(Money::fromDouble(reminders.lowBalanceAmount));

    // If a box still held text, clearing it fires its change slot, and that removes the goods
    // filter before the lists are opened below.
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    const QDate today = QDate::currentDate();
    // The gift query starts with the current month so far: opened on the 15th, it covers the 1st
    // to the 15th.
    DateEdit1->setDate(dates::firstOfMonth(today));
    DateEdit2->setDate(today);

    // DBGrid7 is left out on purpose, since its query takes the two dates and may be opened only
    // after they are set.
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6}) reopen(g);
    db::Dataset* given = members::ADOQ_dhspjl();
    // Closed before the parameters change, so the query takes the new range when reopen opens it.
    given->close();
    given->setParam("time1", DateEdit1->date());
    given->setParam("time2", DateEdit2->date());
    reopen(DBGrid7);
}

void ThykszForm::formClose()
{
    // All seven datasets outlive this window, and the levels belong to vekoralDMForm. Taking the
    // filters off leaves none of this window's searches behind for the next use.
    for (db::Dataset* ds : {vekoralDMForm->ADODS_czkdj, members::ADODS_yhfs(), members::ADODS_jfsp(),
                            members::ADODS_dhsp(), members::ADODS_sytssp(), members::ADODS_sydhsp(),
                            members::ADOQ_dhspjl()}) {
        ds->setFiltered(false);
        ds->close();
    }
}

// ---- levels ----

void ThykszForm::BitBtn1Click()
{
    // The editor is one shared object, so loadNew clears what the last use left in it. The list is
    // read again only if the dialog was accepted; cancelling costs no query.
    czkdjForm->loadNew();
    if (czkdjForm->showModal() == QDialog::Accepted) ui::guarded([this] { reopenOnAdded(DBGrid1); });
}

void ThykszForm::BitBtn2Click()
{
    db::Dataset* levels = vekoralDMForm->ADODS_czkdj;
    if (!hasRows(levels)) return;
    // The default level is recognised by its name, not by its number, and is stopped before the
    // editor opens. BitBtn3Click guards it in the same way against deletion.
    if (levels->field("会员卡级别").asString() == members::DefaultLevel) {
        ui::showWarning(QStringLiteral("该级别是系统默认方式，不能修改！"));
        return;
    }
    czkdjForm->load(levelAt(levels));
    if (czkdjForm->showModal() == QDialog::Accepted) ui::guarded([this] { reopenKeepingRow(DBGrid1); });
}

void ThykszForm::BitBtn3Click()
{
    db::Dataset* levels = vekoralDMForm->ADODS_czkdj;
    if (!hasRows(levels)) return;
    if (levels->field("会员卡级别").asString() == members::DefaultLevel) {
        ui::showWarning(QStringLiteral("该级别是系统默认方式，不能删除！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("是否要删除该会员等级信息？"))) return;
    ui::guarded([&] {
        // The position is taken before the deletion. Deleting row 2 of three rows leaves two, so
        // the cursor goes to row 1; deleting row 0 leaves it at 0, on the row that moved up.
        const int row = levels->recNo();
        const QString refusal = members::DeleteLevel(levels->field("编号").asInteger());
        // An empty text means the level was deleted. After a refusal the list is still read again,
        // which shows its current state with the cursor on the same row.
        if (!refusal.isEmpty()) ui::showWarning(refusal);
        reopen(DBGrid1);
        levels->moveTo(qMin(row, levels->recordCount() - 1));
    });
}

// ---- schemes ----

void ThykszForm::BitBtn4Click()
{
    yhfsForm->loadNew();
    if (yhfsForm->showModal() == QDialog::Accepted) ui::guarded([this] { reopenOnAdded(DBGrid2); });
}

void ThykszForm::BitBtn5Click()
{
    db::Dataset* schemes = members::ADODS_yhfs();
    if (!hasRows(schemes)) return;
    if (schemes->field("会员卡名称").asString() == members::DefaultScheme) {
        ui::showWarning(QStringLiteral("该优惠方式是系统默认方式，不能修改！"));
        return;
    }
    std::optional<members::Scheme> scheme;
    // The editor is loaded from the stored scheme, found by its number, instead of from the list
    // row. If the read fails or the scheme is gone, nothing opens.
    if (!ui::guarded([&] { scheme = members::FindScheme(schemes->field("编号").asInteger()); }) || !scheme) return;
    yhfsForm->load(*scheme);
    if (yhfsForm->showModal() == QDialog::Accepted) ui::guarded([this] { reopenKeepingRow(DBGrid2); });
}

void ThykszForm::BitBtn6Click()
{
    db::Dataset* schemes = members::ADODS_yhfs();
    if (!hasRows(schemes)) return;
    if (schemes->field("会员卡名称").asString() == members::DefaultScheme) {
        ui::showWarning(QStringLiteral("该优惠方式是系统默认方式，不能删除！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("是否要删除该优惠方式信息？"))) return;
    // Same course as for levels: remember the row, delete or report the refusal, reopen, and put
    // the cursor back within the rows that remain.
    ui::guarded([&] {
        const int row = schemes->recNo();
        const QString refusal = members::DeleteScheme(schemes->field("编号").asInteger());
        if (!refusal.isEmpty()) ui::showWarning(refusal);
        reopen(DBGrid2);
        schemes->moveTo(qMin(row, schemes->recordCount() - 1));
    });
}

// ---- points goods and gift goods ----

void ThykszForm::addGoodsPoints(db::Dataset* goods, members::GoodsPointsForm* editor, ui::DBGrid* list)
{
    // Shared by points goods and gifts: goods is the list picked from, list the grid that receives
    // the new entry. The two are different datasets, so only the receiving one is read again.
    if (!hasRows(goods)) return;
    bool found = false;
    // The facts are read inside the guard, and found carries the result out of it. The editor
    // opens only if the read went through and the goods still exists; otherwise the click ends
    // here.
    if (!ui::guarded([&] {
            const auto facts = members::ReadGoodsFacts(goods->field("商品编号").asString());
            found = facts.has_value();
            if (found) editor->loadNew(*facts);
        })
        || !found)
        return;
    if (editor->showModal() == QDialog::Accepted) ui::guarded([&] { reopenOnAdded(list); });
}

void ThykszForm::changeGoodsPoints(members::GoodsPointsForm* editor, ui::DBGrid* list, const char* pointsColumn,
                                   const char* warehouseColumn)
{
    db::Dataset* stored = list->dataset();
    if (!hasRows(stored)) return;
    // Loading goes through the guard because goodsPointsAt queries the catalogue. The column names
    // tell it where this list keeps its points and its warehouse.
    if (!ui::guarded([&] { editor->load(goodsPointsAt(stored, pointsColumn, warehouseColumn)); })) return;
    if (editor->showModal() == QDialog::Accepted) ui::guarded([&] { reopenKeepingRow(list); });
}

void ThykszForm::BitBtn7Click()
{
    addGoodsPoints(members::ADODS_sytssp(), jfspszForm, DBGrid4);
}

void ThykszForm::BitBtn8Click()
{
    // Here the points are those earned for each piece sold; the gift list passes 所需积分 instead, the
    // points a gift costs.
    changeGoodsPoints(jfspszForm, DBGrid4, "每件积分", nullptr);
}

void ThykszForm::BitBtn9Click()
{
    db::Dataset* pointsGoods = members::ADODS_jfsp();
    if (!hasRows(pointsGoods)) return;
    if (!ui::confirm(QStringLiteral("是否要删除该特殊商品信息？"))) return;
    ui::guarded([&] {
        // The number comes from the hidden 编号 column of the current row, so the list must not be
        // reopened or moved between the question and this call.
        members::DeletePointsGoods(pointsGoods->field("编号").asInteger());
        reopen(DBGrid4);
    });
}

void ThykszForm::BitBtn10Click()
{
    addGoodsPoints(members::ADODS_sydhsp(), dhspszForm, DBGrid6);
}

void ThykszForm::BitBtn11Click()
{
    changeGoodsPoints(dhspszForm, DBGrid6, "所需积分", "出货仓库");
}

void ThykszForm::BitBtn12Click()
{
    db::Dataset* gifts = members::ADODS_dhsp();
    if (!hasRows(gifts)) return;
    if (!ui::confirm(QStringLiteral("是否要删除该兑换商品信息？"))) return;
    ui::guarded([&] {
        members::DeleteGiftGoods(gifts->field("编号").asInteger());
        reopen(DBGrid6);
    });
}

// ---- gifts given ----

void ThykszForm::BitBtn13Click()
{
    for (ui::DateEdit* d : {DateEdit1, DateEdit2}) {
        // The boxes are checked in order and the first bad one gets the message and the focus.
        // Nothing has been closed yet, so the previous result stays in view.
        if (!d->date().isValid()) {
            showRefusal(QStringLiteral("查询日期不是有效的日期！"), false, d);
            return;
        }
    }
    ui::guarded([this] {
        db::Dataset* given = members::ADOQ_dhspjl();
        // Parameters are set while the query is closed, and reopen then fetches the range. The
        // text filter works on those fetched rows, so it comes after, and the widths are applied
        // once more to the filtered list.
        given->close();
        given->setParam("time1", DateEdit1->date());
        given->setParam("time2", DateEdit2->date());
        reopen(DBGrid7);
        filterGoods(given, Edit4->text());
        layOutGrid(DBGrid7);
    });
}

// ---- settings ----

void ThykszForm::BitBtn14Click()
{
    ui::guarded([this] {
        // An emptied box counts as 0 and shows it, so the text handed on is not blank.
        if (Edit1->text().isEmpty()) Edit1->setText(QStringLiteral("0"));
        // The braces fill the settings by position, so the order matters. The referral points go
        // as typed text, not as a number, which leaves their checking to SavePointsSettings.
        const auto refusal = members::SavePointsSettings({CheckBox1->isChecked(), CurrencyEdit1->value(),
                                                          CheckBox2->isChecked(), Edit1->text(),
                                                          CurrencyEdit2->value(), ComboBox1->currentIndex()});
        if (refusal) {
            // Only two boxes can be pointed at: Base means the amount per point in CurrencyEdit1,
            // and any other value goes to Edit1. A new value of PointsBox needs its own case here.
            // The cast is there because the two edits are of different classes.
            showRefusal(refusal->message, refusal->warning,
                        refusal->box == members::PointsBox::Base ? static_cast<QWidget*>(CurrencyEdit1) : Edit1);
            // Leaves only the lambda, but nothing follows the guarded call, so the success message
            // is skipped.
            return;
        }
        ui::showWarning(QStringLiteral("积分设置保存成功！"));
    });
}

void ThykszForm::BitBtn15Click()
{
    ui::guarded([this] {
        // Same rule as for the points: an empty number of days is shown and saved as 0.
        if (Edit5->text().isEmpty()) Edit5->setText(QStringLiteral("0"));
        const auto refusal = members::SaveReminderSettings({CheckBox3->isChecked(), Edit5->text(),
                                                            CheckBox4->isChecked(), CurrencyEdit3->value(),
                                                            CheckBox5->isChecked()});
        if (refusal) {
            // Every refusal of the reminder settings points at the days box, whatever its message
            // says.
            showRefusal(refusal->message, refusal->warning, Edit5);
            return;
        }
        ui::showWarning(QStringLiteral("提醒设置保存成功！"));
    });
}

void ThykszForm::Edit2Change()
{
    // Runs at each keystroke and narrows the open list without a new query. The columns are laid
    // out again after each change of the filter.
    filterGoods(members::ADODS_sytssp(), Edit2->text());
    layOutGrid(DBGrid3);
}

void ThykszForm::Edit3Change()
{
    filterGoods(members::ADODS_sydhsp(), Edit3->text());
    layOutGrid(DBGrid5);
}

namespace members {

void OpenCardSettings(CardSettingsPage page)
{
    if (!app::CheckRight(QStringLiteral("会员卡设置"), QStringLiteral("对不起，您无权进行会员卡设置！"))) return;
    ThykszForm* f = hykszForm;
    // Everything is loaded before the window appears; if that fails, it is not shown at all,
    // rather than shown half filled.
    if (!ui::guarded([f] { f->loadAll(); })) return;
    // The values of CardSettingsPage serve as tab positions: 0 for cards, 1 for points, 2 for
    // gifts and 3 for gifts given. Moving a tab in the constructor means changing the enumeration
    // too.
    f->PageControl1->setCurrentIndex(int(page));
    f->showModal();
}

} // namespace members
