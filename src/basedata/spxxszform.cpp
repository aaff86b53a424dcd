/*
 * Runs the goods hub, where a category tree and search boxes narrow one shared goods list, and
 * buttons act on the list's current row or on the selected node. OpenGoodsHub resets the single
 * form, opens the list with the disabled goods filtered out and shows the window; closing it drops
 * the filter and closes the list. The tree's selection is held as a position in NodeIndex, which
 * selectedNode turns back into a node. Changes to goods reach the list through the data module's
 * tablesChanged signal and the reopener, so the handlers do not refresh it themselves.
 */
#include "basedata/spxxszform.h"

#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/drspxxform.h"
#include "basedata/editlbform.h"
#include "basedata/goods.h"
#include "basedata/spxxszreportform.h"
#include "basedata/spxxszsform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listform.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TspxxszForm* spxxszForm = nullptr;

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return ui::makeButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
}

// The list's starting filter, also restored when the check box is unticked.
db::Filter notDisabled()
{
    return db::Filter().equals("禁用", QStringLiteral("否"));
}

// This dataset belongs to the data module and is not private to the hub: the goods editor reads
// its current row from the same object when it opens for a change.
db::Dataset* goodsList()
{
    return vekoralDMForm->ADODS_spxx;
}

} // namespace

TspxxszForm::TspxxszForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("spxxszForm");
    setWindowTitle(QStringLiteral("商品信息"));

    auto* categories = new QGroupBox(QStringLiteral("类别信息"), this);
    auto* left = new QVBoxLayout(categories);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("类别名称："), categories));
    Edit1 = new QLineEdit(categories);
    Edit1->setObjectName("Edit1");
    searchRow->addWidget(Edit1);
    left->addLayout(searchRow);
    TreeView1 = new QTreeWidget(categories);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Item views receive mouse events on their viewport, so a filter on the tree itself would miss
    // the presses. The position in such an event is also already in the coordinates that itemAt
    // expects.
    TreeView1->viewport()->installEventFilter(this);
    left->addWidget(TreeView1, 1);
    auto* categoryButtons = new QHBoxLayout;
    BitBtn1 = button(categories, "BitBtn1", "增加类别");
    BitBtn2 = button(categories, "BitBtn2", "修改类别");
    BitBtn3 = button(categories, "BitBtn3", "删除类别");
    categoryButtons->addWidget(BitBtn1);
    categoryButtons->addWidget(BitBtn2);
    categoryButtons->addWidget(BitBtn3);
    left->addLayout(categoryButtons);
    auto* note = new QLabel(QStringLiteral("注：请首先建立商品类别，然后\n录入相应的商品资料。"), categories);
    note->setStyleSheet("color: red;");
    left->addWidget(note);
    categories->setFixedWidth(240);

    auto* goods = new QGroupBox(QStringLiteral("商品列表"), this);
    auto* right = new QVBoxLayout(goods);
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = button(goods, "SpeedButton1", "增加");
    SpeedButton2 = button(goods, "SpeedButton2", "修改");
    SpeedButton3 = button(goods, "SpeedButton3", "删除");
    SpeedButton6 = button(goods, "SpeedButton6", "禁用");
    SpeedButton7 = button(goods, "SpeedButton7", "打印");
    SpeedButton8 = button(goods, "SpeedButton8", "导入");
    SpeedButton5 = button(goods, "SpeedButton5", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton5})
        buttons->addWidget(b);
    buttons->addStretch();
    right->addLayout(buttons);
    auto* searchGoods = new QHBoxLayout;
    searchGoods->addWidget(new QLabel(QStringLiteral("商品信息查询："), goods));
    Edit2 = new QLineEdit(goods);
    Edit2->setObjectName("Edit2");
    searchGoods->addWidget(Edit2, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("显示禁用商品"), goods);
    CheckBox1->setObjectName("CheckBox1");
    searchGoods->addWidget(CheckBox1);
    right->addLayout(searchGoods);
    DBGrid1 = new ui::DBGrid(goods);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(goodsList());
    right->addWidget(DBGrid1, 1);
    // A committed change to the goods reopens the list, filter, layout and current goods kept.
    mReopener = new ui::ListReopener(goodsList(), {QStringLiteral("商品信息")}, this);
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(categories);
    layout->addWidget(goods, 1);
    setFixedSize(960, 560);

    connect(SpeedButton1, &QPushButton::clicked, this, &TspxxszForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspxxszForm::SpeedButton2Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TspxxszForm::DBGrid1DblClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspxxszForm::SpeedButton3Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TspxxszForm::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TspxxszForm::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TspxxszForm::SpeedButton8Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TspxxszForm::SpeedButton5Click);
    connect(Edit2, &QLineEdit::textChanged, this, &TspxxszForm::Edit2Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TspxxszForm::CheckBox1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TspxxszForm::Edit1KeyPress);
    connect(BitBtn1, &QPushButton::clicked, this, &TspxxszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TspxxszForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TspxxszForm::BitBtn3Click);
    // The category buttons act on the selected node, however it was selected.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { NodeIndex = basedata::AbsoluteIndex(TreeView1, current); });
    FormCreate();
}

