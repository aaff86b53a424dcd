/*
 * Runs one entry page for a split or a bundle, with the document kind fixed at construction and
 * choosing the control names, the texts, the line buffer and the posting. The head goods come from
 * a search panel over the stock of the chosen warehouse, the lines from a picker that fills the
 * kind's buffer. A save takes one snapshot of the boxes and lines, checks it, and posts that same
 * snapshot. The search list is a shared dataset that both kinds' pages use, so it is reopened with
 * the warehouse for each search and closed when the panel hides.
 */
#include "inventory/splitbundlepage.h"

#include "app/bcxwform.h"
#include "app/checkright.h"
#include "inventory/cfkbreportform.h"
#include "inventory/cfkbxgspform.h"
#include "inventory/cfkbzjspform.h"
#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/money.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/linedialog.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

using basedata::DocumentKind;
using namespace ui::kit;

const QList<int> LineWidths = {40, 150, 65, 100, 65, 65, 65, 75, 0};
const QList<int> SearchWidths = {70, 90, 60, 60, 60, 60};
// The columns the search text is matched against; a goods can be found by any of these four.
const QStringList SearchColumns = {QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("规格型号"),
                                   QStringLiteral("颜色")};

// The controls' names and the page's texts, by kind.
struct PageTexts {
    const char* title;
    const char* note;
    const char* warehouseCaption;
    const char* dateCaption;
    const char* goodsCaption;
    const char* quantityCaption;
    const char* nameCaption;
    const char* totalCaption;
    const char* warehouse;
    const char* date;
    const char* number;
    const char* goods;
    const char* goodsButton;
    const char* quantity;
    const char* labels[7];   // name, model, unit, colour, stock, cost, total
    const char* grid;
    const char* lineButtons[4];   // 添加商品, 修改商品, 删除商品, 打印单据
    const char* handler;
    const char* remark;
    const char* save;
    const char* exit;
    const char* panel;
    const char* search;
    const char* list;
    const char* ok;
    const char* cancel;
};

// The values are matched to PageTexts by position alone. A field added, removed or moved there
// needs the same change in both tables, because a shift among these strings still compiles and
// only shows as wrong captions or object names.
const PageTexts SplitTexts = {
    "商品拆分", "商品拆分是把库存中已有的某种商品拆分成其它几种商品！", "拆分仓库：", "拆分日期：", "被拆商品编号：",
    "拆分数量：", "被拆商品名称：", "拆分总额：", "ComboBox1", "DateEdit1", "Label3", "Edit1", "SpeedButton1", "Edit2",
    {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21"}, "DBGrid1",
    {"BitBtn1", "BitBtn9", "BitBtn10", "BitBtn11"}, "ComboBox2", "Edit3", "BitBtn3", "BitBtn4", "Panel11", "Edit8",
    "DBGrid5", "BitBtn14", "BitBtn15"};
const PageTexts BundleTexts = {
    "商品捆绑", "商品捆绑是把库存中已有的几种商品捆绑成其它某种商品！", "捆绑仓库：", "捆绑日期：", "捆绑成的商品：",
    "捆绑数量：", "捆绑成的商品：", "捆绑总额：", "ComboBox3", "DateEdit2", "Label26", "Edit4", "SpeedButton2", "Edit5",
    {"Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44"}, "DBGrid2",
    {"BitBtn2", "BitBtn8", "BitBtn12", "BitBtn13"}, "ComboBox4", "Edit6", "BitBtn5", "BitBtn6", "Panel12", "Edit9",
    "DBGrid6", "BitBtn16", "BitBtn17"};

// Any kind other than Bundle gets the split's texts, and the constructor makes the same choice for
// the buffer and the object names.
const PageTexts& pageTexts(DocumentKind kind)
{
    return kind == DocumentKind::Bundle ? BundleTexts : SplitTexts;
}

QString figure(Money m)
{
    return m.toString(4);
}

} // namespace

