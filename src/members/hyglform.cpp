/*
 * Runs the member window with its four pages: member list, purchases, top-ups and referral tree.
 * The constructor makes the widgets and ties the grids to datasets that members hands out; prepare
 * then resets boxes, lists and tree for an opening, so little carries over from the last use.
 * Double clicks and Enter end in the same slots as the buttons, and those slots pass the work to
 * functions in members, mostly inside ui::guarded. A tree node finds its member again through the
 * card number at the front of its text, so that text is data as well as a caption.
 */
#include "members/hyglform.h"

#include "app/checkright.h"
#include "app/rights.h"
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/hycztjreportform.h"
#include "members/hyhkform.h"
#include "members/hykxxform.h"
#include "members/hykzzform.h"
#include "members/hymmform.h"
#include "members/hyqktjreportform.h"
#include "members/hyxfform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxform.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "members/numbers.h"
#include "members/referrals.h"
#include "platform/dates.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// Starts null and is assigned elsewhere. OpenMemberHub uses it without a check, so the form has to
// be created before that command can run.
ThyglForm* hyglForm = nullptr;

using namespace ui::kit;

namespace {

// A role of its own keeps the record apart from the text and the icon, which the view stores under
// Qt's standard roles.
constexpr int NodeDataRole = Qt::UserRole + 1;
// Must stay without a ":". Both nodeCard and TreeView1MouseDown know the root by the missing
// colon; with one in it, the root would be taken for a member and looked up by card.
const QString RootNodeName = QStringLiteral("所有会员");

// The widths go by position, not by column name, so a column added to or moved in the purchase
// query needs the same change here. The two lists below follow the same rule for their own
// queries.
const QList<int> PurchaseWidths = {80, 80, 80, 80, 110, 65, 65, 65, 65, 65, 70};
const QList<int> TopUpWidths = {100, 100, 100, 128, 100, 100, 100, 100};
// [介绍人] is read for the filter only.
const QList<int> BelowWidths = {70, 70, 70, 70, 70, 70, 70, 110, 90, 90, 90, 0};

const QStringList MemberSearchColumns = {QStringLiteral("会员卡号"), QStringLiteral("会员姓名"),
                                         QStringLiteral("会员卡级别"), QStringLiteral("联系电话"),
                                         QStringLiteral("联系地址"), QStringLiteral("其它信息")};

// The one picture of every node: a small figure of a person.
QIcon memberPicture()
{
    // Drawn on the first call and shared by every node after that. It cannot be a plain global,
    // because a QPixmap needs the running GUI application. Head and body are both centred on x = 8
    // of the 16 pixels: the head spans 5 to 11, the body 2.5 to 13.5.
    static const QIcon icon = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(230, 120, 40));
        g.drawEllipse(QRectF(5, 1, 6, 6));
        g.drawRoundedRect(QRectF(2.5, 8, 11, 7), 3, 3);
        return QIcon(p);
    }();
    return icon;
}

QTreeWidgetItem* makeNode(const QString& text, const members::TDjNodeData& data)
{
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setIcon(0, memberPicture());
    // The variant holds a copy of the record, so it lives and dies with the node and nothing has
    // to free it separately.
    node->setData(0, NodeDataRole, QVariant::fromValue(data));
    return node;
}

// The text before the first ":" of a node; the root has none.
QString nodeCard(const QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    // The first colon ends the card, so "1001:Li:A" gives "1001" and a colon in the name does no
    // harm. The scheme relies on card numbers that hold no colon themselves.
    const qsizetype colon = text.indexOf(':');
    return colon < 0 ? QString() : text.left(colon);
}


} // namespace

