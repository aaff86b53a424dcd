/*
 * Runs the till window: a card number picks a member, whose facts, sales, gifts and remark are
 * shown and on whose behalf sales, returns, top-ups, parked bills and gifts are started. The card
 * number in Label11 is the shared state that the actions and lists work from; an empty label means
 * no member is chosen. Member actions first go through passedCheck, which re-reads the member and
 * refreshes the panel, then open their own window and write the resulting figures back to the
 * labels. The datasets are shared with the rest of the program, so prepare opens them before the
 * window is shown and formClose closes them.
 */
#include "retail/qtxsform.h"

#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "app/wolapreview.h"
#include "members/cardsettings.h"
#include "members/hykszform.h"
#include "members/hymmform.h"
#include "members/hyxfform.h"
#include "members/memberrecords.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"
#include "retail/datasets.h"
#include "retail/gifts.h"
#include "retail/hyqgform.h"
#include "retail/jzdreportform.h"
#include "retail/till.h"
#include "retail/tillreceipt.h"
#include "retail/xzdhspform.h"
#include "retail/zjxfform.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Null until a form is assigned; OpenTill dereferences it without a test, so the form has to exist
// by then.
TqtxsForm* qtxsForm = nullptr;

namespace {

// The key that opens a parameterised list with its columns and no rows.
const QString NoRows = QStringLiteral("XXXYYYZZZ");

// Adds one caption and value row to the member panel and returns the value label, which showMember
// later fills. The text can be selected with the mouse, so a card or phone number can be copied.
QLabel* fact(QGroupBox* box, QGridLayout* grid, int row, const char* caption, const char* name)
{
    auto* c = new QLabel(QString::fromUtf8(caption), box);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(c, row, 0);
    auto* l = new QLabel(box);
    l->setObjectName(QString::fromLatin1(name));
    // Works on a copy of the label's own palette, so the other colours stay as they were.
    QPalette blue = l->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(blue);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(l, row, 1);
    return l;
}

QPushButton* tool(QWidget* parent, const char* name, const char* caption)
{
    QPushButton* b = ui::makeButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
    b->setMinimumWidth(80);
    return b;
}

// Wraps a grid in a captioned box. The grid was created with another parent and moves into the box
// here, which owns it from then on.
QWidget* titled(QWidget* parent, const char* title, ui::DBGrid* grid)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(4, 4, 4, 4);
    grid->setParent(box);
    l->addWidget(grid);
    return box;
}

// Runs a parameterised list again for another key. The parameter is set while the dataset is
// closed, so the open that follows queries with the new value.
void reopen(db::Dataset* ds, const QString& param, const QString& value)
{
    ds->close();
    ds->setParam(param, value);
    ds->open();
}

} // namespace

