/*
 * Adds or changes one goods in a single reused dialog. The two opening functions reset it, fill
 * the boxes and set AddMode, CallerMode and CategoryId before showing it; save then gathers the
 * boxes into a GoodsRecord and passes that to SaveGoods. Sale prices and extra barcodes are edited
 * in their own windows but held here as drafts, and they travel with the record, so cancelling
 * drops them too. After a save, SavedNumber carries the goods number back to the caller, and an
 * opening from the purchase side also gets the goods through a signal.
 */
#include "basedata/spxxszsform.h"

#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/datasets.h"
#include "basedata/spjbxxform.h"
#include "basedata/spsjlbform.h"
#include "basedata/sptmszform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TspxxszsForm* spxxszsForm = nullptr;

namespace {

constexpr int FormWidth = 600;
// A purchase price and a cost keep three places, as the moving average
// leaves the cost; a sale price the four of a money column.
constexpr int PurchasePricePlaces = 3;
constexpr int SalePricePlaces = 4;

// Two places are the default; the purchase price, sale price and cost boxes ask for more, which
// leaves the default to the commission box.
ui::CurrencyEdit* moneyBox(QWidget* parent, const char* name, int decimals = 2)
{
    auto* e = new ui::CurrencyEdit(parent);
    e->setObjectName(name);
    e->setDecimals(decimals);
    return e;
}

// With freeText the operator may type a value outside the list, as for the model. Without it only
// listed entries can be chosen, and index -1 stands for no choice.
QComboBox* combo(QWidget* parent, const char* name, bool freeText)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(freeText);
    c->setInsertPolicy(QComboBox::NoInsert);   // Enter moves on; it adds nothing to the list
    return c;
}

QPushButton* smallButton(QWidget* parent, const char* name, const QString& hint)
{
    QPushButton* b = ui::kit::pickerButton(parent, name);
    b->setToolTip(hint);
    return b;
}

// A box and its button side by side in one grid cell.
QWidget* withButton(QWidget* parent, QWidget* box, QPushButton* button)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(box, 1);
    row->addWidget(button);
    box->setParent(w);
    button->setParent(w);
    return w;
}

// One logical column takes two grid columns, label then field: column 1 puts the label in grid
// column 2 and the field in 3. The label shares the field's parent, so the field must already have
// one.
void addPair(QGridLayout* grid, int row, int column, const QString& label, QWidget* field)
{
    grid->addWidget(new QLabel(label, field->parentWidget()), row, column * 2);
    grid->addWidget(field, row, column * 2 + 1);
}

} // namespace

using namespace ui::kit;