ThyglForm::ThyglForm(QWidget* parent)
    : ui::HubForm(parent)
{
    setObjectName("hyglForm");
    setWindowTitle(QStringLiteral("会员管理"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // ---- 会员基本信息 ----
    TabSheet1 = new QWidget;
    auto* page1 = new QVBoxLayout(TabSheet1);
    SpeedButton1 = button(TabSheet1, "SpeedButton1", "增加会员");
    SpeedButton2 = button(TabSheet1, "SpeedButton2", "修改信息");
    SpeedButton3 = button(TabSheet1, "SpeedButton3", "会员续费");
    SpeedButton4 = button(TabSheet1, "SpeedButton4", "其它操作");
    SpeedButton5 = button(TabSheet1, "SpeedButton5", "打印");
    SpeedButton8 = button(TabSheet1, "SpeedButton8", "删除会员");
    SpeedButton7 = button(TabSheet1, "SpeedButton7", "会员设置");
    SpeedButton9 = button(TabSheet1, "SpeedButton9", "退出");
    page1->addLayout(row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton8,
                          SpeedButton7, SpeedButton9}));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The object name is plain Latin text while the caption is Chinese in a narrow literal, hence
    // fromLatin1 for one and fromUtf8 for the other.
    auto item = [this](const char* name, const char* caption) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N15 = item("N15", "会员卡挂失");
    N16 = item("N16", "取消挂失");
    N17 = item("N17", "会员换卡");
    N18 = item("N18", "会员卡转帐");
    N19 = item("N19", "查看会员卡信息");
    Edit1 = edit(TabSheet1, "Edit1", 260);
    BitBtn2 = button(TabSheet1, "BitBtn2", "查询");
    page1->addLayout(row({new QLabel(QStringLiteral("请输入会员相关信息进行查询："), TabSheet1), Edit1, BitBtn2}));
    // The lists follow the members' committed changes, filters kept; the
    // tree is built at each opening.
    DBGrid1 = addPanel(TabSheet1, "DBGrid1", members::ADODS_hyxx(), {QStringLiteral("会员信息")},
                       QStringLiteral("会员卡号"));
    page1->addWidget(DBGrid1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("会员基本信息"));

    // ---- 会员消费情况 ----
    TabSheet2 = new QWidget;
    auto* page2 = new QVBoxLayout(TabSheet2);
    Edit2 = edit(TabSheet2, "Edit2", 120);
    DateEdit1 = dateBox(TabSheet2, "DateEdit1");
    DateEdit2 = dateBox(TabSheet2, "DateEdit2");
    BitBtn1 = button(TabSheet2, "BitBtn1", "查询");
    SpeedButton6 = button(TabSheet2, "SpeedButton6", "打印");
    SpeedButton10 = button(TabSheet2, "SpeedButton10", "退出");
    page2->addLayout(row({new QLabel(QStringLiteral("会员卡号或姓名："), TabSheet2), Edit2,
                          new QLabel(QStringLiteral("查询日期："), TabSheet2), DateEdit1,
                          new QLabel(QStringLiteral("至"), TabSheet2), DateEdit2, BitBtn1, SpeedButton6,
                          SpeedButton10}));
    DBGrid2 = addPanel(TabSheet2, "DBGrid2", members::ADOQ_hyxf());
    page2->addWidget(DBGrid2, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("会员消费情况"));

    // ---- 会员充值情况 ----
    TabSheet3 = new QWidget;
    auto* page3 = new QVBoxLayout(TabSheet3);
    Edit3 = edit(TabSheet3, "Edit3", 120);
    DateEdit3 = dateBox(TabSheet3, "DateEdit3");
    DateEdit4 = dateBox(TabSheet3, "DateEdit4");
    BitBtn3 = button(TabSheet3, "BitBtn3", "查询");
    SpeedButton11 = button(TabSheet3, "SpeedButton11", "打印");
    SpeedButton12 = button(TabSheet3, "SpeedButton12", "退出");
    page3->addLayout(row({new QLabel(QStringLiteral("会员卡号或姓名："), TabSheet3), Edit3,
                          new QLabel(QStringLiteral("查询日期："), TabSheet3), DateEdit3,
                          new QLabel(QStringLiteral("至"), TabSheet3), DateEdit4, BitBtn3, SpeedButton11,
                          SpeedButton12}));
    DBGrid3 = addPanel(TabSheet3, "DBGrid3", members::ADOQ_hycz());
    page3->addWidget(DBGrid3, 1);
    PageControl1->addTab(TabSheet3, QStringLiteral("会员充值情况"));

    // ---- 会员多级显示 ----
    TabSheet4 = new QWidget;
    auto* page4 = new QHBoxLayout(TabSheet4);
    auto* treeGroup = new QGroupBox(QStringLiteral("会员分级列表"), TabSheet4);
    auto* treeLayout = new QVBoxLayout(treeGroup);
    Edit4 = edit(treeGroup, "Edit4");
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(QStringLiteral("会员卡号："), treeGroup));
    findRow->addWidget(Edit4, 1);
    treeLayout->addLayout(findRow);
    TreeView1 = new QTreeWidget(treeGroup);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setIndentation(20);
    TreeView1->setUniformRowHeights(true);
    treeLayout->addWidget(TreeView1, 1);
    treeGroup->setFixedWidth(240);
    page4->addWidget(treeGroup);

    auto* right = new QVBoxLayout;
    auto* panel = new QGroupBox(QStringLiteral("当前会员信息"), TabSheet4);
    auto* panelGrid = new QGridLayout(panel);
    const char* captions[] = {"会员卡号：", "会员姓名：", "加入日期：", "会员级别：", "优惠方式：",
                              "会员积分：", "累计消费：", "卡内余额：", "会员状态："};
    // Holds the addresses of the label members, so the loop below can create the labels and set
    // the members in one go. The order has to match captions entry by entry.
    QLabel** values[] = {&Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27};
    // Three pairs to a row, each pair a caption and its value. For i = 4 the row is 1, the caption
    // sits in column 2, the value in column 3, and the label is named Label23. A tenth pair needs
    // this bound raised along with both arrays.
    for (int i = 0; i < 9; ++i) {
        *values[i] = new QLabel(panel);
        (*values[i])->setObjectName(QStringLiteral("Label%1").arg(19 + i));
        (*values[i])->setMinimumWidth(120);
        panelGrid->addWidget(new QLabel(QString::fromUtf8(captions[i]), panel), i / 3, (i % 3) * 2);
        panelGrid->addWidget(*values[i], i / 3, (i % 3) * 2 + 1);
    }
    right->addWidget(panel);
    GroupBox3 = new QGroupBox(QStringLiteral("下级会员"), TabSheet4);
    GroupBox3->setObjectName("GroupBox3");
    auto* belowLayout = new QVBoxLayout(GroupBox3);
    DBGrid4 = addPanel(GroupBox3, "DBGrid4", members::ADODS_hydjxx(), {QStringLiteral("会员信息")},
                       QStringLiteral("会员卡号"));
    belowLayout->addWidget(DBGrid4);
    right->addWidget(GroupBox3, 1);
    page4->addLayout(right, 1);
    PageControl1->addTab(TabSheet4, QStringLiteral("会员多级显示"));

    // The casts give the braced list one element type; QVBoxLayout and QHBoxLayout pointers mixed
    // would not compile here.
    for (QLayout* page : {static_cast<QLayout*>(page1), static_cast<QLayout*>(page2), static_cast<QLayout*>(page3),
                          static_cast<QLayout*>(page4)})
        page->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(1100, 620);
    // The search box, not the page tabs, takes the focus at each opening.
    setFirstBox(Edit1);

    // vekoralDMForm has to exist by now, or this connection is not made and the form misses the
    // notices of changed tables.
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &ThyglForm::tablesChanged);

    // Filters go on once every control they compare with is there.
    TreeView1->viewport()->installEventFilter(this);
    // The tree is watched twice because Qt delivers mouse presses to the viewport and key presses
    // to the tree widget itself.
    TreeView1->installEventFilter(this);
    DBGrid1->installEventFilter(this);

    connect(SpeedButton1, &QPushButton::clicked, this, &ThyglForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ThyglForm::SpeedButton2Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ThyglForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ThyglForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &ThyglForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &ThyglForm::SpeedButton5Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &ThyglForm::SpeedButton8Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &ThyglForm::SpeedButton7Click);
    // SpeedButton9, 10 and 12 are the exit buttons of the first three pages; the tree page has
    // none of its own.
    for (QPushButton* exit : {SpeedButton9, SpeedButton10, SpeedButton12})
        connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(N15, &QAction::triggered, this, &ThyglForm::N15Click);
    connect(N16, &QAction::triggered, this, &ThyglForm::N16Click);
    connect(N17, &QAction::triggered, this, &ThyglForm::N17Click);
    connect(N18, &QAction::triggered, this, &ThyglForm::N18Click);
    connect(N19, &QAction::triggered, this, &ThyglForm::N19Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThyglForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &ThyglForm::BitBtn1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &ThyglForm::SpeedButton6Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThyglForm::BitBtn3Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &ThyglForm::SpeedButton11Click);
    // Enter in a search box runs its query.
    connect(Edit1, &QLineEdit::returnPressed, this, &ThyglForm::BitBtn2Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &ThyglForm::BitBtn1Click);
    connect(Edit3, &QLineEdit::returnPressed, this, &ThyglForm::BitBtn3Click);
    connect(Edit4, &QLineEdit::returnPressed, this, &ThyglForm::Edit4KeyPress);
}