void TspxxszForm::FormCreate()
{
    NodeIndex = -1;
}

// Catches presses on the tree even when the pressed node is already current, a case that
// currentItemChanged does not report. The event is then passed on, so the tree still selects and
// expands as usual.
bool TspxxszForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        TreeView1MouseDown(TreeView1->itemAt(press->position().toPoint()));
    }
    return ui::Form::eventFilter(watched, event);
}

// Looks the node up anew from NodeIndex at each call, so no pointer to a deleted or rebuilt node
// is kept. Callers must test the result for nullptr.
QTreeWidgetItem* TspxxszForm::selectedNode() const
{
    return basedata::NodeAtAbsoluteIndex(TreeView1, NodeIndex);
}

void TspxxszForm::SpeedButton1Click()
{
    ui::guarded([this] {
        // An empty result means the editor was left without saving. Otherwise the new goods number
        // goes to the reopener, so that the reopened list can stand on the goods just added.
        if (const auto added = basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub))
            mReopener->showAfterReopen(QStringLiteral("商品编号"), *added);
    });
}

void TspxxszForm::SpeedButton2Click()
{
    ui::guarded([] { basedata::OpenGoodsEditorForEdit(); });
}

void TspxxszForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void TspxxszForm::SpeedButton3Click()
{
    db::Dataset* list = goodsList();
    // Delete works on the current row, so it needs an open list with at least one row. The check
    // comes before the question, which would otherwise be asked about nothing.
    if (!list->isOpen() || list->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该商品信息？"))) return;
    ui::guarded([list] {
        // The list reopens on the notice of the deletion, on the goods that took its row.
        const QString table = basedata::DeleteGoods(list->field("编号").asInteger(), list->field("商品编号").asString());
        // A non-empty result means the goods is already used in business records and was kept; its
        // text is only tested, not shown.
        if (!table.isEmpty()) ui::showWarning(QStringLiteral("该商品已经发生业务，不能删除！"));
    });
}

void TspxxszForm::SpeedButton6Click()
{
    db::Dataset* list = goodsList();
    if (!list->isOpen() || list->isEmpty()) return;
    ui::guarded([list] { basedata::ToggleGoodsDisabled(list); });
}

void TspxxszForm::SpeedButton7Click()
{
    db::Dataset* list = goodsList();
    // Unlike delete and disable, printing needs no current row, so only an unopened list is turned
    // away.
    if (!list->isOpen()) return;
    ui::guarded([list] { basedata::PrintGoodsList(list); });
}

void TspxxszForm::SpeedButton8Click()
{
    basedata::OpenGoodsImport();
    // The import's notice has the list reopened; the operator sees the new goods as the import window closes.
    if (mReopener->pending()) ui::guarded([this] { mReopener->reopenNow(); });
}

void TspxxszForm::SpeedButton5Click()
{
    close();
}

// The dataset outlives this window, so its filter is switched off as well as the data closed; the
// next user of the dataset does not inherit the hub's filter.
void TspxxszForm::formClose()
{
    db::Dataset* list = goodsList();
    list->setFiltered(false);
    list->close();
}

void TspxxszForm::Edit2Change()
{
    // An emptied box shows every goods, disabled ones too.
    const QString typed = Edit2->text().trimmed();
    // The filter is built from the typed text alone: trimmed text is searched in both the goods
    // number and the goods name, and the state of the check box is not consulted.
    ui::applyFilter(goodsList(), typed.isEmpty() ? db::Filter() : db::Filter::search({"商品编号", "商品名称"}, typed));
}

void TspxxszForm::CheckBox1Click()
{
    ui::applyFilter(goodsList(), CheckBox1->isChecked() ? db::Filter() : notDisabled());
}

// A press beside the nodes leaves NodeIndex as it was, but still calls FilterByCategoryNode with
// nullptr, so that function has to accept a null node.
void TspxxszForm::TreeView1MouseDown(QTreeWidgetItem* node)
{
    if (node) NodeIndex = basedata::AbsoluteIndex(TreeView1, node);
    basedata::FilterByCategoryNode(goodsList(), node);
}

void TspxxszForm::Edit1KeyPress()
{
    const QString typed = Edit1->text().trimmed();
    if (typed.isEmpty()) return;
    QTreeWidgetItem* node = basedata::FindNodeByCaption(TreeView1, typed);
    if (!node) return;
    TreeView1->setFocus();
    // Making the node current fires currentItemChanged, which stores its position in NodeIndex for
    // the category buttons. It causes no mouse press, so the list has to be filtered explicitly
    // below.
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToItem(node);
    basedata::FilterOnCategory(goodsList(), basedata::NodeData(node).CategoryId);
}

// The selected node becomes the parent of the new category. The root is allowed here, unlike in
// the change and delete handlers, since top categories hang on it. The tree gets its new node only
// after the dialog returned a category, so a cancelled dialog leaves it untouched.
void TspxxszForm::BitBtn1Click()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node) return;
    ui::guarded([&] {
        const auto added = basedata::OpenCategoryDialog(true, NodeIndex, basedata::NodeData(node));
        if (!added) return;
        QTreeWidgetItem* child = basedata::AddCategoryNode(TreeView1, node, *added);
        TreeView1->scrollToItem(child);
    });
}