// Builds the page by taking over the controls the base already made, giving them the kind's names,
// and adding the head goods, the search panel and the line buttons. No data is loaded here:
// prepare() fills the lists and the starting values, so it has to run before the page is used.
SplitBundlePage::SplitBundlePage(DocumentKind kind, QWidget* parent)
    : ui::DocumentPage(QString::fromUtf8(pageTexts(kind).title), this, parent),
      mKind(kind),
      mLines(kind == DocumentKind::Bundle ? BundleLines() : SplitLines())
{
    const PageTexts& t = pageTexts(kind);
    setObjectName(kind == DocumentKind::Bundle ? "BundlePage" : "SplitPage");
    Label1->setObjectName(kind == DocumentKind::Bundle ? "BundleTitle" : "SplitTitle");
    // Number is a second name for the base's label, not a new control, so what the base writes
    // into Label2 shows here.
    Number = Label2;
    Number->setObjectName(t.number);
    DateEdit1->setObjectName(t.date);
    DBGrid1->setObjectName(t.grid);
    BitBtn3->setObjectName(t.save);
    BitBtn4->setObjectName(t.exit);

    Warehouse = pickList(this, t.warehouse, 120);
    Goods = edit(this, t.goods);
    // The number can only come from the search panel, which keeps it in step with the name, stock
    // and cost shown beside it.
    Goods->setReadOnly(true);
    Goods->setToolTip(QStringLiteral("请点击后面按钮进行查询"));
    GoodsButton = pickerButton(this, t.goodsButton);
    Quantity = edit(this, t.quantity, 100);
    ui::DecimalKeyFilter(Quantity);
    // The order here must match PageTexts::labels, since the loop pairs the two by index: index 4
    // is the stock, 5 the cost, 6 the total.
    QLabel** labels[] = {&GoodsName, &Model, &Unit, &Colour, &Stock, &Cost, &Total};
    for (int i = 0; i < 7; ++i) *labels[i] = valueLabel(this, t.labels[i], 80);
    Handler = pickList(this, t.handler, 100);
    Remark = edit(this, t.remark);

    auto* note = new QLabel(QString::fromUtf8(t.note), this);
    note->setStyleSheet("color: red;");
    QGridLayout* h = headerGrid();
    h->addWidget(note, 0, 0, 1, 6);
    h->addWidget(caption(this, t.warehouseCaption), 1, 0);
    h->addWidget(Warehouse, 1, 1);
    h->addWidget(caption(this, t.dateCaption), 1, 2);
    h->addWidget(DateEdit1, 1, 3);
    h->addWidget(caption(this, t.goodsCaption), 2, 0);
    h->addLayout(row({Goods, GoodsButton}), 2, 1);
    h->addWidget(caption(this, t.quantityCaption), 2, 2);
    h->addWidget(Quantity, 2, 3);
    h->addWidget(caption(this, t.nameCaption), 3, 0);
    h->addWidget(GoodsName, 3, 1);
    h->addWidget(caption(this, "规格型号："), 3, 2);
    h->addWidget(Model, 3, 3);
    h->addWidget(caption(this, "单    位："), 3, 4);
    h->addWidget(Unit, 3, 5);
    h->addWidget(caption(this, "颜    色："), 4, 0);
    h->addWidget(Colour, 4, 1);
    h->addWidget(caption(this, "当前库存："), 4, 2);
    h->addWidget(Stock, 4, 3);
    h->addWidget(caption(this, "成 本 价："), 4, 4);
    h->addWidget(Cost, 4, 5);
    h->addWidget(caption(this, t.totalCaption), 5, 4);
    h->addWidget(Total, 5, 5);
    h->setColumnStretch(1, 1);

    // The head goods search, shown over the page's lines while it is open.
    SearchPanel = new QFrame(this);
    SearchPanel->setObjectName(t.panel);
    SearchPanel->setFrameShape(QFrame::StyledPanel);
    SearchBox = edit(SearchPanel, t.search);
    SearchList = grid(SearchPanel, t.list, ADOQ_cksp());
    SearchOk = button(SearchPanel, t.ok, "确定");
    SearchCancel = button(SearchPanel, t.cancel, "取消");
    auto* panel = new QVBoxLayout(SearchPanel);
    panel->addLayout(row({caption(SearchPanel, "查找商品："), SearchBox}));
    panel->addWidget(SearchList, 1);
    panel->addLayout(ui::buttonRow({SearchOk, SearchCancel}));
    h->addWidget(SearchPanel, 6, 0, 1, 6);
    SearchPanel->hide();

    const char* captions[] = {"添加商品", "修改商品", "删除商品", "打印单据"};
    QPushButton** lineButtons[] = {&AddGoods, &ChangeGoods, &DeleteGoods, &PrintButton};
    for (int i = 0; i < 4; ++i) {
        *lineButtons[i] = ui::makeButton(this, t.lineButtons[i], QString::fromUtf8(captions[i]));
        lineButtonRow()->addWidget(*lineButtons[i]);
    }
    lineButtonRow()->addStretch(1);

    QGridLayout* f = footerGrid();
    f->addWidget(caption(this, "经办人："), 0, 0);
    f->addWidget(Handler, 0, 1);
    f->addWidget(caption(this, "备  注："), 0, 2);
    f->addWidget(Remark, 0, 3);
    f->setColumnStretch(3, 1);

    // The grid shows the buffer's own dataset, so lines added through the picker and lines removed
    // through mLines are the same rows.
    setLines(mLines.dataset(), LineWidths);

    connect(GoodsButton, &QPushButton::clicked, this, &SplitBundlePage::GoodsButtonClick);
    connect(SearchBox, &QLineEdit::textChanged, this, &SplitBundlePage::SearchBoxChange);
    connect(SearchOk, &QPushButton::clicked, this, &SplitBundlePage::SearchOkClick);
    // A double click on a goods does the same as the OK button, through the same slot.
    connect(SearchList, &ui::DBGrid::cellDoubleClicked, this, &SplitBundlePage::SearchOkClick);
    // Enter in the search box takes the highlighted goods, as 确定 does, and
    // goes on to the head quantity rather than to whatever button follows the closed panel.
    connect(SearchBox, &QLineEdit::returnPressed, this, [this] {
        SearchOkClick();
        if (!SearchPanel->isVisible()) Quantity->setFocus(Qt::OtherFocusReason);
    });
    connect(SearchCancel, &QPushButton::clicked, this, &SplitBundlePage::hideSearch);
    connect(Quantity, &QLineEdit::textChanged, this, &SplitBundlePage::QuantityChange);
    connect(AddGoods, &QPushButton::clicked, this, &SplitBundlePage::AddGoodsClick);
    connect(ChangeGoods, &QPushButton::clicked, this, &SplitBundlePage::ChangeGoodsClick);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &SplitBundlePage::ChangeGoodsClick);
    connect(DeleteGoods, &QPushButton::clicked, this, &SplitBundlePage::DeleteGoodsClick);
    connect(PrintButton, &QPushButton::clicked, this, &SplitBundlePage::PrintClick);
}

