/*
 * Runs one modal window of three pages: the stock list, the movement statistics of a date range,
 * and the goods list beside its category tree. OpenStockQuery has prepare put the controls and
 * lists back to their starting state, then shows the window. The stock page's narrowing controls
 * lead to ComboBox1Change, which joins the warehouse choice with the boxes and CategoryId and puts
 * the resulting dataset on the grid. Detail lists opened from either of the first two pages share
 * the second page's dates. The goods page filters a dataset held by vekoralDMForm.
 */
#include "inventory/dqkccxform.h"

#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/goods.h"
#include "inventory/cfkbform.h"
#include "inventory/datasets.h"
#include "inventory/goodsmovementstats.h"
#include "inventory/jthckform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/kcbdreportform.h"
#include "inventory/spbdtjreportform.h"
#include "inventory/stockquery.h"
#include "inventory/xgjjform.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// OpenStockQuery uses this pointer unchecked, so the window must be constructed before any command
// can open it.
TdqkccxForm* dqkccxForm = nullptr;

using namespace ui::kit;

namespace {

// Must stay the first entry of ComboBox1: ComboBox1Change recognises "every warehouse" by index 0,
// not by this text.
const QString AllWarehouses = QStringLiteral("所有仓库");
// Applied to the all-warehouse list and to a single warehouse's list alike, so both datasets need
// the same column order. A width of 0 hides a column, as in GoodsWidths.
const QList<int> StockWidths = {80, 120, 60, 60, 60, 60, 60, 70, 70, 60, 80, 120, 150, 0};
// Thirteen widths, one for each column that RebuildGoodsMovementStatistics fills, in the order of
// its insert.
const QList<int> StatisticsWidths = {70, 100, 50, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60};
// In the column order of [商品信息]: 编号, 禁用, 类别编号, 商品条码 and 进货日期 hidden.
const QList<int> GoodsWidths = {0, 80, 120, 50, 50, 60, 0, 0, 80, 50, 90, 60, 60, 60, 60, 60, 60, 150, 200, 0, 0};

// The dataset belongs to vekoralDMForm, not to this window, so closing or filtering it here acts
// on the shared object itself.
db::Dataset* goodsList()
{
    return vekoralDMForm->ADODS_spxx;
}

// The goods page's starting filter, set at every opening and again when 显示禁用商品 is unticked.
db::Filter notDisabled()
{
    return db::Filter().equals(QStringLiteral("禁用"), QStringLiteral("否"));
}

} // namespace