bool ThyglForm::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not swallowed: it falls through to the base class, so the tree still moves its
    // cursor and opens branches as usual. The position is already in viewport coordinates, which
    // is what itemAt expects, and a press on empty space gives nullptr.
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        TreeView1MouseDown(TreeView1->itemAt(press->position().toPoint()));
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // From the keyboard, Enter chooses the node the cursor is on, and on
        // the member list does what a double click does.
        if (enter && watched == TreeView1 && TreeView1->currentItem()) {
            TreeView1MouseDown(TreeView1->currentItem());
            // Returning true ends the key press here, so neither the tree nor the dialog acts on
            // the same Enter a second time.
            return true;
        }
        if (enter && watched == DBGrid1) {
            SpeedButton2Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void ThyglForm::prepare()
{
    // All four date boxes start on today, so a query run without touching them covers that single
    // day.
    const QDate today = QDate::currentDate();
    for (ui::DateEdit* d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4}) d->setDate(today);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    clearMemberPanel();

    // The filter of the last search goes before the list is read again; otherwise the emptied
    // search box would stand over a list that is still narrowed. The layout comes last because it
    // works on the columns of the opened list.
    db::Dataset* list = members::ADODS_hyxx();
    list->setFiltered(false);
    list->close();
    list->open();
    members::ApplyMemberListLayout(DBGrid1);

    // Opened for the single day LongAgo rather than for the dates in the boxes: the grid gets its
    // columns, which layOutGrid needs, and the user asks for a real range with the query button.
    members::OpenPurchasesOfDays(members::LongAgo, members::LongAgo);
    layOutGrid(DBGrid2, PurchaseWidths);
    members::OpenTopUpsOfDays(members::LongAgo, members::LongAgo);
    layOutGrid(DBGrid3, TopUpWidths);

    // The title and the list go back to the state that choosing the root gives, matching the
    // emptied member panel.
    GroupBox3->setTitle(RootNodeName);
    members::ReopenWith(members::ADODS_hydjxx(), {});
    layOutGrid(DBGrid4, BelowWidths);

    BuildReferralTree();
    PageControl1->setCurrentIndex(0);
}