// Order matters in two places: the date is set before the number is drawn from it, and the buffer
// is emptied before linesChanged() so that the base sees no lines. It runs again for each opening,
// so whatever an earlier entry left on the page is overwritten.
void SplitBundlePage::prepare(const QStringList& warehouses, const QStringList& handlers)
{
    fillList(Warehouse, warehouses);
    fillList(Handler, handlers);
    Handler->setCurrentIndex(-1);
    Remark->clear();
    clearHead();
    {
        // Set from here: ShowNumber below shows the number once.
        const QSignalBlocker quietDate(DateEdit1);
        DateEdit1->setDate(QDate::currentDate());
    }
    ShowNumber();
    hideSearch();
    mLines.clear();
    linesChanged();
}

// Clears the head goods together with its cost price, so that a quantity typed before the next
// goods is picked multiplies zero and not the old price. Warehouse, handler, date and remark are
// left to the callers.
void SplitBundlePage::clearHead()
{
    Goods->clear();
    for (QLabel* l : {GoodsName, Model, Unit, Colour}) l->clear();
    for (QLabel* l : {Stock, Cost, Total}) l->setText(QStringLiteral("0"));
    mCost = Money();
    // The total was already set to "0" above, so QuantityChange has nothing to work out for this
    // text.
    const QSignalBlocker quiet(Quantity);
    Quantity->setText(QStringLiteral("1.00"));
}