TspxxszsForm::TspxxszsForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("商品信息设置"), parent)
{
    setObjectName("spxxszsForm");

    auto* goods = new QGroupBox(QStringLiteral("商品信息"), this);
    auto* grid = new QGridLayout(goods);
    Edit1 = edit(goods, "Edit1");
    // The text is only the display of CategoryId. Typing is blocked so that the name shown and the
    // id saved cannot drift apart.
    Edit1->setReadOnly(true);
    Edit1->setToolTip(QStringLiteral("点击后面按钮选择所属类别"));
    SpeedButton5 = smallButton(goods, "SpeedButton5", QStringLiteral("选择所属类别"));
    addPair(grid, 0, 0, QStringLiteral("所属类别："), withButton(goods, Edit1, SpeedButton5));
    Edit2 = edit(goods, "Edit2");
    addPair(grid, 0, 1, QStringLiteral("商品编号："), Edit2);
    Edit3 = edit(goods, "Edit3");
    addPair(grid, 1, 0, QStringLiteral("商品名称："), Edit3);
    ComboBox2 = combo(goods, "ComboBox2", true);
    SpeedButton1 = smallButton(goods, "SpeedButton1", QStringLiteral("设置规格型号"));
    addPair(grid, 1, 1, QStringLiteral("规格型号："), withButton(goods, ComboBox2, SpeedButton1));
    ComboBox3 = combo(goods, "ComboBox3", false);
    SpeedButton2 = smallButton(goods, "SpeedButton2", QStringLiteral("设置商品单位"));
    addPair(grid, 2, 0, QStringLiteral("单    位："), withButton(goods, ComboBox3, SpeedButton2));
    ComboBox4 = combo(goods, "ComboBox4", false);
    SpeedButton3 = smallButton(goods, "SpeedButton3", QStringLiteral("设置商品颜色"));
    addPair(grid, 2, 1, QStringLiteral("颜    色："), withButton(goods, ComboBox4, SpeedButton3));
    Edit4 = edit(goods, "Edit4");
    addPair(grid, 3, 0, QStringLiteral("库存下限："), Edit4);
    CurrencyEdit1 = moneyBox(goods, "CurrencyEdit1", PurchasePricePlaces);
    addPair(grid, 3, 1, QStringLiteral("预设进价："), CurrencyEdit1);
    CurrencyEdit2 = moneyBox(goods, "CurrencyEdit2", SalePricePlaces);
    SpeedButton4 = smallButton(goods, "SpeedButton4", QStringLiteral("设置商品售价"));
    addPair(grid, 4, 0, QStringLiteral("预设售价："), withButton(goods, CurrencyEdit2, SpeedButton4));
    CurrencyEdit4 = moneyBox(goods, "CurrencyEdit4");
    addPair(grid, 4, 1, QStringLiteral("销售提成："), CurrencyEdit4);
    Edit8 = edit(goods, "Edit8");
    SpeedButton6 = smallButton(goods, "SpeedButton6", QStringLiteral("点击此处可以为商品设置\n多个条码，即一品多码。"));
    addPair(grid, 5, 0, QStringLiteral("商品条码："), withButton(goods, Edit8, SpeedButton6));
    Edit5 = edit(goods, "Edit5");
    addPair(grid, 5, 1, QStringLiteral("生产厂商："), Edit5);
    Edit6 = edit(goods, "Edit6");
    grid->addWidget(new QLabel(QStringLiteral("备    注："), goods), 6, 0);
    // Spans grid columns 1 to 3, the width of the other rows' first field, second label and second
    // field.
    grid->addWidget(Edit6, 6, 1, 1, 3);

    CheckBox1 = new QCheckBox(QStringLiteral("期初设定"), this);
    CheckBox1->setObjectName("CheckBox1");
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    auto* opening = new QGridLayout(GroupBox2);
    Edit7 = edit(GroupBox2, "Edit7");
    addPair(opening, 0, 0, QStringLiteral("期初库存："), Edit7);
    CurrencyEdit3 = moneyBox(GroupBox2, "CurrencyEdit3", PurchasePricePlaces);
    addPair(opening, 0, 1, QStringLiteral("成本价："), CurrencyEdit3);
    ComboBox5 = combo(GroupBox2, "ComboBox5", false);
    addPair(opening, 0, 2, QStringLiteral("存放仓库："), ComboBox5);

    body()->addWidget(goods);
    body()->addWidget(CheckBox1);
    body()->addWidget(GroupBox2);
    body()->addStretch();

    // The category picker lies over the editor until a category is taken.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    auto* picker = new QVBoxLayout(Panel1);
    TreeView1 = new basedata::CategoryTreeView(Panel1);
    TreeView1->setObjectName("TreeView1");
    picker->addWidget(TreeView1, 1);
    BitBtn3 = ui::makeButton(Panel1, "BitBtn3", QStringLiteral("确定"));
    BitBtn4 = ui::makeButton(Panel1, "BitBtn4", QStringLiteral("取消"));
    picker->addLayout(ui::buttonRow({BitBtn3, BitBtn4}));
    // The panel is in no layout, so its place is fixed by hand: it covers x 100 to 360 and y 40 to
    // 320 of the dialog.
    Panel1->setGeometry(100, 40, 260, 280);
    Panel1->hide();

    ui::DecimalKeyFilter(Edit4);
    ui::DecimalKeyFilter(Edit7);
    ui::DefaultOnEmptyExit(Edit4);
    ui::DefaultOnEmptyExit(Edit7);
    // The keyboard's way into the category picker and through it.
    Edit1->installEventFilter(this);
    TreeView1->installEventFilter(this);

    // clicked fires for the operator's clicks but not for setChecked. The opening functions can
    // thus untick the box without running the handler, and OpenGoodsEditorForAdd has to disable
    // the three opening boxes itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &TspxxszsForm::CheckBox1Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TspxxszsForm::BitBtn3Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TspxxszsForm::TreeView1DblClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TspxxszsForm::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TspxxszsForm::SpeedButton6Click);

    showOpeningStock(false);
}