void ThyglForm::BuildReferralTree()
{
    // Clearing the tree frees its nodes and their records; the old tree is
    // taken out of the view whole first, so that its nodes go without the
    // view's bookkeeping for each.
    while (TreeView1->topLevelItemCount() > 0) delete TreeView1->takeTopLevelItem(0);
    TreeView1->clear();
    const std::vector<members::ReferralPlace> places = members::PlaceReferrals(members::ReadReferralRows());
    // Built apart from the view, then handed to it whole.
    QTreeWidgetItem* root = makeNode(RootNodeName, {QString(), RootNodeName});
    // ReferralPlace::parent is an index into places, and nodes grows in step with it, so a
    // referrer must come before the members placed under it. With parents -1, 0, 0 the first node
    // hangs on the root and the next two on nodes[0]. A place pointing forward would read past the
    // end of nodes.
    std::vector<QTreeWidgetItem*> nodes;
    nodes.reserve(places.size());
    for (const members::ReferralPlace& p : places) {
        QTreeWidgetItem* node = makeNode(p.card + ':' + p.name, {p.card, p.name});
        (p.parent < 0 ? root : nodes[size_t(p.parent)])->addChild(node);
        nodes.push_back(node);
    }
    // From here the view owns the root and with it the whole tree. Only the root is opened, so the
    // first level shows and deeper levels stay folded.
    TreeView1->addTopLevelItem(root);
    root->setExpanded(true);
}

