/*
 * Fills a work list with stock goods and hands the chosen one to the quantity dialog. pick()
 * resets the boxes, empties the work list and shows the window modal; both query buttons go
 * through refill(), which closes the dataset, runs the fill and opens it again; BitBtn3Click turns
 * the current record into a row for jthckxgspForm. The dataset from ADODS_jthsp() is shared by the
 * grid and these steps, and formClose() leaves it unfiltered and closed. The category panel sets
 * CategoryId, which takes effect with the next conditional query.
 */
#include "inventory/jthckpickerform.h"

#include "basedata/categorytree.h"
#include "basedata/goodsfacts.h"
#include "inventory/datasets.h"
#include "inventory/jthckxgspform.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/linedialog.h"
#include "platform/ui/messages.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace inventory {
namespace {

const QList<int> ListWidths = {80, 120, 80, 60, 80, 60, 75, 75};

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    QLineEdit* e = ui::kit::edit(parent, name, 60);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::DecimalKeyFilter(e);
    ui::DefaultOnEmptyExit(e);
    return e;
}

// The box's number; an empty box becomes "0" first. Nothing, with the
// message and the focus in the box, for a text that is no number.
std::optional<double> readBox(QLineEdit* box)
{
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    const std::optional<double> n = ui::LineDialog::readNumber(box->text());
    if (!n) {
        ui::showError(QStringLiteral("数量不是有效的数字！"));
        box->setFocus();
        box->selectAll();
    }
    return n;
}

} // namespace

ReferencePickerForm::ReferencePickerForm(ReferenceKind kind, QWidget* parent)
    : ui::Form(parent), mKind(kind)
{
    const bool buy = kind == ReferenceKind::Buy;
    setWindowTitle(buy ? QStringLiteral("添加参考进货商品") : QStringLiteral("添加退货参考商品"));

    GroupBox1 = new QGroupBox(QStringLiteral("查询库存商品"), this);
    GroupBox1->setObjectName("GroupBox1");
    DateEdit1 = ui::kit::dateBox(GroupBox1, "DateEdit1");
    DateEdit2 = ui::kit::dateBox(GroupBox1, "DateEdit2");
    Edit1 = ui::kit::edit(GroupBox1, "Edit1", 140);
    Edit1->setReadOnly(true);
    Edit2 = numberBox(GroupBox1, "Edit2");
    Edit3 = numberBox(GroupBox1, "Edit3");
    // The captions word the test on X and Y for each kind. With both at 1, goods with 5 sold and
    // 10 in stock meet the buying wording through sales alone, while the returning wording joins
    // its halves with "and" and fails because 5 is not below 1.
    xCaption = ui::kit::caption(GroupBox1, buy ? "销售量大于" : "销售量小于");
    yCaption = ui::kit::caption(GroupBox1, buy ? "或库存小于" : "且库存大于");
    BitBtn1 = ui::kit::button(GroupBox1, "BitBtn1", "查询");
    BitBtn2 = ui::kit::button(GroupBox1, "BitBtn2", "全部");
    BitBtn3 = ui::kit::button(GroupBox1, "BitBtn3", buy ? "添加到参考进货" : "添加到参考退货");
    auto* conditions = new QVBoxLayout(GroupBox1);
    conditions->addLayout(ui::kit::row({ui::kit::caption(GroupBox1, "查询条件："), ui::kit::caption(GroupBox1, "起始日期从："),
                                        DateEdit1, ui::kit::caption(GroupBox1, "至"), DateEdit2,
                                        ui::kit::caption(GroupBox1, "商品类别为："), Edit1}));
    conditions->addLayout(ui::kit::row({xCaption, Edit2, yCaption, Edit3, BitBtn1, BitBtn2, BitBtn3}));

    DBGrid1 = ui::kit::grid(this, "DBGrid1", ADODS_jthsp());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(DBGrid1, 1);
    resize(760, 480);

    // The category tree lies over the list until a category is taken.
    Panel7 = new QFrame(this);
    Panel7->setObjectName("Panel7");
    Panel7->setFrameShape(QFrame::Box);
    Panel7->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(Panel7);
    TreeView1 = new basedata::CategoryTreeView(Panel7);
    TreeView1->setObjectName("TreeView1");
    panel->addWidget(TreeView1, 1);
    BitBtn4 = ui::kit::button(Panel7, "BitBtn4", "确定");
    BitBtn5 = ui::kit::button(Panel7, "BitBtn5", "取消");
    panel->addLayout(ui::buttonRow({BitBtn4, BitBtn5}));
    // The panel belongs to no layout, so its place is set by hand: it ends at 495 + 250 = 745 and
    // 104 + 300 = 404, inside the 760 by 480 set above. Check these numbers when that size or the
    // rows above the grid change.
    Panel7->setGeometry(495, 104, 250, 300);   // under the category box, clear of the buttons
    Panel7->hide();

    // A QLineEdit has no clicked signal, so eventFilter turns mouse presses and keys on the
    // category box into Edit1Click.
    Edit1->installEventFilter(this);
    TreeView1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &ReferencePickerForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ReferencePickerForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ReferencePickerForm::BitBtn3Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ReferencePickerForm::DBGrid1DblClick);
    connect(BitBtn4, &QPushButton::clicked, this, &ReferencePickerForm::BitBtn4Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &ReferencePickerForm::TreeView1DblClick);
    connect(BitBtn5, &QPushButton::clicked, this, &ReferencePickerForm::BitBtn5Click);
}