// Builds the widgets, then the list followers, then the connections. vekoralDMForm and the retail
// datasets must exist already, because the grids and followers are bound to them here.
TqtxsForm::TqtxsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("qtxsForm");
    setWindowTitle(QStringLiteral("前台销售"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    SpeedButton1 = tool(this, "SpeedButton1", "商品进货");
    SpeedButton2 = tool(this, "SpeedButton2", "会员管理");
    SpeedButton3 = tool(this, "SpeedButton3", "会员设置");
    SpeedButton4 = tool(this, "SpeedButton4", "查看库存");
    SpeedButton5 = tool(this, "SpeedButton5", "重打单据");
    SpeedButton6 = tool(this, "SpeedButton6", "退出");
    auto* toolbar = new QHBoxLayout;
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) toolbar->addWidget(b);
    toolbar->addStretch();
    toolbar->addWidget(SpeedButton6);

    auto* member = new QGroupBox(QStringLiteral("会员信息"), this);
    member->setObjectName("GroupBox1");
    auto* memberLayout = new QVBoxLayout(member);
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("输入会员卡号："), member));
    Edit1 = new QLineEdit(member);
    Edit1->setObjectName("Edit1");
    Edit1->setToolTip(QStringLiteral("回车键确认会员卡号"));
    Edit1->setPlaceholderText(QStringLiteral("回车键确认会员卡号"));
    entry->addWidget(Edit1, 1);
    memberLayout->addLayout(entry);
    BitBtn1 = ui::makeButton(member, "BitBtn1", QStringLiteral("浏览会员"));
    BitBtn3 = ui::makeButton(member, "BitBtn3", QStringLiteral("清除信息"));
    BitBtn13 = ui::makeButton(member, "BitBtn13", QStringLiteral("散客消费"));
    BitBtn13->setShortcut(Qt::Key_F5);
    BitBtn13->setToolTip(QStringLiteral("F5"));
    auto* memberButtons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn13}) memberButtons->addWidget(b);
    memberLayout->addLayout(memberButtons);
    auto* facts = new QGridLayout;
    facts->setVerticalSpacing(6);
    Label11 = fact(member, facts, 0, "会员卡号：", "Label11");
    Label22 = fact(member, facts, 1, "会员姓名：", "Label22");
    Label23 = fact(member, facts, 2, "优惠方式：", "Label23");
    Label24 = fact(member, facts, 3, "会员等级：", "Label24");
    Label25 = fact(member, facts, 4, "会员状态：", "Label25");
    Label26 = fact(member, facts, 5, "会员积分：", "Label26");
    Label27 = fact(member, facts, 6, "累计消费：", "Label27");
    Label28 = fact(member, facts, 7, "卡内金额：", "Label28");
    Label29 = fact(member, facts, 8, "加入日期：", "Label29");
    Label30 = fact(member, facts, 9, "消费次数：", "Label30");
    Label31 = fact(member, facts, 10, "单位职业：", "Label31");
    Label32 = fact(member, facts, 11, "电子邮件：", "Label32");
    Label33 = fact(member, facts, 12, "联系电话：", "Label33");
    Label34 = fact(member, facts, 13, "联系地址：", "Label34");
    Label35 = fact(member, facts, 14, "其它信息：", "Label35");
    facts->setColumnStretch(1, 1);
    memberLayout->addLayout(facts);
    memberLayout->addStretch();
    member->setFixedWidth(270);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    auto* sales = new QWidget(PageControl1);
    auto* salesLayout = new QVBoxLayout(sales);
    BitBtn2 = ui::makeButton(sales, "BitBtn2", QStringLiteral("添加消费"));
    BitBtn4 = ui::makeButton(sales, "BitBtn4", QStringLiteral("会员退货"));
    BitBtn5 = ui::makeButton(sales, "BitBtn5", QStringLiteral("会员续费"));
    BitBtn7 = ui::makeButton(sales, "BitBtn7", QStringLiteral("会员取单"));
    // The keys of a busy front desk.
    const std::pair<QPushButton*, Qt::Key> keys[] = {
        {BitBtn2, Qt::Key_F2}, {BitBtn4, Qt::Key_F3}, {BitBtn5, Qt::Key_F4}, {BitBtn7, Qt::Key_F6}};
    // Shortcut and tooltip come from the same table entry, so the tooltip cannot name a different
    // key: BitBtn2 gets F2 for both.
    for (const auto& [button, key] : keys) {
        button->setShortcut(key);
        button->setToolTip(QKeySequence(key).toString());
    }
    auto* saleButtons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn2, BitBtn4, BitBtn5, BitBtn7}) saleButtons->addWidget(b);
    saleButtons->addStretch();
    salesLayout->addLayout(saleButtons);
    // Wide enough for a whole date and document number.
    DBGrid1 = ui::kit::grid(sales, "DBGrid1", retail::ADOQ_hyxflb(), {85, 100, 70, 160});
    DBGrid2 = ui::kit::grid(sales, "DBGrid2", retail::ADOQ_cgxsmx(), {0, 120, 50, 50, 50, 60});
    salesLayout->addWidget(titled(sales, "会员消费列表", DBGrid1), 1);
    salesLayout->addWidget(titled(sales, "会员消费商品详细列表", DBGrid2), 1);
    // Added first, so it is page 0, the one prepare returns to.
    PageControl1->addTab(sales, QStringLiteral("会员消费"));

    auto* gifts = new QWidget(PageControl1);
    auto* giftsLayout = new QVBoxLayout(gifts);
    BitBtn6 = ui::makeButton(gifts, "BitBtn6", QStringLiteral("添加"));
    BitBtn8 = ui::makeButton(gifts, "BitBtn8", QStringLiteral("删除"));
    BitBtn9 = ui::makeButton(gifts, "BitBtn9", QStringLiteral("赠品设置"));
    auto* giftButtons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn6, BitBtn8, BitBtn9}) giftButtons->addWidget(b);
    giftButtons->addStretch();
    giftsLayout->addLayout(giftButtons);
    DBGrid3 = ui::kit::grid(gifts, "DBGrid3", retail::ADOQ_jfhsp(), {0, 80, 130, 60, 60, 80, 80, 60, 80, 80});
    giftsLayout->addWidget(DBGrid3, 1);
    PageControl1->addTab(gifts, QStringLiteral("积分换商品"));

    auto* remark = new QWidget(PageControl1);
    auto* remarkLayout = new QVBoxLayout(remark);
    Memo1 = new QPlainTextEdit(remark);
    Memo1->setObjectName("Memo1");
    remarkLayout->addWidget(Memo1, 1);
    BitBtn10 = ui::makeButton(remark, "BitBtn10", QStringLiteral("保存"));
    remarkLayout->addLayout(ui::buttonRow({BitBtn10}));
    PageControl1->addTab(remark, QStringLiteral("会员备注"));

    auto* body = new QHBoxLayout;
    body->addWidget(member);
    body->addWidget(PageControl1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body, 1);

    // The member search, over the pages while it is wanted.
    Panel11 = new QFrame(this);
    Panel11->setObjectName("Panel11");
    Panel11->setFrameShape(QFrame::StyledPanel);
    Panel11->setFrameShadow(QFrame::Raised);
    Panel11->setAutoFillBackground(true);
    auto* search = new QVBoxLayout(Panel11);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("查找会员："), Panel11));
    Edit2 = new QLineEdit(Panel11);
    Edit2->setObjectName("Edit2");
    Edit2->setPlaceholderText(QStringLiteral("会员卡号或姓名"));
    find->addWidget(Edit2, 1);
    search->addLayout(find);
    DBGrid4 = ui::kit::grid(Panel11, "DBGrid4", retail::ADODS_qthy(), {80, 80, 90, 136});
    search->addWidget(DBGrid4, 1);
    BitBtn11 = ui::makeButton(Panel11, "BitBtn11", QStringLiteral("确定"));
    BitBtn12 = ui::makeButton(Panel11, "BitBtn12", QStringLiteral("取消"));
    search->addLayout(ui::buttonRow({BitBtn11, BitBtn12}));
    // The search frame belongs to no layout; BitBtn1Click places it over the pages when it is
    // called for.
    Panel11->hide();

    // With a fixed size the pages do not move under the search frame, so the geometry copied when
    // it opens stays right while it is shown.
    setFixedSize(900, 600);

    // Lists follow what other windows write: a sale checked out, a gift, a member changed in the hub.
    mSales = new ui::ListReopener(retail::ADOQ_hyxflb(), {QStringLiteral("单据汇总")}, this, QStringLiteral("单据号"));
    mSaleLines = new ui::ListReopener(retail::ADOQ_cgxsmx(), {QStringLiteral("单据明细")}, this,
                                      QStringLiteral("商品编号"));
    mGifts = new ui::ListReopener(retail::ADOQ_jfhsp(), {QStringLiteral("兑换商品记录")}, this);
    mMembers = new ui::ListReopener(retail::ADODS_qthy(), {QStringLiteral("会员信息")}, this, QStringLiteral("会员卡号"));
    for (ui::ListReopener* r : {mSales, mSaleLines, mGifts, mMembers})
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, r, &ui::ListReopener::tablesChanged);
    // After the sales list is reopened its current row may be another document, so the line list
    // is brought into step with it.
    connect(mSales, &ui::ListReopener::reopened, this, [this] { showLinesOf(retail::ADOQ_hyxflb()->recNo()); });
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, [this](const db::Tables& tables) {
        if (!tables.contains(QStringLiteral("会员信息")) || card().isEmpty()) return;
        // After the writer is done: the panel shows the member as the row now stands.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The call is queued, so the panel may have been cleared or the window closed
                // between the change and this moment; both are tested again here.
                if (card().isEmpty() || !isVisible()) return;
                ui::guarded([this] {
                    // Only the facts are refreshed. Memo1 is left alone, so a remark being typed
                    // survives a change to the member's row. If the member is no longer found, the
                    // old facts stay.
                    if (const auto m = members::ReadMember(card())) showMember(&*m);
                });
            },
            Qt::QueuedConnection);
    });

    // These four widgets hand their keys to eventFilter first, which gives Enter, Delete and Down
    // their meaning at the till.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    DBGrid4->installEventFilter(this);
    DBGrid3->installEventFilter(this);
    connect(Edit2, &QLineEdit::textChanged, this, &TqtxsForm::Edit2Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TqtxsForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TqtxsForm::BitBtn3Click);
    connect(BitBtn13, &QPushButton::clicked, this, &TqtxsForm::BitBtn13Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TqtxsForm::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TqtxsForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TqtxsForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TqtxsForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TqtxsForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TqtxsForm::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TqtxsForm::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TqtxsForm::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TqtxsForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TqtxsForm::BitBtn12Click);
    // A double click in the search list takes the member just as 确定 does.
    connect(DBGrid4, &ui::DBGrid::cellDoubleClicked, this, &TqtxsForm::BitBtn11Click);
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, [this](int row) { showLinesOf(row); });
    // A click that also moves the current row can reach showLinesOf twice; the second call finds
    // the document already open and returns without a query.
    connect(retail::ADOQ_hyxflb(), &db::Dataset::currentChanged, this, [this](int row) { showLinesOf(row); });
    connect(SpeedButton1, &QPushButton::clicked, this, &TqtxsForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TqtxsForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TqtxsForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TqtxsForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TqtxsForm::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TqtxsForm::SpeedButton6Click);
}