void ThyglForm::clearMemberPanel()
{
    for (QLabel* l : {Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27}) l->clear();
}

void ThyglForm::showMembersBelow(const std::optional<QString>& card, const QString& name)
{
    db::Dataset* below = members::ADODS_hydjxx();
    // The order matters: the old filter is dropped and the list read afresh before a new filter is
    // set, so changes since the last choice are seen and two filters never add up.
    below->setFiltered(false);
    below->close();
    below->open();
    // No card means no filter, hence every member. An optional is used because an empty card would
    // be a different question: the members whose referrer is blank.
    if (card) {
        GroupBox3->setTitle(name + QStringLiteral("的下级会员"));
        // The members this one introduced, their [介绍人] compared as plain text.
        below->setFilter(db::Filter().equals(QStringLiteral("介绍人"), *card));
        below->setFiltered(true);
    } else {
        GroupBox3->setTitle(RootNodeName);
    }
    layOutGrid(DBGrid4, BelowWidths);
}

void ThyglForm::TreeView1MouseDown(QTreeWidgetItem* node)
{
    // A press beside the nodes leaves the panel and the list as they are.
    if (!node) return;
    const QString text = node->text(0);
    const qsizetype colon = text.indexOf(':');
    ui::guarded([&] {
        // The root was chosen: the panel is emptied, since there is no one member to show, and the
        // list goes back to everybody.
        if (colon < 0) {
            clearMemberPanel();
            showMembersBelow(std::nullopt, QString());
            return;
        }
        const QString card = text.left(colon);
        const QString name = text.mid(colon + 1);
        // Read before the panel is cleared, so a read that throws leaves the old values standing.
        // The tree dates from the opening of the window, so the member may be gone by now; then
        // the panel stays empty.
        const std::optional<members::Member> m = members::ReadMember(card);
        clearMemberPanel();
        if (m) {
            Label19->setText(m->card);
            Label20->setText(m->name);
            Label21->setText(dates::dbDate(m->joined));
            Label22->setText(m->level);
            Label23->setText(m->scheme);
            Label24->setText(QString::number(m->points) + QStringLiteral("分"));
            Label25->setText(members::shortest(m->spent.toDouble()) + QStringLiteral("元"));
            Label26->setText(members::shortest(m->balance.toDouble()) + QStringLiteral("元"));
            Label27->setText(m->state);
        }
        // Runs even if the member was not found, with the name taken from the node's text, so
        // title and list still follow the chosen node.
        showMembersBelow(card, name);
    });
}

void ThyglForm::Edit4KeyPress()
{
    const QString typed = Edit4->text().trimmed();
    if (typed.isEmpty()) return;
    // Walks every node, folded ones too, and stops at the first whose card equals the typed text
    // exactly; part of a number finds nothing. The root yields an empty card and cannot match, as
    // empty input has already returned. Without a match the tree and the focus stay put.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (nodeCard(*it) != typed) continue;
        // Opens every ancestor up to the root so that the found node can be seen.
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) up->setExpanded(true);
        TreeView1->setCurrentItem(*it);
        TreeView1->scrollToItem(*it);
        // Finding a node only puts the cursor on it. With the focus moved to the tree, another
        // Enter reaches eventFilter, which chooses the node and fills the panel.
        TreeView1->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// ---- the member list ----

void ThyglForm::SpeedButton1Click()
{
    ui::guarded([] { members::OpenMemberEntryForAdd(); });
}

void ThyglForm::SpeedButton2Click()
{
    ui::guarded([] { members::OpenMemberEntryForChange(); });
}

void ThyglForm::SpeedButton3Click()
{
    ui::guarded([] { members::OpenMemberTopUp(members::TopUpCaller::MemberHub); });
}