void ReferencePickerForm::pick()
{
    Edit1->setText(basedata::RootCategoryName);
    Edit2->setText(QStringLiteral("1"));
    Edit3->setText(QStringLiteral("1"));
    const QDate today = QDate::currentDate();
    // Counted in days, not months: opened on 31 March, the period starts on 1 March.
    DateEdit1->setDate(today.addDays(-30));
    DateEdit2->setDate(today);
    // Must agree with the root name put in Edit1 above, since the query reads the number and the
    // operator sees only the name.
    CategoryId = 0;
    Panel7->hide();
    const bool ready = ui::guarded([this] {
        db::Dataset* list = ADODS_jthsp();
        // Closed first, emptied, then opened, so the grid starts from the emptied table and not
        // from rows of an earlier visit. If a step fails, ready is false and the window is not
        // shown.
        list->close();
        EmptyWorkList();
        list->open();
        layOutList();
    });
    if (ready) showModal();
}

void ReferencePickerForm::refill(const std::function<void()>& fill)
{
    ui::BusyCursor busy;
    db::Dataset* list = ADODS_jthsp();
    // A filter left on the dataset would hide rows of the new result.
    list->setFiltered(false);
    list->close();
    // A failed fill has rolled back: the list shows what it held before.
    ui::guarded(fill);
    // Guarded apart from the fill, so the list is opened again even when the fill failed.
    ui::guarded([&] { list->open(); });
    layOutList();
}

void ReferencePickerForm::layOutList()
{
    ui::kit::layOutGrid(DBGrid1, ListWidths);
}

void ReferencePickerForm::BitBtn1Click()
{
    if (!ui::kit::queryDatesValid(DateEdit1, DateEdit2)) return;
    // X is checked before Y and each failure returns at once, so two bad boxes give one message,
    // with the focus in the first.
    const std::optional<double> x = readBox(Edit2);
    if (!x) return;
    const std::optional<double> y = readBox(Edit3);
    if (!y) return;
    const ReferenceQuery query{DateEdit1->date(), DateEdit2->date(), CategoryId, *x, *y};
    refill([&] { ListSuggestedGoods(mKind, query); });
}

// Uses only the two dates: the category, X and Y stay in their boxes but play no part here.
void ReferencePickerForm::BitBtn2Click()
{
    if (!ui::kit::queryDatesValid(DateEdit1, DateEdit2)) return;
    const QDate from = DateEdit1->date(), to = DateEdit2->date();
    refill([&] { ListAllGoods(from, to); });
}

void ReferencePickerForm::Edit1Click()
{
    // With the tree already open, another click must not rebuild it and disturb the node the
    // operator is on.
    if (Panel7->isVisible()) return;
    ui::guarded([this] {
        // Built before the panel is shown, so a failed read leaves the panel hidden and the list
        // usable.
        TreeView1->rebuild();
        Panel7->raise();
        Panel7->show();
        TreeView1->setFocus();
    });
}

void ReferencePickerForm::BitBtn4Click()
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    // Goods hang on categories without sub-categories; the root means all.
    const bool root = !node->parent() && node->text(0) == basedata::RootCategoryName;
    // A category with sub-categories is refused without a message, and the panel stays open for a
    // deeper choice.
    if (!root && node->childCount() > 0) return;
    CategoryId = root ? 0 : basedata::NodeData(node).CategoryId;
    Edit1->setText(node->text(0));
    Panel7->hide();
    Edit2->setFocus();
}

void ReferencePickerForm::TreeView1DblClick()
{
    // The first press of the double click has already made the item current, which is what
    // BitBtn4Click reads.
    BitBtn4Click();
}

void ReferencePickerForm::BitBtn5Click()
{
    Panel7->hide();
    Edit1->setFocus();
}

void ReferencePickerForm::BitBtn3Click()
{
    db::Dataset* list = ADODS_jthsp();
    if (!list->hasCurrentRow()) return;
    ui::guarded([&] {
        // The maker and the remark are taken from the goods record, the other values from the work
        // list. When the code finds no goods, nothing is opened.
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(list->field("商品编号").asString());
        if (!goods) return;
        ReferenceRow row;
        row.goods = list->field("商品编号").asString();
        row.name = list->field("商品名称").asString();
        row.model = list->field("规格型号").asString();
        row.unit = list->field("单位").asString();
        row.colour = list->field("颜色").asString();
        row.stock = list->field("库存数量").asFloat();
        row.supplier = goods->maker;
        // row.quantity is not filled in, because addGoods clears the quantity box anyway. The
        // picker stays open behind the dialog, so several goods can be added in turn.
        jthckxgspForm->addGoods(mKind, row, goods->remark);
    });
}

void ReferencePickerForm::DBGrid1DblClick()
{
    BitBtn3Click();
}

// Returning true ends the event here. Without that, Enter or Escape in the tree could travel up to
// the dialog and press a default button or close the whole window instead of just the panel.
bool ReferencePickerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress) {
        Edit1Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Edit1 && (ui::isEnterKeyCode(key) || key == Qt::Key_Space)) {
            Edit1Click();
            return true;
        }
        if (watched == TreeView1 && ui::isEnterKeyCode(key)) {
            BitBtn4Click();
            return true;
        }
        if (watched == TreeView1 && key == Qt::Key_Escape) {
            BitBtn5Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void ReferencePickerForm::formClose()
{
    db::Dataset* list = ADODS_jthsp();
    list->setFiltered(false);
    list->close();
    Panel7->hide();
}

} // namespace inventory
