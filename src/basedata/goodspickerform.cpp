/*
 * Builds a picker window from a Setup and runs it modally for one caller's buffer at a time.
 * pick() resets the window, marks the lists stale and reads the first tab; other lists are read
 * when their tab is shown. Choosing goods looks them up afresh and hands them to the subclass's
 * editLine(), which fills the picked buffer, and BitBtn4Click() completes those lines and appends
 * them to the target. listShown() decides which dataset stands behind a tab, so loading, searching
 * and category filtering go through it. mStale carries the need to read a list again between those
 * steps.
 */
#include "basedata/goodspickerform.h"

#include "app/bcxwform.h"
#include "basedata/categorytree.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace basedata {
namespace {

QLabel* link(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setFocusPolicy(Qt::StrongFocus);
    return l;
}

} // namespace

GoodsPickerForm::GoodsPickerForm(const Setup& setup, QWidget* parent)
    : ui::Form(parent), mSetup(setup)
{
    setWindowTitle(setup.caption);

    GroupBox1 = new QGroupBox(QStringLiteral("查询商品列表"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* left = new QVBoxLayout(GroupBox1);
    if (!setup.hint.isEmpty()) {
        auto* hint = new QLabel(setup.hint, GroupBox1);
        hint->setWordWrap(true);
        left->addWidget(hint);
    }
    if (!setup.newGoodsHint.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(setup.newGoodsHint, GroupBox1));
        Label5 = link(GroupBox1, "Label5", QStringLiteral("添加新商品"));
        row->addWidget(Label5);
        row->addStretch();
        left->addLayout(row);
        connect(Label5, &QLabel::linkActivated, this, &GoodsPickerForm::Label5Click);
    }
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("输入商品编号或名称查询商品："), GroupBox1));
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName("Edit1");
    search->addWidget(Edit1, 1);
    BitBtn1 = ui::makeButton(GroupBox1, "BitBtn1", QStringLiteral("加入所选商品"));
    search->addWidget(BitBtn1);
    left->addLayout(search);
    if (setup.warehouseSwitch) {
        auto* row = new QHBoxLayout;
        CheckBox1 = new QCheckBox(QStringLiteral("只显示所选仓库商品信息"), GroupBox1);
        CheckBox1->setObjectName("CheckBox1");
        row->addWidget(CheckBox1);
        // The refresh link is built only inside the warehouse switch's row, so refreshLink has no
        // effect without warehouseSwitch and Label7 stays null.
        if (setup.refreshLink) {
            Label7 = link(GroupBox1, "Label7", QStringLiteral("刷新商品库"));
            row->addWidget(Label7);
            connect(Label7, &QLabel::linkActivated, this, &GoodsPickerForm::Label7Click);
        }
        row->addStretch();
        left->addLayout(row);
        connect(CheckBox1, &QCheckBox::clicked, this, &GoodsPickerForm::CheckBox1Click);
    }

    PageControl1 = new QTabWidget(GroupBox1);
    PageControl1->setObjectName("PageControl1");
    // Hidden unless a list stands beside it.
    TreeView1 = new CategoryTreeView(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setFixedWidth(150);
    TreeView1->hide();
    for (int i = 0; i < setup.lists.size(); ++i) {
        const List& list = setup.lists[i];
        auto* page = new QWidget(PageControl1);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(2, 2, 2, 2);
        // There is one tree for the whole form, and adding it to a page takes it out of the page
        // before, so only one list can have categories set.
        if (list.categories) {
            row->addWidget(TreeView1);
            TreeView1->show();
        }
        auto* grid = new ui::DBGrid(page);
        grid->setObjectName(QStringLiteral("DBGrid%1").arg(i + 1));
        row->addWidget(grid, 1);
        listGrids << grid;
        PageControl1->addTab(page, list.tab);
        connect(grid, &ui::DBGrid::cellDoubleClicked, this, [this, i] { addGoodsFrom(i); });
        grid->installEventFilter(this);
    }
    left->addWidget(PageControl1, 1);

    GroupBox2 = new QGroupBox(QStringLiteral("所选商品"), this);
    GroupBox2->setObjectName("GroupBox2");
    auto* right = new QVBoxLayout(GroupBox2);
    pickedGrid = new ui::DBGrid(GroupBox2);
    // The picked grid takes the number after the lists: with two lists they are DBGrid1 and
    // DBGrid2 and this is DBGrid3.
    pickedGrid->setObjectName(QStringLiteral("DBGrid%1").arg(setup.lists.size() + 1));
    pickedGrid->setDataset(mSetup.picked.dataset());
    right->addWidget(pickedGrid, 1);
    BitBtn2 = ui::makeButton(GroupBox2, "BitBtn2", QStringLiteral("修改"));
    BitBtn3 = ui::makeButton(GroupBox2, "BitBtn3", QStringLiteral("删除"));
    BitBtn4 = ui::makeButton(GroupBox2, "BitBtn4", QStringLiteral("确定"));
    BitBtn5 = ui::makeButton(GroupBox2, "BitBtn5", QStringLiteral("取消"));
    right->addLayout(ui::buttonRow({BitBtn2, BitBtn3}));
    right->addLayout(ui::buttonRow({BitBtn4, BitBtn5}));
    GroupBox2->setFixedWidth(410);   // the picked list's columns without a scroll bar

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(GroupBox2);
    resize(1000, 560);

    // The search takes the first keys, not the link to a new goods before it.
    setFirstBox(Edit1);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &GoodsPickerForm::Edit1Change);
    // Connected after the tabs are added, because the first addTab() already emits currentChanged
    // and would read a list during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { loadShownList(); }); });
    connect(TreeView1, &CategoryTreeView::nodePressed, this, &GoodsPickerForm::TreeView1MouseDown);
    connect(BitBtn1, &QPushButton::clicked, this, &GoodsPickerForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &GoodsPickerForm::BitBtn2Click);
    connect(pickedGrid, &ui::DBGrid::cellDoubleClicked, this, &GoodsPickerForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &GoodsPickerForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &GoodsPickerForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &GoodsPickerForm::BitBtn5Click);
}