void TspxxszForm::BitBtn2Click()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node || !node->parent()) return;   // nothing, or the root
    ui::guarded([&] {
        // The id comes from the node's data, but the name from its caption, because a rename below
        // updates the caption alone.
        const auto renamed =
            basedata::OpenCategoryDialog(false, NodeIndex, {basedata::NodeData(node).CategoryId, node->text(0)});
        if (renamed) node->setText(0, renamed->CategoryName);
    });
}

void TspxxszForm::BitBtn3Click()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node || !node->parent()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该商品类型？"))) return;
    ui::guarded([this, node] {
        // Whether there are sub-categories is read from the tree and passed in. Both refusals
        // return before the node is touched, so the tree loses a node only when the category was
        // deleted.
        switch (basedata::DeleteCategory(basedata::NodeData(node).CategoryId, node->childCount() > 0)) {
        case basedata::CategoryRefusal::HasChildren:
            ui::showError(QStringLiteral("该类型下有子类型，不能删除！"));
            return;
        case basedata::CategoryRefusal::HasGoods:
            ui::showError(QStringLiteral("该类型下有商品信息，不能删除！"));
            return;
        case basedata::CategoryRefusal::None:
            break;
        }
        // Deleting the item also takes it out of the tree, and Qt may then make a neighbour
        // current, which the currentItemChanged connection would record in NodeIndex. The
        // selection and the index are therefore cleared after the deletion, not before.
        delete node;
        // No node counts as selected until the operator selects one.
        TreeView1->setCurrentItem(nullptr);
        TreeView1->clearSelection();
        NodeIndex = -1;
    });
}

namespace basedata {

// Widths are matched to columns by field name, so the order of fields in the query does not matter
// and a field the dataset lacks is skipped. A width of 0 hides a column: 商品编号 gets 80, while 编号
// and 禁用 stay in the data, out of sight. A grid without a dataset is left alone.
void ApplyGoodsGridLayout(ui::DBGrid* grid)
{
    static const QList<QPair<const char*, int>> columns = {
        {"编号", 0},       {"商品编号", 80},  {"商品名称", 120}, {"单位", 50},     {"规格型号", 50},
        {"颜色", 60},      {"禁用", 0},       {"类别编号", 0},   {"最低库存", 80}, {"预设进价", 50},
        {"预设售价", 90},  {"最近进价", 60},  {"成本价", 60},    {"提成金额", 60}, {"库存数量", 60},
        {"销售总数", 60},  {"销售总额", 60},  {"生产厂商", 150}, {"备注", 200},    {"商品条码", 0},
        {"进货日期", 0}};
    db::Dataset* ds = grid->dataset();
    if (!ds) return;
    for (const auto& [name, width] : columns) {
        const int column = ds->fieldIndex(QString::fromUtf8(name));
        if (column >= 0) grid->setColumnWidth(column, width);
    }
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Works on the one form object that is used for each opening, so whatever the last visit left
// behind is reset here first.
void OpenGoodsHub()
{
    TspxxszForm* f = spxxszForm;
    BuildCategoryTree(f->TreeView1);
    // Relies on BuildCategoryTree leaving at least one top-level node; on an empty tree
    // topLevelItem(0) would be nullptr.
    f->TreeView1->topLevelItem(0)->setExpanded(true);
    f->NodeIndex = -1;   // the old nodes are gone
    f->Edit1->clear();
    // Clearing a filled box or unticking a ticked one fires Edit2Change or CheckBox1Click, and
    // each of them applies a filter of its own. The resets must therefore come before the list is
    // closed and given its starting filter, or they would override it.
    f->Edit2->clear();
    f->CheckBox1->setChecked(false);
    db::Dataset* list = goodsList();
    list->close();
    list->setFilter(notDisabled());
    list->setFiltered(true);
    list->open();
    // The layout follows the open because it looks up column positions in the dataset's fields.
    ApplyGoodsGridLayout(f->DBGrid1);
    f->showModal();
}

} // namespace basedata