// Returning true swallows the key. Otherwise Enter would go on to the dialog's own handling, and
// Escape in the tree would close the whole editor instead of just the picker. Both Enter keys
// count, the main one and the keypad's.
bool TspxxszsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == Edit1 && (enter || key == Qt::Key_Space)) {
            SpeedButton5Click();
            return true;
        }
        if (watched == TreeView1 && enter) {
            BitBtn3Click();
            return true;
        }
        if (watched == TreeView1 && key == Qt::Key_Escape) {
            BitBtn4Click();
            return true;
        }
    }
    return ui::EditDialog::eventFilter(watched, event);
}

void TspxxszsForm::showOpeningStock(bool on)
{
    // Kept apart from the widgets' visibility, since record needs to know whether opening stock
    // was offered at all. The dialog is 430 high with the group and 365 without it.
    mOpeningStock = on;
    CheckBox1->setVisible(on);
    GroupBox2->setVisible(on);
    setFixedSize(FormWidth, on ? 430 : 365);
}

void TspxxszsForm::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    Edit7->setEnabled(on);
    CurrencyEdit3->setEnabled(on);
    ComboBox5->setEnabled(on);
    if (on) {
        Edit7->setFocus();
    } else {
        // Unticking discards the quantity and the cost, so ticking again starts from blank values.
        // The warehouse keeps its choice.
        Edit7->clear();
        CurrencyEdit3->setValue(Money());
    }
}

void TspxxszsForm::SpeedButton5Click()
{
    // With the picker already open, a second press must not rebuild the tree and lose the node
    // being chosen.
    if (Panel1->isVisible()) return;
    ui::guarded([this] {
        // The tree is rebuilt before the panel is shown, so a failure in loading leaves the picker
        // hidden. It is raised because it overlaps the other widgets of the dialog.
        TreeView1->rebuild();
        Panel1->raise();
        Panel1->show();
        TreeView1->setFocus();
    });
}

void TspxxszsForm::BitBtn3Click()
{
    // Goods hang on categories without sub-categories only.
    const std::optional<basedata::TNodeData> chosen = TreeView1->chosenCategory();
    // Without a valid choice the picker stays open and the earlier category stands.
    if (!chosen) return;
    // Id and name are set together; record takes both, so changing one without the other would
    // save a mismatched pair.
    CategoryId = chosen->CategoryId;
    Edit1->setText(chosen->CategoryName);
    Panel1->hide();
    if (QWidget* next = nextBox(SpeedButton5)) next->setFocus();
}

void TspxxszsForm::TreeView1DblClick()
{
    BitBtn3Click();
}

void TspxxszsForm::BitBtn4Click()
{
    Panel1->hide();
    SpeedButton5->setFocus();
}

namespace {

// The list editor of a kind; the box is refilled as it left the list.
void editList(QComboBox* box, basedata::ListKind kind)
{
    ui::guarded([&] {
        // An editor left without a result keeps the box as it is, including its current choice.
        if (const auto picked = basedata::OpenListEditor(kind)) basedata::RefillPickList(box, kind, *picked);
    });
}

} // namespace

void TspxxszsForm::SpeedButton1Click()
{
    editList(ComboBox2, basedata::ListKind::Model);
}

void TspxxszsForm::SpeedButton2Click()
{
    editList(ComboBox3, basedata::ListKind::Unit);
}

void TspxxszsForm::SpeedButton3Click()
{
    editList(ComboBox4, basedata::ListKind::Colour);
}