bool GoodsPickerForm::held() const
{
    return CheckBox1 && CheckBox1->isChecked();
}

// A list without an all dataset shows its held one whether the box is ticked or not, and a list
// without a held one stays on all. An index outside the lists, such as -1 with no tab, gives null.
db::Dataset* GoodsPickerForm::listShown(int index) const
{
    const List& list = mSetup.lists.value(index);
    if (!list.all || (held() && list.held)) return list.held;
    return list.all;
}

bool GoodsPickerForm::pick(LineBuffer& target, const QString& warehouse)
{
    {
        ui::BusyCursor busy;
        TreeView1->rebuild();
        // Every list is read afresh, each when its tab is first shown.
        closeLists();
        // closeLists() empties mStale, so the marking must follow it.
        for (const List& list : mSetup.lists)
            for (db::Dataset* ds : {list.all, list.held})
                if (ds) mStale << ds;
        picked().clear();
        // Set before showLists(), which may read a held list at once with this name as its
        // parameter.
        WarehouseName = warehouse.trimmed();
        const QSignalBlocker quietSearch(Edit1);
        Edit1->clear();
        // setChecked() emits no clicked signal, so CheckBox1Click() does not run here; the box is
        // cleared before showLists() asks for the mode.
        if (CheckBox1) CheckBox1->setChecked(false);
        const QSignalBlocker quietTabs(PageControl1);
        PageControl1->setCurrentIndex(0);
        showLists();
        layOutPicked();
    }
    setWindowTitle(mSetup.caption);
    // mTarget is set only while the window is open, since the buffer belongs to the caller;
    // BitBtn4Click() does nothing without it.
    mTarget = &target;
    mAppended = false;
    showModal();
    mTarget = nullptr;
    return mAppended;
}