// The label itself is the record of the chosen member; no separate field is kept. Code that sets
// Label11 therefore changes whom the next sale, gift or remark belongs to.
QString TqtxsForm::card() const
{
    return Label11->text();
}

// Fills the fact labels from the member, or blanks them all when given null. The card number and
// the remark are not touched, so the caller sets those. An invalid joining date and the "not
// given" job are shown as empty text.
void TqtxsForm::showMember(const members::Member* m)
{
    auto set = [](QLabel* l, const QString& text) { l->setText(text); };
    set(Label22, m ? m->name : QString());
    set(Label23, m ? m->scheme : QString());
    set(Label24, m ? m->level : QString());
    set(Label25, m ? m->state : QString());
    set(Label26, m ? QString::number(m->points) + QStringLiteral("分") : QString());
    set(Label27, m ? m->spent.yuanText() : QString());
    set(Label28, m ? m->balance.yuanText() : QString());
    set(Label29, m && m->joined.isValid() ? m->joined.toString("yyyy-MM-dd") : QString());
    set(Label30, m ? QString::number(m->visits) + QStringLiteral("次") : QString());
    set(Label31, m && m->job != members::JobNotGiven ? m->job : QString());
    set(Label32, m ? m->email : QString());
    set(Label33, m ? m->phone : QString());
    set(Label34, m ? m->address : QString());
    set(Label35, m ? m->other : QString());
}