// Prices are loaded on the first press only and then kept in PriceDraft, so opening the list again
// shows the earlier edits. They are saved together with the goods, not here. A number is required
// first because it is the key for loading the prices.
void TspxxszsForm::SpeedButton4Click()
{
    const QString number = Edit2->text().trimmed();
    if (number.isEmpty()) {
        ui::showWarning(QStringLiteral("请输入商品编号！"));
        Edit2->setFocus();
        return;
    }
    ui::guarded([&] {
        if (!PriceDraft) {
            // A new goods starts with its own five prices, never those of an earlier goods.
            QList<basedata::SalePrice> prices = AddMode ? QList<basedata::SalePrice>() : basedata::LoadSalePrices(number);
            // A goods without stored prices gets the default set, so the price list does not open
            // empty.
            PriceDraft = prices.isEmpty() ? basedata::DefaultSalePrices() : prices;
        }
        // Choosing a price only fills the sale price box; leaving the list without a choice keeps
        // the box's amount.
        if (const auto chosen = basedata::ChooseSalePrice(*PriceDraft, basedata::PriceListCaller::GoodsEditor))
            CurrencyEdit2->setValue(*chosen);
    });
}

// The barcodes shown come from the draft if there is one, otherwise from an empty list for a new
// goods or from the stored list for an existing one. The editor's current texts are passed along
// for display, so unsaved changes to name, model or colour already appear there.
void TspxxszsForm::SpeedButton6Click()
{
    const QString number = Edit2->text().trimmed();
    if (number.isEmpty()) {
        ui::showError(QStringLiteral("商品编号不能为空！"));
        Edit2->setFocus();
        return;
    }
    ui::guarded([&] {
        const QStringList barcodes =
            BarcodeDraft ? *BarcodeDraft : (AddMode ? QStringList() : basedata::LoadBarcodes(number));
        const basedata::BarcodeOwner goods{number, Edit3->text().trimmed(), ComboBox2->currentText().trimmed(),
                                           ComboBox4->currentText().trimmed()};
        // A confirmed list replaces the whole draft, even when it is empty; after 退出 the earlier
        // draft, or its absence, remains.
        if (auto edited = basedata::EditBarcodes(goods, barcodes)) BarcodeDraft = *edited;
    });
}

// Copies the boxes as they stand, without trimming or checking, so SaveGoods gets the raw texts.
// The list boxes for unit, colour and warehouse yield an empty string when nothing is chosen.
basedata::GoodsRecord TspxxszsForm::record() const
{
    basedata::GoodsRecord r;
    r.categoryName = Edit1->text();
    r.categoryId = CategoryId;
    r.number = Edit2->text();
    r.name = Edit3->text();
    r.model = ComboBox2->currentText();
    r.unit = ComboBox3->currentIndex() < 0 ? QString() : ComboBox3->currentText();
    r.colour = ComboBox4->currentIndex() < 0 ? QString() : ComboBox4->currentText();
    r.minStock = Edit4->text();
    r.purchasePrice = CurrencyEdit1->value();
    r.salePrice = CurrencyEdit2->value();
    r.commission = CurrencyEdit4->value();
    r.barcode = Edit8->text();
    r.maker = Edit5->text();
    r.remark = Edit6->text();
    // All three conditions are needed: a new goods, the opening group offered, and the box ticked.
    // Quantity, cost and warehouse are copied regardless, so this flag decides whether they are
    // meant.
    r.openingStock = AddMode && mOpeningStock && CheckBox1->isChecked();
    r.openingQuantity = Edit7->text();
    r.openingCost = CurrencyEdit3->value();
    r.warehouse = ComboBox5->currentIndex() < 0 ? QString() : ComboBox5->currentText();
    // An unset draft stays unset in the record, which tells a list that was not edited from one
    // that was confirmed empty.
    r.prices = PriceDraft;
    r.barcodes = BarcodeDraft;
    return r;
}