void GoodsPickerForm::showLists()
{
    for (int i = 0; i < mSetup.lists.size(); ++i) listGrids[i]->setDataset(listShown(i));
    loadShownList();
}

// Does nothing for a list that is open and not stale, so going back to a tab keeps its rows and
// filter.
void GoodsPickerForm::loadShownList()
{
    const int i = PageControl1->currentIndex();
    db::Dataset* ds = listShown(i);
    if (!ds || (ds->isOpen() && !mStale.contains(ds))) return;
    ds->close();
    if (ds == mSetup.lists[i].held) ds->setParam("shck", WarehouseName);
    ds->open();
    // Cleared only after open() succeeds: if the read throws, the list stays due and is tried
    // again when next shown.
    mStale.remove(ds);
    // A newly read list has to be narrowed by the text already in the search box.
    applySearch(i);
    listGrids[i]->setColumnWidths(mSetup.lists[i].widths);
}

void GoodsPickerForm::layOutPicked()
{
    if (picked().dataset()->isOpen()) pickedGrid->setColumnWidths(mSetup.pickedWidths);
}

void GoodsPickerForm::applySearch(int index)
{
    db::Dataset* ds = listShown(index);
    if (!mSetup.lists[index].searched || !ds || !ds->isOpen()) return;
    GoodsLikeFilter(ds, Edit1->text());
}

void GoodsPickerForm::Edit1Change()
{
    for (int i = 0; i < mSetup.lists.size(); ++i) applySearch(i);
}

// Replaces the search filter on the category list without clearing the search box, so the next
// change of the text puts the search back on a searched list.
void GoodsPickerForm::TreeView1MouseDown(QTreeWidgetItem* node)
{
    for (int i = 0; i < mSetup.lists.size(); ++i) {
        db::Dataset* ds = listShown(i);
        if (mSetup.lists[i].categories && ds && ds->isOpen()) FilterByCategoryNode(ds, node);
    }
}

void GoodsPickerForm::CheckBox1Click()
{
    // Ticked, the warehouse's lists are read again; cleared, the lists of
    // every goods come back as they were read.
    for (const List& list : mSetup.lists)
        if (list.held) mStale << list.held;
    ui::guarded([this] {
        showLists();
        // Needed because a list that was still open is not read again: text typed while the other
        // mode was shown has not reached it.
        Edit1Change();
    });
}

void GoodsPickerForm::Label7Click()
{
    // 刷新商品库 reads the lists of the current mode again, so that a goods
    // added from here shows up whether the box is ticked or not.
    for (int i = 0; i < mSetup.lists.size(); ++i) mStale << listShown(i);
    ui::guarded([this] { showLists(); });
}

void GoodsPickerForm::Label5Click()
{
    ui::guarded([this] { newGoods(); });
    layOutPicked();
}

// Price and shown stock come from the list's row where it names columns for them; the other
// figures come from FindGoods(), so goods deleted since the list was read add nothing.
void GoodsPickerForm::addGoodsFrom(int index)
{
    db::Dataset* ds = listShown(index);
    if (!ds || !ds->isOpen() || ds->isEmpty()) return;
    const List& list = mSetup.lists[index];
    ui::guarded([&] {
        const std::optional<GoodsFacts> goods = FindGoods(ds->field("商品编号").asString());
        if (!goods) return;
        DocumentLine start;
        start.goodsNumber = goods->number;
        start.name = goods->name;
        start.unit = goods->unit;
        start.model = goods->model;
        start.colour = goods->colour;
        start.quantity = 1;
        if (!list.priceColumn.isEmpty()) start.price = ds->field(list.priceColumn).asMoney();
        const QString stock = list.stockColumn.isEmpty() ? db::displayText(goods->stock)
                                                         : ds->field(list.stockColumn).asString();
        editLine(*goods, stock, start, true);
    });
    layOutPicked();
}