// Leaves no member chosen: once Label11 is empty, card() is empty too, and a queued refresh or a
// remark save stops there. The lists are not changed; callers reopen them with openLists.
void TqtxsForm::clearPanel()
{
    Label11->clear();
    showMember(nullptr);
    Memo1->clear();
}

// Opens the three lists for one card. The sales come first, because the line list depends on the
// row that is current in them. Called with NoRows, it leaves the lists open but empty, so the
// grids keep their columns.
void TqtxsForm::openLists(const QString& card)
{
    reopen(retail::ADOQ_hyxflb(), "hybh", card);
    showLinesOf(retail::ADOQ_hyxflb()->recNo());
    reopen(retail::ADOQ_jfhsp(), "hykh", card);
}

// Shows the lines of the sale in the given row. A closed sales list or a row outside it falls back
// to NoRows: with 3 sales, rows 0 to 2 give a document number, while -1 and 3 give an empty line
// list.
void TqtxsForm::showLinesOf(int row)
{
    db::Dataset* sales = retail::ADOQ_hyxflb();
    const QString document =
        sales->isOpen() && row >= 0 && row < sales->recordCount() ? sales->value(row, "单据号").toString() : NoRows;
    db::Dataset* lines = retail::ADOQ_cgxsmx();
    // The open list already holds this document, so the query is spared. This also means a call
    // for the same document does not refresh its lines; mSaleLines is there for changes in 单据明细.
    if (lines->isOpen() && lines->params().value("djh").toString() == document) return;
    ui::guarded([&] { reopen(lines, "djh", document); });
}