// Collects what a save will check and post. The cost is mCost, the price as read when the goods
// was picked, and not the text of the Cost label. The quantity stays empty when its box holds no
// number, which lets the check refuse it instead of posting a made-up figure.
SplitBundleDocument SplitBundlePage::document() const
{
    SplitBundleDocument d;
    d.kind = mKind;
    d.date = DateEdit1->date();
    d.warehouse = chosen(Warehouse);
    d.handler = chosen(Handler);
    d.remark = Remark->text().trimmed();
    d.operatorName = app::currentOperator();
    d.goodsNumber = Goods->text().trimmed();
    d.goodsName = GoodsName->text();
    d.cost = mCost;
    d.quantity = ui::LineDialog::readNumber(Quantity->text());
    d.lines = mLines.lines();
    return d;
}

// Takes the figures as the texts on the screen, unlike document(), so the print shows the
// quantity, cost and total exactly as the operator sees them, even when the quantity is not a
// number.
SplitBundleHeader SplitBundlePage::shownHeader() const
{
    SplitBundleHeader h;
    h.number = number();
    h.warehouse = chosen(Warehouse);
    h.handler = chosen(Handler);
    h.date = DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    h.goodsNumber = Goods->text().trimmed();
    h.goodsName = GoodsName->text();
    h.unit = Unit->text();
    h.model = Model->text();
    h.colour = Colour->text();
    h.cost = Cost->text();
    h.quantity = Quantity->text();
    h.amount = Total->text();
    h.remark = Remark->text().trimmed();
    h.operatorName = app::currentOperator();
    return h;
}

// Multiplies the picked cost price by the quantity box: a cost of 2.5 and a quantity of 3 show
// 7.5.
void SplitBundlePage::showTotal()
{
    const std::optional<double> q = ui::LineDialog::readNumber(Quantity->text());
    // A quantity that is no number shows no total; the save refuses it.
    Total->setText(figure(q ? SplitBundleHeadTotal(mCost, *q) : Money()));
}

void SplitBundlePage::QuantityChange()
{
    // An emptied box turns into "1" at once. The blocker keeps setText from calling this slot
    // again; the total is then worked out once, below.
    if (Quantity->text().isEmpty()) {
        const QSignalBlocker quiet(Quantity);
        Quantity->setText(QStringLiteral("1"));
    }
    ui::guarded([this] { showTotal(); });
}

// Opens the search panel, or closes it when it is already open. A warehouse is required first
// because the list is queried for that warehouse and its stock figures belong to it.
void SplitBundlePage::GoodsButtonClick()
{
    const QString warehouse = chosen(Warehouse);
    if (warehouse.isEmpty()) {
        ui::showError(names().warehouseEmpty);
        Warehouse->setFocus();
        return;
    }
    if (SearchPanel->isVisible()) {
        hideSearch();
        return;
    }
    SearchPanel->show();
    ui::guarded([&] {
        db::Dataset* list = ADOQ_cksp();
        // Clearing the box must not start a search, since the list may still be open with the
        // previous warehouse's rows.
        const QSignalBlocker quiet(SearchBox);
        SearchBox->clear();
        list->close();
        // The filter of an earlier search is dropped and the list closed before the new warehouse
        // is set, so the query runs again and shows its rows unfiltered.
        list->setFiltered(false);
        list->setParam(QStringLiteral("shck"), warehouse);
        list->open();
        layOutGrid(SearchList, SearchWidths);
    });
    SearchBox->setFocus();
}

void SplitBundlePage::SearchBoxChange()
{
    db::Dataset* list = ADOQ_cksp();
    // The panel can be visible with a closed list when opening the query failed; typing then does
    // nothing.
    if (!list->isOpen()) return;
    ui::guarded([&] { searchList(list, SearchColumns, SearchBox->text()); });
}