void GoodsPickerForm::BitBtn1Click()
{
    addGoodsFrom(PageControl1->currentIndex());
}

// The dialog gets the goods' own total stock here, even where the line was added from a list with
// its own stock column.
void GoodsPickerForm::BitBtn2Click()
{
    db::Dataset* ds = picked().dataset();
    if (!ds->isOpen() || ds->isEmpty()) return;
    ui::guarded([&] {
        const DocumentLine line = picked().line();
        const std::optional<GoodsFacts> goods = FindGoods(line.goodsNumber);
        if (!goods) return;
        editLine(*goods, db::displayText(goods->stock), line, false);
    });
    layOutPicked();
}

void GoodsPickerForm::BitBtn3Click()
{
    DeletePickedLine(picked());
    layOutPicked();
}

void GoodsPickerForm::BitBtn4Click()
{
    if (!mTarget) return;
    int refused = -1;
    QString refusal, name;
    const bool done = ui::guarded([&] {
        // A copy: what completeLine() changes in it leaves the picked buffer as it was if a later
        // line refuses.
        QList<DocumentLine> lines = picked().lines();
        for (int i = 0; i < lines.size(); ++i) {
            refusal = completeLine(lines[i]);
            if (!refusal.isEmpty()) {
                refused = i;
                name = lines[i].name;
                return;
            }
        }
        mTarget->appendAll(lines, mTarget->count());
    });
    // After an error the window stays open with the picked lines still in it, and mAppended stays
    // false.
    if (!done) return;
    if (refused >= 0) {
        // Nothing was appended: the line is put right here and 确定 pressed again.
        picked().dataset()->moveTo(refused);
        // refused counts from 0: for the third line it is 2, and the message says 第3行.
        ui::showWarning(QStringLiteral("所选商品第%1行（%2）：%3").arg(refused + 1).arg(name, refusal));
        pickedGrid->setFocus();
        return;
    }
    mAppended = true;
    accept();
}

void GoodsPickerForm::BitBtn5Click()
{
    if (picked().count() == 0) {
        reject();
        return;
    }
    switch (app::AskSaveChoice(QStringLiteral("所选商品还未保存，是否保存？"))) {
    // Saving takes the same way as 确定, so a refused line still keeps the window open.
    case 1: BitBtn4Click(); break;
    case 2: reject(); break;
    default: break;
    }
}

void GoodsPickerForm::closeLists()
{
    mStale.clear();
    for (const List& list : mSetup.lists) {
        for (db::Dataset* ds : {list.all, list.held}) {
            if (!ds) continue;
            // Filters are taken off as well, or a category chosen in one run could still narrow
            // the list in the next.
            ds->setFiltered(false);
            ds->close();
        }
    }
    picked().dataset()->close();
}

bool GoodsPickerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == Edit1 && (enter || key == Qt::Key_Down)) {
            listGrids.value(PageControl1->currentIndex())->setFocus();
            // The key is used up here, so the dialog does not also act on Enter.
            return true;
        }
        // Gives -1 when the watched object is not a list grid: the cast then yields null, which
        // listGrids does not hold.
        const int list = int(listGrids.indexOf(qobject_cast<ui::DBGrid*>(watched)));
        if (enter && list >= 0) {
            addGoodsFrom(list);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void GoodsPickerForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        BitBtn5Click();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void GoodsPickerForm::formClose()
{
    closeLists();
}

// Both early returns leave the buffer as it is; the row removed is the dataset's current one once
// the question has been answered.
void DeletePickedLine(LineBuffer& picked)
{
    db::Dataset* ds = picked.dataset();
    if (!ds->isOpen() || ds->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该商品信息？"))) return;
    const int row = ds->recNo();
    ui::guarded([&] { picked.remove(row); });
}

} // namespace basedata