// Makes the card the current member: panel, remark and lists. The old member's facts are cleared
// first, so none of them can remain beside the new number if the read fails or finds nobody.
void TqtxsForm::LoadTillMember(const QString& cardNo)
{
    clearPanel();
    Label11->setText(cardNo);
    ui::guarded([&] {
        if (const std::optional<members::Member> m = members::ReadMember(cardNo)) {
            showMember(&*m);
            Memo1->setPlainText(m->tillRemark);
        }
        openLists(cardNo);
    });
    // Emptied even after a failed read, ready for the next card number.
    Edit1->clear();
}

// Brings the window to its starting state, since the same form object is used for every opening:
// no member, empty lists, search hidden, first page in front.
void TqtxsForm::prepare()
{
    Edit1->clear();
    Edit2->clear();
    clearPanel();
    ui::guarded([this] {
        openLists(NoRows);
        db::Dataset* members = retail::ADODS_qthy();
        // The filter left from an earlier search is dropped, and closing before opening makes the
        // member list query again.
        members->setFiltered(false);
        members->close();
        members->open();
    });
    Panel11->hide();
    PageControl1->setCurrentIndex(0);
    enableShortcuts();
}

// The codes here must match those run by the SpeedButton click handlers: N10 purchase, N38
// members, N41 settings, N14 stock. It runs on each prepare, so the buttons follow the openers
// known at that time.
void TqtxsForm::enableShortcuts()
{
    // A window not yet part of the program keeps its button disabled.
    SpeedButton1->setEnabled(app::hasOpener("N10"));
    SpeedButton2->setEnabled(app::hasOpener("N38"));
    SpeedButton3->setEnabled(app::hasOpener("N41"));
    SpeedButton4->setEnabled(app::hasOpener("N14"));
}