// vekoralDMForm must exist before this runs, because goodsPage takes its dataset while the page is
// being built.
TdqkccxForm::TdqkccxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("dqkccxForm");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(stockPage(), QStringLiteral("库存变动情况"));
    PageControl1->addTab(statisticsPage(), QStringLiteral("商品变动情况"));
    PageControl1->addTab(goodsPage(), QStringLiteral("商品信息查询"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(898, 586);
    // Connected only after the pages are in, since adding the first tab already changes the
    // current index and emits the signal.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TdqkccxForm::PageControl1Change);
    FormCreate();
}

QWidget* TdqkccxForm::stockPage()
{
    // Made without a parent; addTab hands the page over to the tab widget.
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    SpeedButton2 = button(page, "SpeedButton2", "全部");
    SpeedButton3 = button(page, "SpeedButton3", "查看明细");
    SpeedButton4 = button(page, "SpeedButton4", "打印");
    SpeedButton5 = button(page, "SpeedButton5", "进货参考");
    SpeedButton6 = button(page, "SpeedButton6", "退货参考");
    SpeedButton7 = button(page, "SpeedButton7", "拆分捆绑");
    SpeedButton14 = button(page, "SpeedButton14", "修改均价");
    SpeedButton9 = button(page, "SpeedButton9", "退出");

    ComboBox1 = pickList(page, "ComboBox1", 100);
    Edit1 = edit(page, "Edit1", 100);
    // A category can only come from the tree, so that the text shown and CategoryId change
    // together. QLineEdit has no clicked signal, hence the event filter that turns a mouse press
    // into Edit1Click.
    Edit1->setReadOnly(true);
    Edit1->installEventFilter(this);
    Edit2 = edit(page, "Edit2", 80);
    Edit6 = edit(page, "Edit6", 60);
    BitBtn2 = button(page, "BitBtn2", "查询");
    CheckBox1 = new QCheckBox(QStringLiteral("不显示库存为零的商品"), page);
    CheckBox1->setObjectName("CheckBox1");
    // Only the starting dataset: ComboBox1Change swaps it when one warehouse is chosen, so other
    // methods ask the grid for its dataset instead of assuming this one.
    DBGrid1 = grid(page, "DBGrid1", inventory::ADODS_kcbdtj(), StockWidths);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7,
                           SpeedButton14, SpeedButton9}));
    layout->addLayout(row({caption(page, "仓库名称："), ComboBox1, caption(page, "商品类别："), Edit1,
                           caption(page, "商品名称："), Edit2, caption(page, "规格："), Edit6, BitBtn2, CheckBox1}));
    layout->addWidget(DBGrid1, 1);

    // The pop-up lies over the list, under the category box, until a choice or 取消 hides it.
    Panel7 = new QFrame(page);
    Panel7->setObjectName("Panel7");
    Panel7->setFrameShape(QFrame::StyledPanel);
    Panel7->setAutoFillBackground(true);
    TreeView2 = new basedata::CategoryTreeView(Panel7);
    TreeView2->setObjectName("TreeView2");
    BitBtn1 = button(Panel7, "BitBtn1", "确定");
    BitBtn5 = button(Panel7, "BitBtn5", "取消");
    auto* popup = new QVBoxLayout(Panel7);
    popup->addWidget(TreeView2, 1);
    popup->addLayout(ui::buttonRow({BitBtn1, BitBtn5}));
    // The panel is in no layout, so its size is fixed here and placePopup sets its position.
    Panel7->resize(240, 320);
    // Without this the panel would appear together with the page, as child widgets do unless
    // hidden explicitly.
    Panel7->hide();

    connect(SpeedButton2, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, [] { inventory::OpenBuyReference(); });
    connect(SpeedButton6, &QPushButton::clicked, this, [] { inventory::OpenReturnReference(); });
    connect(SpeedButton7, &QPushButton::clicked, this,
            [] { inventory::OpenSplitBundle(inventory::SplitBundleOpening::StockQuery); });
    connect(SpeedButton14, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton14Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &QDialog::reject);
    // This signal also fires when code changes the index, which is why prepare and
    // SpeedButton2Click block it.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TdqkccxForm::ComboBox1Change);
    connect(BitBtn2, &QPushButton::clicked, this, &TdqkccxForm::ComboBox1Change);
    // Enter in the name or model box runs 查询, as an operator types and confirms.
    connect(Edit2, &QLineEdit::returnPressed, this, &TdqkccxForm::ComboBox1Change);
    connect(Edit6, &QLineEdit::returnPressed, this, &TdqkccxForm::ComboBox1Change);
    // clicked comes from the operator only, so the setChecked in prepare runs no query.
    connect(CheckBox1, &QCheckBox::clicked, this, &TdqkccxForm::ComboBox1Change);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TdqkccxForm::DBGrid1DblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TdqkccxForm::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TdqkccxForm::BitBtn5Click);
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, &TdqkccxForm::TreeView2DblClick);
    return page;
}

// Nothing is counted while the dates or the text are edited; only 查询 rebuilds the statistics.
QWidget* TdqkccxForm::statisticsPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    SpeedButton10 = button(page, "SpeedButton10", "查看明细");
    SpeedButton11 = button(page, "SpeedButton11", "打印");
    SpeedButton13 = button(page, "SpeedButton13", "退出");
    DateEdit1 = dateBox(page, "DateEdit1");
    DateEdit2 = dateBox(page, "DateEdit2");
    Edit3 = edit(page, "Edit3", 140);
    BitBtn4 = button(page, "BitBtn4", "查询");
    DBGrid2 = grid(page, "DBGrid2", inventory::ADODS_spbdtj(), StatisticsWidths);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({SpeedButton10, SpeedButton11, SpeedButton13}));
    layout->addLayout(row({caption(page, "统计时间："), DateEdit1, caption(page, "至"), DateEdit2,
                           caption(page, "商品编号或名称："), Edit3, BitBtn4}));
    layout->addWidget(DBGrid2, 1);

    connect(SpeedButton10, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton10Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &TdqkccxForm::SpeedButton11Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TdqkccxForm::BitBtn4Click);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &TdqkccxForm::DBGrid2DblClick);
    return page;
}