// Maps the field SaveGoods complains about to the widget that gets the focus. The return after the
// switch is the fallback for a value without a case.
QWidget* TspxxszsForm::boxOf(basedata::GoodsBox box) const
{
    switch (box) {
    case basedata::GoodsBox::Category: return SpeedButton5;   // the box is read-only: its button picks
    case basedata::GoodsBox::Number: return Edit2;
    case basedata::GoodsBox::Name: return Edit3;
    case basedata::GoodsBox::Unit: return ComboBox3;
    case basedata::GoodsBox::MinStock: return Edit4;
    case basedata::GoodsBox::OpeningQuantity: return Edit7;
    case basedata::GoodsBox::Warehouse: return ComboBox5;
    }
    return Edit2;
}

// The record is taken once at the start, so what SaveGoods receives is unaffected by the box
// changes further down. A refusal returns before the drafts are reset, so the operator can correct
// the field without losing edited prices or barcodes.
bool TspxxszsForm::save()
{
    const basedata::GoodsRecord r = record();
    if (auto problem = basedata::SaveGoods(r, AddMode))
        return refuse(problem->message, boxOf(problem->box), problem->warning ? ui::Icon::Warning : ui::Icon::Error);
    // Blank quantities turn into 0 in the boxes only after the save succeeded; handOff below reads
    // Edit7 again.
    if (Edit4->text().trimmed().isEmpty()) Edit4->setText("0");
    if (Edit7->text().trimmed().isEmpty()) Edit7->setText("0");
    PriceDraft.reset();
    BarcodeDraft.reset();
    // shown returns this number and takes an empty one as nothing saved, so it must be set before
    // the dialog closes.
    SavedNumber = r.number.trimmed();
    // Lists showing the goods reopen themselves on the data module's notice.
    if (CallerMode == basedata::GoodsEditorCaller::PurchasePicker || CallerMode == basedata::GoodsEditorCaller::PurchaseReceipt)
        handOff();
    return true;
}

// Passes the goods just saved to the purchase windows. It rereads the boxes and trims them, since
// the record holds the texts as typed.
void TspxxszsForm::handOff()
{
    basedata::NewGoodsHandOff g;
    g.number = Edit2->text().trimmed();
    g.name = Edit3->text().trimmed();
    g.model = ComboBox2->currentText().trimmed();
    g.unit = ComboBox3->currentText().trimmed();
    g.maker = Edit5->text().trimmed();
    g.colour = ComboBox4->currentIndex() < 0 ? QString() : ComboBox4->currentText().trimmed();
    g.currentStock = Edit7->text().trimmed().isEmpty() ? QStringLiteral("0") : Edit7->text().trimmed();
    g.remark = Edit6->text().trimmed();
    g.purchasePrice = CurrencyEdit1->value();
    // save calls this for two callers only, so whatever is not the purchase picker is the purchase
    // receipt.
    g.lineCaller = CallerMode == basedata::GoodsEditorCaller::PurchasePicker ? basedata::PurchaseLineCaller::PickedList
                                                                            : basedata::PurchaseLineCaller::ReceiptLines;
    // The history query is reopened for this goods number before the signal goes out, so directly
    // connected receivers find it already on the right goods. Closing it first lets the new
    // parameter take effect.
    db::Dataset* history = basedata::ADOQ_jhspjl();
    history->close();
    history->setParam("spbh", g.number);
    history->open();
    emit newGoodsForPurchase(g);
}