// Gives the watched widgets their till keys. Returning true consumes the key, so the widget and
// the window do not act on it as well; whatever is not handled goes on to the base class.
bool TqtxsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (ui::isEnterKey(event)) {
        if (watched == Edit1) {
            Edit1KeyPress();
            return true;
        }
        // The search goes on in the list with the keyboard: Enter there takes the member.
        if (watched == Edit2) {
            DBGrid4->setFocus();
            return true;
        }
        if (watched == DBGrid4) {
            BitBtn11Click();
            return true;
        }
    }
    // Delete in the gift list acts as 删除, including its question before anything is removed.
    if (watched == DBGrid3 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        BitBtn8Click();
        return true;
    }
    // Down moves from the search text into the list, so a member can be found and taken without
    // the mouse.
    if (watched == Edit2 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        DBGrid4->setFocus();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TqtxsForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is the search's 取消; the till itself closes by 退出.
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        // With the search hidden Esc is still accepted and does nothing, so the base class does
        // not get to treat it as a wish to close. Esc with a modifier does go to the base class.
        if (Panel11->isVisible()) BitBtn12Click();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

// Takes the typed card. The member is looked up before anything on the panel changes, so an
// unknown number warns and leaves the current member as it was. Blank input is ignored.
void TqtxsForm::Edit1KeyPress()
{
    const QString cardNo = Edit1->text().trimmed();
    if (cardNo.isEmpty()) return;
    std::optional<members::Member> m;
    // A failed read is not an unknown card: the typed number stays for another try and no "does
    // not exist" warning appears.
    if (!ui::guarded([&] { m = members::ReadMember(cardNo); })) return;
    if (!m) {
        ui::showWarning(QStringLiteral("会员卡号不存在！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    LoadTillMember(cardNo);
}

// A walk-in sale uses an ordinary member row under a fixed card number, so it takes the same path
// as a typed card.
void TqtxsForm::BitBtn13Click()
{
    Edit1->setText(members::WalkInCard);
    Edit1KeyPress();
}

// Opens the member search, or closes it when it is already open, so the button works as a toggle.
void TqtxsForm::BitBtn1Click()
{
    if (Panel11->isVisible()) {
        BitBtn12Click();
        return;
    }
    // Clearing the text runs Edit2Change only if there was text to clear, so the filter is also
    // switched off explicitly below.
    Edit2->clear();
    ui::guarded([] {
        db::Dataset* list = retail::ADODS_qthy();
        list->setFiltered(false);
        if (!list->isOpen()) list->open();
    });
    // Both widgets are children of the form and share its coordinates, so the geometry can be
    // copied as it is. Raising the frame puts it in front of the pages.
    Panel11->setGeometry(PageControl1->geometry());
    Panel11->raise();
    Panel11->show();
    Edit2->setFocus();
}

// Narrows the member list while the user types, searching card number and name for the trimmed
// text.
void TqtxsForm::Edit2Change()
{
    db::Dataset* list = retail::ADODS_qthy();
    if (!list->isOpen()) return;
    ui::guarded([&] {
        // The old filter goes off before the new one is set. With empty or blank text the method
        // ends here, which leaves the full list showing.
        list->setFiltered(false);
        const QString typed = Edit2->text().trimmed();
        if (typed.isEmpty()) return;
        list->setFilter(db::Filter::search({QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, typed));
        list->setFiltered(true);
    });
}

// Takes the current row of the search list as the till's member. With no match in the list nothing
// happens and the search stays open.
void TqtxsForm::BitBtn11Click()
{
    db::Dataset* list = retail::ADODS_qthy();
    if (!list->isOpen() || list->isEmpty()) return;
    const QString cardNo = list->field("会员卡号").asString();
    LoadTillMember(cardNo);
    Panel11->hide();
    Edit1->setFocus();
}

void TqtxsForm::BitBtn12Click()
{
    Panel11->hide();
    Edit1->setFocus();
}

// Drops the member but keeps the window ready: the lists reopen on NoRows, and the focus returns
// to the card entry.
void TqtxsForm::BitBtn3Click()
{
    Edit1->clear();
    clearPanel();
    ui::guarded([this] { openLists(NoRows); });
    Edit1->setFocus();
}

// The gate before every member action. It returns the member as just read, or nothing when the
// check failed, refused or found no member; the callers stop on nothing. A refusal is shown here,
// so they need no message of their own.
std::optional<members::Member> TqtxsForm::passedCheck(retail::TillAction action)
{
    retail::TillCheck check;
    if (!ui::guarded([&] { check = retail::CheckTillAction(action, card()); })) return std::nullopt;
    // The panel shows the member as the check found it, a refused one too.
    if (check.member) showMember(&*check.member);
    // A non-empty refusal stops the action even if the member was found.
    if (!check.refusal.isEmpty()) {
        ui::showWarning(check.refusal);
        return std::nullopt;
    }
    return check.member;
}

// Sale and return share this path and differ in the check, the kind of window and the balance
// handed over. The order matters: check, password, window, then the panel, each step ending the
// action if it does not succeed.
void TqtxsForm::startSale(bool sale)
{
    const std::optional<members::Member> checked = passedCheck(sale ? retail::TillAction::Sale : retail::TillAction::Return);
    if (!checked) return;
    const members::Member& m = *checked;
    // A member without a password is not asked for one.
    if (!m.password.isEmpty() && !members::AskMemberPassword(m.card, Label22->text(), members::PasswordMode::Verify))
        return;
    // The texts come from the labels passedCheck has just refreshed, so they carry their units,
    // such as "120分" for 120 points. The last field is the balance as money; a return passes zero
    // there.
    const retail::SaleMember member{m.card,          Label22->text(), Label23->text(), Label24->text(),
                                    Label26->text(), Label27->text(), Label28->text(), sale ? m.balance : Money()};
    // Stays empty when OpenSale raises or gives no sale back, and then panel and lists are left as
    // they are.
    std::optional<retail::CheckedOutSale> done;
    ui::guarded([&] { done = retail::OpenSale(sale ? retail::SaleKind::Sale : retail::SaleKind::Return, member); });
    if (done) showCheckedOut(*done);
}

// Brings the till up to date after a check-out, for sales, returns and parked bills alike. The
// figures come from the posting result, so the member is not read again here.
void TqtxsForm::showCheckedOut(const retail::CheckedOutSale& done)
{
    const members::CardFigures& f = done.posted.card;
    // Without a card row in the posting there are no new figures, but the lists and the receipt
    // below are still dealt with.
    if (f.found) {
        // The walk-in card keeps its balance, points and level.
        if (card() != members::WalkInCard) {
            Label24->setText(f.level);
            Label26->setText(QString::number(f.points) + QStringLiteral("分"));
            Label28->setText(f.balance.yuanText());
        }
        Label27->setText(f.spend.yuanText());
        Label30->setText(QString::number(f.visits) + QStringLiteral("次"));
    }
    // The new document first, with its lines.
    ui::guarded([this] { openLists(card()); });
    // A receipt without pages means there is nothing to preview.
    if (!done.receipt.pages.empty()) app::ShowReportPreview(done.receipt);
}

void TqtxsForm::BitBtn2Click()
{
    startSale(true);
}

void TqtxsForm::BitBtn4Click()
{
    startSale(false);
}

void TqtxsForm::BitBtn5Click()
{
    const std::optional<members::Member> checked = passedCheck(retail::TillAction::TopUp);
    if (!checked) return;
    const members::Member& m = *checked;
    // The top-up window reports the new points and balance through this callback, which changes
    // just these two labels. The callback holds the form's pointer, so the form must still exist
    // when it is called.
    members::OpenMemberTopUp({m.card, m.name, m.state, m.scheme, m.level, m.balance}, [this](qint64 points, Money balance) {
        Label26->setText(QString::number(points) + QStringLiteral("分"));
        Label28->setText(balance.yuanText());
    });
}

// Takes back a parked bill. It follows the same steps as startSale, with its own check, and hands
// over the member's real balance because the bill is then checked out as a sale.
void TqtxsForm::BitBtn7Click()
{
    const std::optional<members::Member> checked = passedCheck(retail::TillAction::PendingBill);
    if (!checked) return;
    const members::Member& m = *checked;
    if (!m.password.isEmpty() && !members::AskMemberPassword(m.card, Label22->text(), members::PasswordMode::Verify))
        return;
    const retail::SaleMember member{m.card,          Label22->text(), Label23->text(), Label24->text(),
                                    Label26->text(), Label27->text(), Label28->text(), m.balance};
    std::optional<retail::CheckedOutSale> done;
    ui::guarded([&] { done = retail::OpenPendingBills(member); });
    if (done) showCheckedOut(*done);
}

// Unlike a sale, choosing gifts asks for no password here. The picker receives the points the
// check has just read.
void TqtxsForm::BitBtn6Click()
{
    const std::optional<members::Member> checked = passedCheck(retail::TillAction::Gifts);
    if (!checked) return;
    // The points as the member's row holds them now.
    std::optional<qint64> points;
    ui::guarded([&] { points = retail::OpenGiftPicker(checked->card, checked->name, checked->points); });
    // No value means no new count was returned, so the label keeps its old points.
    if (points) Label26->setText(QString::number(*points) + QStringLiteral("分"));
}

// Removes the current gift record after a question. TakeGiftBack returns the member's points
// afterwards, and the label follows when there is a value.
void TqtxsForm::BitBtn8Click()
{
    db::Dataset* gifts = retail::ADOQ_jfhsp();
    if (!gifts->isOpen() || gifts->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该兑换商品信息？"))) return;
    // The record is identified by its own 编号, not by its row, which can change when the list is
    // reopened.
    const qint64 record = gifts->field("编号").asInteger();
    std::optional<qint64> points;
    ui::guarded([&] { points = retail::TakeGiftBack(record); });
    if (points) Label26->setText(QString::number(*points) + QStringLiteral("分"));
}

// Reprints the receipt of the current row in the sales list; with no sales listed it does nothing.
void TqtxsForm::SpeedButton5Click()
{
    db::Dataset* sales = retail::ADOQ_hyxflb();
    if (!sales->isOpen() || sales->isEmpty()) return;
    const QString number = sales->field("单据号").asString();
    // The guest, the balance and the cashier as they are now.
    retail::ReprintTillReceipt(number, retail::ReceiptGuest(card(), Label22->text()), Label28->text());
}

void TqtxsForm::BitBtn9Click()
{
    members::OpenCardSettings(members::CardSettingsPage::Gifts);
}

// Saves the remark under the card on the panel. An empty remark is saved too, which is how an old
// one is cleared.
void TqtxsForm::BitBtn10Click()
{
    if (card().isEmpty()) {
        ui::showWarning(QStringLiteral("请先选择会员，再进行备注保存！"));
        return;
    }
    // The success message depends on guarded returning true, so it does not appear after a failed
    // save.
    if (ui::guarded([this] { retail::SaveTillRemark(card(), Memo1->toPlainText()); }))
        ui::showWarning(QStringLiteral("备注信息保存成功！"));
}

void TqtxsForm::SpeedButton1Click()
{
    app::runCommand("N10");
}

void TqtxsForm::SpeedButton2Click()
{
    app::runCommand("N38");
}

void TqtxsForm::SpeedButton3Click()
{
    app::runCommand("N41");
}

void TqtxsForm::SpeedButton4Click()
{
    app::runCommand("N14");
}

void TqtxsForm::SpeedButton6Click()
{
    close();
}

// Closes the datasets the till opened. prepare opens them again, so they hold no rows from this
// session at the next opening.
void TqtxsForm::formClose()
{
    Panel11->hide();
    db::Dataset* members = retail::ADODS_qthy();
    // The search filter is removed as well, because the dataset outlives the window.
    members->setFiltered(false);
    members->close();
    retail::ADOQ_jfhsp()->close();
    retail::ADOQ_hyxflb()->close();
    // Closed after the sales list: if closing that one reports a changed row, showLinesOf opens
    // the lines again on NoRows, and this close still comes last.
    retail::ADOQ_cgxsmx()->close();
}

namespace retail {

// The state is reset before the window appears, so the previous member is never seen on opening.
void OpenTill()
{
    qtxsForm->prepare();
    qtxsForm->showModal();
}

} // namespace retail