QWidget* TdqkccxForm::goodsPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* categories = new QGroupBox(QStringLiteral("类别信息"), page);
    Edit4 = edit(categories, "Edit4");
    TreeView1 = new basedata::CategoryTreeView(categories);
    TreeView1->setObjectName("TreeView1");
    auto* left = new QVBoxLayout(categories);
    left->addLayout(row({caption(categories, "类别名称："), Edit4}));
    left->addWidget(TreeView1, 1);
    categories->setFixedWidth(220);

    Edit5 = edit(page, "Edit5", 200);
    CheckBox2 = new QCheckBox(QStringLiteral("显示禁用商品"), page);
    CheckBox2->setObjectName("CheckBox2");
    DBGrid3 = grid(page, "DBGrid3", goodsList(), GoodsWidths);
    auto* right = new QVBoxLayout;
    right->addLayout(row({caption(page, "商品信息查询："), Edit5, new QLabel(QStringLiteral("（输入商品编号、名称查询）"), page),
                          CheckBox2}));
    right->addWidget(DBGrid3, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(categories);
    layout->addLayout(right, 1);

    connect(TreeView1, &basedata::CategoryTreeView::nodePressed, this, &TdqkccxForm::TreeView1MouseDown);
    connect(Edit4, &QLineEdit::returnPressed, this, &TdqkccxForm::Edit4KeyPress);
    // Filters at every keystroke. The signal also fires when code changes the text, so prepare
    // blocks it while clearing the box.
    connect(Edit5, &QLineEdit::textChanged, this, &TdqkccxForm::Edit5Change);
    connect(CheckBox2, &QCheckBox::clicked, this, &TdqkccxForm::CheckBox2Click);
    return page;
}

void TdqkccxForm::FormCreate()
{
    CategoryId = -1;
}