void ThyglForm::SpeedButton4Click()
{
    // At the mouse when the button was clicked with it, under the button from the keyboard.
    const QPoint mouse = QCursor::pos();
    // The mouse position is turned into button coordinates and tested against the button's own
    // area. With the pointer elsewhere and a button 24 high, the menu opens at (0, 24), just below
    // its left edge.
    const bool byMouse = SpeedButton4->rect().contains(SpeedButton4->mapFromGlobal(mouse));
    PopupMenu1->popup(byMouse ? mouse : SpeedButton4->mapToGlobal(QPoint(0, SpeedButton4->height())));
}

void ThyglForm::N15Click()
{
    ui::guarded([] { members::ReportCardLoss(); });
}

void ThyglForm::N16Click()
{
    ui::guarded([] { members::CancelCardLoss(); });
}

void ThyglForm::N17Click()
{
    ui::guarded([] { members::OpenCardChange(); });
}

void ThyglForm::N18Click()
{
    ui::guarded([] { members::OpenCardTransfer(); });
}

void ThyglForm::N19Click()
{
    ui::guarded([] { members::ShowCardInformation(); });
}

void ThyglForm::SpeedButton5Click()
{
    ui::guarded([] { members::PrintMemberList(); });
}

void ThyglForm::SpeedButton8Click()
{
    // The operator is checked before anything else, so others get the refusal even with no member
    // selected. The walk-in card is refused next, and the question comes only once deletion is
    // possible.
    if (app::currentOperator() != app::SuperUser) {
        ui::showWarning(QStringLiteral("非超级用户不能删除会员信息！"));
        return;
    }
    const QString card = members::currentListCard();
    if (card.isEmpty()) return;
    if (card == members::WalkInCard) {
        ui::showWarning(QStringLiteral("0000会员是公共帐号，不能删除！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("该会员的充值记录、消费记录等所有信息会被删除，是否要删除当前会员？"))) return;
    // The list reopens on the notice of the deletion, on the member that took its row.
    ui::guarded([&] { members::DeleteMember(card); });
}

void ThyglForm::SpeedButton7Click()
{
    app::runCommand("N41");
}

void ThyglForm::BitBtn2Click()
{
    // Filters the list that is already open instead of querying again, looking for the text in the
    // columns of MemberSearchColumns.
    ui::guarded([this] { searchList(members::ADODS_hyxx(), MemberSearchColumns, Edit1->text()); });
}

// ---- purchases and top-ups ----

void ThyglForm::BitBtn1Click()
{
    if (!queryDatesValid(DateEdit1, DateEdit2)) return;
    ui::guarded([this] {
        // The date range is queried first and the text search then narrows its result. The widths
        // are set last, as the reopened query has to be laid out again.
        members::OpenPurchasesOfDays(DateEdit1->date(), DateEdit2->date());
        // Purchases call the name column 会员名称, while the top-ups below call it 会员姓名. The names
        // must match each query's own columns.
        searchList(members::ADOQ_hyxf(), {QStringLiteral("会员卡号"), QStringLiteral("会员名称")}, Edit2->text());
        layOutGrid(DBGrid2, PurchaseWidths);
    });
}

void ThyglForm::SpeedButton6Click()
{
    ui::guarded([this] { members::PrintMemberPurchases(DateEdit1->text(), DateEdit2->text()); });
}

void ThyglForm::BitBtn3Click()
{
    if (!queryDatesValid(DateEdit3, DateEdit4)) return;
    ui::guarded([this] {
        members::OpenTopUpsOfDays(DateEdit3->date(), DateEdit4->date());
        searchList(members::ADOQ_hycz(), {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit3->text());
        layOutGrid(DBGrid3, TopUpWidths);
    });
}

void ThyglForm::SpeedButton11Click()
{
    ui::guarded([this] { members::PrintMemberTopUps(DateEdit3->text(), DateEdit4->text()); });
}

void ThyglForm::formClose()
{
    ui::HubForm::formClose();
    // The tree holds a node for every member; the next opening builds it again.
    TreeView1->clear();
}

namespace members {

void OpenMemberHub()
{
    if (!app::CheckRight(QStringLiteral("会员管理"), QStringLiteral("对不起，您无权进行会员管理操作！"))) return;
    hyglForm->prepareAndShow();
}

} // namespace members