namespace basedata {

namespace {

// Must run before a current text or index is set, as refilling a box can change what is chosen in
// it. The warehouse box is filled separately, only when adding.
void fillLists(TspxxszsForm* f)
{
    FillPickList(f->ComboBox2, QStringLiteral("规格型号"));
    FillPickList(f->ComboBox3, QStringLiteral("单位"));
    FillPickList(f->ComboBox4, QStringLiteral("颜色"));
}

// The dialog object is reused, so drafts left by a cancelled edit would otherwise be saved with
// the next goods, and an old SavedNumber could pass for a new one. The picker may also still be
// open from last time.
void prepare(TspxxszsForm* f)
{
    f->PriceDraft.reset();
    f->BarcodeDraft.reset();
    f->SavedNumber.clear();
    f->Panel1->hide();
}

// A number is returned only if the dialog was accepted and save recorded one; each other ending
// gives nullopt.
std::optional<QString> shown(TspxxszsForm* f)
{
    if (f->showModal() != QDialog::Accepted || f->SavedNumber.isEmpty()) return std::nullopt;
    return f->SavedNumber;
}

} // namespace

std::optional<QString> OpenGoodsEditorForAdd(bool openingStock, GoodsEditorCaller caller)
{
    TspxxszsForm* f = spxxszsForm;
    prepare(f);
    fillLists(f);
    FillPickList(f->ComboBox5, QStringLiteral("仓库"));
    f->ComboBox2->setEditText(QString());
    f->ComboBox3->setCurrentIndex(-1);
    f->ComboBox4->setCurrentIndex(-1);
    // The first warehouse is preselected when there is one, while unit and colour start without a
    // choice at index -1.
    f->ComboBox5->setCurrentIndex(f->ComboBox5->count() > 0 ? 0 : -1);
    // The proposed number is only a start: the box is enabled, so the operator may replace it.
    // Enabling is needed because an earlier opening for change leaves it disabled.
    f->Edit2->setText(NextGoodsNumber());
    f->Edit2->setEnabled(true);
    for (QLineEdit* e : {f->Edit1, f->Edit3, f->Edit4, f->Edit5, f->Edit6, f->Edit7, f->Edit8}) e->clear();
    for (ui::CurrencyEdit* m : {f->CurrencyEdit1, f->CurrencyEdit2, f->CurrencyEdit3, f->CurrencyEdit4}) m->setValue(Money());
    f->CheckBox1->setChecked(false);
    f->Edit7->setEnabled(false);
    f->CurrencyEdit3->setEnabled(false);
    f->ComboBox5->setEnabled(false);
    f->showOpeningStock(openingStock);
    f->CallerMode = caller;
    // -1 marks that no category has been picked yet, matching the emptied category box.
    f->CategoryId = -1;
    f->AddMode = true;
    return shown(f);
}

// Reads the current row of the shared goods list, so the caller needs no argument but the list
// must be open and not empty; otherwise nothing is shown and nullopt returned.
std::optional<QString> OpenGoodsEditorForEdit()
{
    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    if (!list->isOpen() || list->isEmpty()) return std::nullopt;
    TspxxszsForm* f = spxxszsForm;
    prepare(f);
    fillLists(f);
    // The model box takes free text, so a value missing from its list is still shown. Unit and
    // colour go through findText, which gives -1 for an unlisted value and leaves the box without
    // a choice.
    f->ComboBox2->setEditText(list->field("规格型号").asString());
    f->ComboBox3->setCurrentIndex(f->ComboBox3->findText(list->field("单位").asString(), Qt::MatchExactly));
    f->ComboBox4->setCurrentIndex(f->ComboBox4->findText(list->field("颜色").asString(), Qt::MatchExactly));
    const qint32 category = qint32(list->field("类别编号").asInteger());
    f->Edit1->setText(CategoryName(category));
    f->Edit2->setText(list->field("商品编号").asString());
    // The number identifies the goods, and prices and barcodes are loaded by it, so it is locked
    // while changing.
    f->Edit2->setEnabled(false);
    f->Edit3->setText(list->field("商品名称").asString());
    f->Edit4->setText(list->field("最低库存").asString());
    f->Edit5->setText(list->field("生产厂商").asString());
    f->Edit6->setText(list->field("备注").asString());
    f->Edit8->setText(list->field("商品条码").asString());
    f->CurrencyEdit1->setValue(list->field("预设进价").asMoney());
    f->CurrencyEdit2->setValue(list->field("预设售价").asMoney());
    f->CurrencyEdit4->setValue(list->field("提成金额").asMoney());
    f->CheckBox1->setChecked(false);
    // The opening quantity and cost are hidden, not emptied; with AddMode false record leaves
    // openingStock unset whatever they hold.
    f->showOpeningStock(false);
    f->CallerMode = GoodsEditorCaller::Hub;
    f->CategoryId = category;
    f->AddMode = false;
    return shown(f);
}

} // namespace basedata