// Copies the highlighted goods into the head and works out the total. With no row to take it
// returns early and leaves the panel open, which the Enter handler relies on to tell whether a
// goods was taken.
void SplitBundlePage::SearchOkClick()
{
    db::Dataset* list = ADOQ_cksp();
    if (!list->isOpen() || list->isEmpty()) return;
    ui::guarded([&] {
        Goods->setText(list->field(QStringLiteral("商品编号")).asString());
        GoodsName->setText(list->field(QStringLiteral("商品名称")).asString());
        Model->setText(list->field(QStringLiteral("规格型号")).asString());
        Unit->setText(list->field(QStringLiteral("单位")).asString());
        Colour->setText(list->field(QStringLiteral("颜色")).asString());
        Stock->setText(db::displayText(list->field(QStringLiteral("库存数量")).value()));
        // Needs the goods number set above. The price is read from the goods table and not from
        // the search list, and is kept in mCost for the total and for the posting.
        mCost = GoodsCostPrice(Goods->text());
        Cost->setText(figure(mCost));
        if (Quantity->text().isEmpty()) Quantity->setText(QStringLiteral("1"));
        showTotal();
    });
    hideSearch();
}

// Besides hiding the panel, it removes the search filter and closes the shared list, so the next
// search starts from a fresh query.
void SplitBundlePage::hideSearch()
{
    SearchPanel->hide();
    db::Dataset* list = ADOQ_cksp();
    list->setFiltered(false);
    list->close();
}

// The flag stays false when the picker is left or fails, and the base is told of changed lines
// only after a real addition. With no warehouse chosen the focus goes to that box once the picker
// call has returned.
void SplitBundlePage::AddGoodsClick()
{
    const QString warehouse = chosen(Warehouse);
    bool added = false;
    ui::guarded([&] { added = PickSplitBundleGoods(mKind, warehouse); });
    if (warehouse.isEmpty()) Warehouse->setFocus();
    if (added) linesChanged();
}

void SplitBundlePage::ChangeGoodsClick()
{
    bool changed = false;
    ui::guarded([&] { changed = ChangeSplitBundleLine(mKind); });
    if (changed) linesChanged();
}

void SplitBundlePage::DeleteGoodsClick()
{
    deleteCurrentLine();
}

// Prints the document as it is being entered, without saving it; the header comes from the page's
// texts.
void SplitBundlePage::PrintClick()
{
    PrintEnteredSplitBundleDocument(mKind, shownHeader());
}

// Shows the number coming for the chosen date. It is a preview: the posting draws the real number
// inside its transaction, so the saved number can differ.
void SplitBundlePage::ShowNumber()
{
    setNumber(basedata::ComingDocumentNumber(mKind, DateEdit1->date()));
}

int SplitBundlePage::askSaveChoice(const QString& question)
{
    return app::AskSaveChoice(question);
}

QString SplitBundlePage::exitQuestion() const
{
    return names().exitQuestion;
}

void SplitBundlePage::removeLine(int row)
{
    mLines.remove(row);
}

// Takes the snapshot that post() writes later, so the values checked and the values posted are the
// same. Returning false stops the save, both for a problem found and for a check that could not be
// carried out.
bool SplitBundlePage::checkSave()
{
    mSaving = document();
    std::optional<SplitBundleProblem> p;
    if (!ui::guarded([&] { p = CheckSplitBundleDocument(mSaving); })) return false;
    if (!p) return true;
    if (p->warning) ui::showWarning(p->text);
    else ui::showError(p->text);
    using Box = SplitBundleProblem::Box;
    switch (p->box) {
    case Box::Goods: Goods->setFocus(); break;
    case Box::Warehouse: Warehouse->setFocus(); break;
    case Box::Handler: Handler->setFocus(); break;
    case Box::Quantity: Quantity->setFocus(); break;
    // A problem that belongs to no single box leaves the focus where it is.
    case Box::None: break;
    }
    return false;
}

QString SplitBundlePage::confirmText() const
{
    return QStringLiteral("单据保存后不能再修改，是否确认保存！");
}

void SplitBundlePage::post()
{
    if (mKind == DocumentKind::Bundle) PostBundle(mSaving);
    else PostSplit(mSaving);
}

// Clears the head, the remark and the lines for the next document but keeps the warehouse, the
// handler and the date, unlike prepare(). The number is drawn again because the one shown may now
// be taken.
void SplitBundlePage::resetAfterSave()
{
    clearHead();
    Remark->clear();
    mLines.clear();
    linesChanged();
    ShowNumber();
}

} // namespace inventory