// The order matters: controls are reset first, under blocked signals, and the lists are read
// afterwards, so that no filter runs against half-reset boxes.
void TdqkccxForm::prepare(const QString& caption)
{
    // Rebuilt at every opening, so that categories changed since the last one appear.
    TreeView1->rebuild();
    {
        // Set from here, not chosen: none of the window's filters runs.
        const QSignalBlocker quietWarehouse(ComboBox1);
        // Of the boxes cleared below only Edit5 reacts to a change of text; Edit2, Edit4 and Edit6
        // wait for Enter, and Edit3 is read by 查询.
        const QSignalBlocker quietSearch(Edit5);
        fillList(ComboBox1, QStringList{AllWarehouses} + basedata::ListValues("仓库", "仓库名称"));
        Edit1->setText(basedata::RootCategoryName);
        for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
        CategoryId = -1;
        const QDate today = QDate::currentDate();
        // The range runs from the first of the current month to today: opened on the 17th, it
        // covers the 1st to the 17th.
        DateEdit1->setDate(QDate(today.year(), today.month(), 1));
        DateEdit2->setDate(today);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }

    // The grid may still hold the single-warehouse list of an earlier opening, so the dataset is
    // set again and not merely refreshed.
    DBGrid1->setDataset(inventory::OpenAllWarehouseStock());
    layOutGrid(DBGrid1, StockWidths);
    inventory::ClearGoodsMovementStatistics();
    layOutGrid(DBGrid2, StatisticsWidths);
    db::Dataset* goods = goodsList();
    // Closed and reopened to read the goods afresh, with the last filter switched off first; the
    // filter on disabled goods is put on the open list.
    goods->close();
    goods->setFiltered(false);
    goods->open();
    ui::applyFilter(goods, notDisabled());
    layOutGrid(DBGrid3, GoodsWidths);

    Panel7->hide();
    {
        // The pop-up is already hidden, so PageControl1Change has nothing to do when the first
        // page is selected here.
        const QSignalBlocker quietPages(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    setWindowTitle(caption);
}

// The values are given by position and must follow the field order of StockFilter: category, name,
// model, non-zero tick. A CategoryId of -1 stands for every category.
inventory::StockFilter TdqkccxForm::stockFilter() const
{
    return {CategoryId, Edit2->text(), Edit6->text(), CheckBox1->isChecked()};
}

// Shared by the warehouse list, 查询, Enter in two boxes, the tick, the category pop-up and 全部. It
// reads all the controls anew each time, so a caller sets them first and passes nothing.
void TdqkccxForm::ComboBox1Change()
{
    // The first entry is every warehouse; another is read anew at every filter.
    const QString warehouse = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    ui::guarded([&] {
        // Which dataset comes back depends on the warehouse choice. If this call throws, the lines
        // after it are skipped and the grid keeps the dataset it had.
        db::Dataset* list = inventory::ShowStockList(warehouse, stockFilter());
        if (DBGrid1->dataset() != list) DBGrid1->setDataset(list);
        layOutGrid(DBGrid1, StockWidths);
    });
}

void TdqkccxForm::SpeedButton2Click()
{
    // The model and the non-zero tick stay as they are.
    {
        // Otherwise moving to index 0 would run a query at once with the old category and name,
        // before the one at the end of this method.
        const QSignalBlocker quietWarehouse(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    Edit1->setText(basedata::RootCategoryName);
    Edit2->clear();
    CategoryId = -1;
    // Called explicitly because the signal is blocked above, and would not fire anyway if the
    // first entry was already current.
    ComboBox1Change();
}

void TdqkccxForm::placePopup()
{
    // The lower left corner of Edit1 in the coordinates of the panel's parent, the page: a box at
    // (200, 60) that is 24 high puts the pop-up at (200, 84). mapTo needs that parent to be an
    // ancestor of Edit1.
    const QPoint under = Edit1->mapTo(Panel7->parentWidget(), QPoint(0, Edit1->height()));
    Panel7->move(under);
    // Brings the panel above its siblings, or the grid could cover it.
    Panel7->raise();
}

void TdqkccxForm::Edit1Click()
{
    // A second press on the box leaves the open tree and its selection alone.
    if (Panel7->isVisible()) return;
    ui::guarded([this] { TreeView2->rebuild(); });
    placePopup();
    Panel7->show();
}

// Takes the root or a leaf as the category. With no node selected, or with a parent node, it
// returns with the pop-up still open so that another node can be chosen.
void TdqkccxForm::BitBtn1Click()
{
    const QTreeWidgetItem* node = TreeView2->currentItem();
    if (!node) return;
    // Tested before the leaf check: a root without children would otherwise be taken for a leaf.
    if (node->text(0) == basedata::RootCategoryName) {
        CategoryId = -1;
    } else if (node->childCount() == 0) {
        CategoryId = basedata::NodeData(node).CategoryId;
    } else {
        return;   // only leaves hold goods
    }
    Edit1->setText(node->text(0));
    Panel7->hide();
    ComboBox1Change();
}

// CategoryId and the text of Edit1 stay as they were, so the list needs no new query.
void TdqkccxForm::BitBtn5Click()
{
    Panel7->hide();
}

// The panel belongs to the first page and would otherwise show up again, still open, on returning
// there.
void TdqkccxForm::PageControl1Change()
{
    Panel7->hide();
}

void TdqkccxForm::ShowGoodsMovements(const QString& goods, const QString& name)
{
    // The second page's range, also from the first page.
    inventory::ShowStockMovements(goods, name, DateEdit1->text(), DateEdit2->text());
}

void TdqkccxForm::SpeedButton3Click()
{
    // Taken from the grid, so the same code serves the all-warehouse and the single-warehouse
    // list; both must carry the two columns read below.
    const db::Dataset* list = DBGrid1->dataset();
    if (!list || !list->hasCurrentRow()) return;
    ShowGoodsMovements(list->field("商品编号").asString(), list->field("商品名称").asString());
}

void TdqkccxForm::SpeedButton4Click()
{
    inventory::PrintStockList(ComboBox1->currentText().trimmed(), DBGrid1->dataset());
}

void TdqkccxForm::SpeedButton14Click()
{
    db::Dataset* list = DBGrid1->dataset();
    if (!list || !list->hasCurrentRow()) return;
    // Judged by the dataset on the grid, not by the combo box, so the correction matches the list
    // whose row is current.
    const bool oneWarehouse = list != inventory::ADODS_kcbdtj();
    using inventory::StockListCaller;
    const bool changed = inventory::CorrectCostPrice(
        *list, oneWarehouse ? StockListCaller::Warehouse : StockListCaller::AllWarehouses,
        oneWarehouse ? ComboBox1->currentText() : QString());
    // Laid out again only when a price was really changed; otherwise the list is left untouched.
    if (changed) layOutGrid(DBGrid1, StockWidths);
}

void TdqkccxForm::TreeView1MouseDown(QTreeWidgetItem* node)
{
    basedata::FilterByCategoryNode(goodsList(), node);
}

// Runs on Enter. An empty box or a name found nowhere leaves both the selection and the goods
// filter as they are.
void TdqkccxForm::Edit4KeyPress()
{
    const QString typed = Edit4->text().trimmed();
    if (typed.isEmpty()) return;
    // The first node in display order, a parent or the root too: then only the goods filed directly under it.
    QTreeWidgetItem* node = basedata::FindNodeByCaption(TreeView1, typed);
    if (!node) return;
    TreeView1->setFocus();
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToItem(node);
    // Making a node current in code is not a press on the tree, so the filter is set here
    // directly.
    basedata::FilterOnCategory(goodsList(), basedata::NodeData(node).CategoryId);
}

void TdqkccxForm::Edit5Change()
{
    // An emptied box shows every goods, disabled ones too.
    basedata::GoodsLikeFilter(goodsList(), Edit5->text());
}

// Ticked, the filter carries no condition; unticked, it is the one that prepare starts with.
void TdqkccxForm::CheckBox2Click()
{
    ui::applyFilter(goodsList(), CheckBox2->isChecked() ? db::Filter() : notDisabled());
}

void TdqkccxForm::BitBtn4Click()
{
    // Checked first, so an invalid range leaves the statistics of the last run in place.
    if (!queryDatesValid(DateEdit1, DateEdit2)) return;
    ui::BusyCursor busy;
    ui::guarded([this] {
        inventory::RebuildGoodsMovementStatistics(DateEdit1->text(), DateEdit2->text(), Edit3->text());
    });
    // Stands outside the guard because RebuildGoodsMovementStatistics closes the list and reopens
    // it on success and on failure alike; after a failure the earlier rows are laid out again.
    layOutGrid(DBGrid2, StatisticsWidths);
}

void TdqkccxForm::SpeedButton10Click()
{
    const db::Dataset* statistics = DBGrid2->dataset();
    if (!statistics || !statistics->hasCurrentRow()) return;
    ShowGoodsMovements(statistics->field("商品编号").asString(), statistics->field("商品名称").asString());
}

void TdqkccxForm::SpeedButton11Click()
{
    inventory::PrintGoodsMovementStatistics(DateEdit1->text(), DateEdit2->text());
}

void TdqkccxForm::formClose()
{
    Panel7->hide();
    ui::guarded([] { inventory::CloseStockQueryLists(); });
}

// The press is not consumed: after opening the pop-up it goes on to the base class, whose answer
// decides whether Edit1 still receives it. The mouse button is not tested, so any of them opens
// the pop-up.
bool TdqkccxForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress) Edit1Click();
    return ui::Form::eventFilter(watched, event);
}

namespace inventory {

void OpenStockQuery(const QString& caption)
{
    {
        // Lives only in this block, so the busy cursor ends before showModal, which does not
        // return until the window closes.
        ui::BusyCursor busy;
        dqkccxForm->prepare(caption);
    }
    dqkccxForm->showModal();
}

} // namespace inventory
