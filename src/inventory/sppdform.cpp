/*
 * Runs the stocktaking window: one tab enters a count, the other lists saved counts to continue,
 * apply, delete or print. On the entry tab the goods of the chosen warehouse stand beside a buffer
 * of counted goods, and each count passes through a quantity dialog before the buffer is read
 * again. Once a line exists, warehouse and date are locked. A save writes the buffer as a new or a
 * continued document, told apart by IsNewDocument; stock is corrected only by the separate apply
 * step. The lists are shared datasets, so their filters and open state are set at each opening and
 * cleared on close.
 */
#include "inventory/sppdform.h"

#include "app/bcxwform.h"
#include "app/checkright.h"
#include "basedata/goods.h"
#include "inventory/datasets.h"
#include "inventory/kcpdreportform.h"
#include "inventory/lspdcxform.h"
#include "inventory/pdspslform.h"
#include "inventory/pypkform.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

// The one window of this kind. It must be set before OpenStocktaking() is called, which uses the
// pointer without a check.
TsppdForm* sppdForm = nullptr;

using namespace ui::kit;

namespace {

// A key no document has: the list shows its columns and no rows.
const QString NoKey = QStringLiteral("XXXYYYZZZ");

const QList<int> StockWidths = {60, 100, 40, 60, 55};
const QList<int> CountWidths = {70, 125, 40, 60, 60, 0, 0};
const QList<int> DocumentWidths = {100, 100, 90, 90, 90, 240};
const QList<int> LineWidths = {100, 150, 80, 100, 80, 100, 100};

// Closes the dataset first so that the query runs again with the new parameter.
void openWith(db::Dataset* ds, const QString& param, const QString& value)
{
    ds->close();
    ds->setParam(param, value);
    ds->open();
}

} // namespace

// Rearranges the base's entry page into two grids and adds the query tab. The base's own line grid
// becomes DBGrid2, the counted goods, while the name DBGrid1 goes to this form's stock grid. Code
// here that means the base's grid has to qualify the name or use DBGrid2.
TsppdForm::TsppdForm(QWidget* parent)
    : ui::DocumentForm(QStringLiteral("库存盘点"), parent)
{
    setObjectName("sppdForm");
    QWidget* page = entryPage();
    PageControl1->setTabText(0, QStringLiteral("库存盘点输入"));
    ExitQuestion = QStringLiteral("当前盘点还未保存，是否保存？");
    SavedText.clear();
    // The number stands alone in Label5, beside its caption.
    Label2->hide();

    Label5 = valueLabel(page, "Label5", 110);
    Label5->setStyleSheet("color: red;");
    ComboBox1 = pickList(page, "ComboBox1", 120);
    Label11 = valueLabel(page, "Label11", 80);
    Label11->setStyleSheet("color: blue; font-weight: bold;");
    Edit1 = edit(page, "Edit1");
    QGridLayout* header = headerGrid();
    header->addWidget(caption(page, "盘点单号："), 0, 0);
    header->addWidget(Label5, 0, 1);
    header->addWidget(caption(page, "盘点仓库："), 0, 2);
    header->addWidget(ComboBox1, 0, 3);
    header->addWidget(caption(page, "盘点日期："), 0, 4);
    DateEdit1->setMinimumWidth(110);
    header->addWidget(DateEdit1, 0, 5);
    header->addWidget(caption(page, "操作员："), 1, 0);
    header->addWidget(Label11, 1, 1);
    header->addWidget(caption(page, "备    注："), 1, 2);
    header->addWidget(Edit1, 1, 3, 1, 3);
    auto* hint = new QLabel(QStringLiteral("提示：盘点前请选择仓库，盘点中不能更换仓库和日期。修正库存之前请勿进行采购进货、"
                                           "销售等改变库存的操作，否则会造成库存不正确。"),
                            page);
    hint->setWordWrap(true);
    hint->setStyleSheet("color: red;");
    header->addWidget(hint, 2, 0, 1, 6);
    header->setColumnStretch(3, 1);

    // The two grids side by side in place of the base's one.
    DBGrid2 = ui::DocumentForm::DBGrid1;
    DBGrid2->setObjectName("DBGrid2");
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    // replaceWidget hands back the layout item that held the grid, and the caller owns it. Only
    // the item is deleted; the grid itself lives on and moves into the right-hand box below.
    delete page->layout()->replaceWidget(DBGrid2, splitter);

    auto* stockBox = new QGroupBox(QStringLiteral("库存商品"), splitter);
    Edit2 = edit(stockBox, "Edit2");
    BitBtn10 = button(stockBox, "BitBtn10", "确定");
    DBGrid1 = grid(stockBox, "DBGrid1", inventory::ADOQ_pdsysp());
    DBGrid1->setToolTip(QStringLiteral("双击盘点商品"));
    auto* stockLayout = new QVBoxLayout(stockBox);
    auto* search = new QHBoxLayout;
    search->addWidget(caption(stockBox, "商品信息："));
    search->addWidget(Edit2, 1);
    search->addWidget(BitBtn10);
    stockLayout->addLayout(search);
    stockLayout->addWidget(DBGrid1, 1);

    auto* countBox = new QGroupBox(QStringLiteral("已盘点商品"), splitter);
    BitBtn1 = button(countBox, "BitBtn1", "修改");
    BitBtn2 = button(countBox, "BitBtn2", "删除");
    auto* countLayout = new QVBoxLayout(countBox);
    DBGrid2->setParent(countBox);
    countLayout->addWidget(DBGrid2, 1);
    countLayout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    splitter->addWidget(stockBox);
    splitter->addWidget(countBox);

    // Page "已盘商品查询".
    QueryPage = new QWidget(PageControl1);
    QueryPage->setObjectName("QueryPage");
    PageControl1->addTab(QueryPage, QStringLiteral("已盘商品查询"));
    RadioButton1 = new QRadioButton(QStringLiteral("所有盘点单"), QueryPage);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(QStringLiteral("已应用盘点单"), QueryPage);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3 = new QRadioButton(QStringLiteral("待应用盘点单"), QueryPage);
    RadioButton3->setObjectName("RadioButton3");
    BitBtn5 = button(QueryPage, "BitBtn5", "修正库存");
    BitBtn6 = button(QueryPage, "BitBtn6", "继续盘点");
    BitBtn7 = button(QueryPage, "BitBtn7", "删除");
    BitBtn8 = button(QueryPage, "BitBtn8", "退出");
    DBGrid3 = grid(QueryPage, "DBGrid3", inventory::ADODS_pdd());
    Label8 = valueLabel(QueryPage, "Label8", 110);
    Label9 = valueLabel(QueryPage, "Label9", 90);
    for (QLabel* l : {Label8, Label9}) l->setStyleSheet("color: red;");
    BitBtn9 = button(QueryPage, "BitBtn9", "打印盘点单");
    BitBtn11 = button(QueryPage, "BitBtn11", "显示未盘商品");
    BitBtn12 = button(QueryPage, "BitBtn12", "历史盘点查询");
    DBGrid4 = grid(QueryPage, "DBGrid4", inventory::ADOQ_pdspxx());
    auto* query = new QVBoxLayout(QueryPage);
    query->addLayout(row({RadioButton1, RadioButton2, RadioButton3, BitBtn5, BitBtn6, BitBtn7, BitBtn8}));
    query->addWidget(DBGrid3, 1);
    query->addLayout(row({caption(QueryPage, "盘点单号："), Label8, caption(QueryPage, "仓库名称："), Label9, BitBtn9,
                          BitBtn11, BitBtn12}));
    query->addWidget(DBGrid4, 1);

    // The buffer of counted goods serves as the document's lines, so the base's hasLines() and
    // deleteCurrentLine() work on it.
    setLines(inventory::ADODS_tmppdsp(), CountWidths);
    setRequiredLists(ComboBox1, nullptr);
    resize(860, 600);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TsppdForm::ComboBox1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TsppdForm::Edit2Change);
    connect(BitBtn10, &QPushButton::clicked, this, &TsppdForm::BitBtn10Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TsppdForm::BitBtn10Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TsppdForm::BitBtn1Click);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &TsppdForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsppdForm::BitBtn2Click);
    // The signal is clicked and not toggled, so setChecked() in startNew() does not filter the
    // list; startNew() clears the filter itself.
    connect(RadioButton1, &QRadioButton::clicked, this, &TsppdForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TsppdForm::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TsppdForm::RadioButton3Click);
    // One click on a document shows its lines below; a double click goes on to continue that
    // count.
    connect(DBGrid3, &ui::DBGrid::cellClicked, this, &TsppdForm::DBGrid3CellClick);
    connect(DBGrid3, &ui::DBGrid::cellDoubleClicked, this, &TsppdForm::BitBtn6Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TsppdForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TsppdForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TsppdForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TsppdForm::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TsppdForm::BitBtn9Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TsppdForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TsppdForm::BitBtn12Click);
}

// Brings both tabs to their opening state: the warehouse list read afresh, an empty entry, all
// documents listed and the first tab in front. It runs before every showing, because the window
// object is reused and formClose() has closed its lists.
void TsppdForm::startNew()
{
    {
        // Filling the list changes the current entry, which would otherwise load the stock of a
        // warehouse nobody chose.
        const QSignalBlocker quiet(ComboBox1);
        fillList(ComboBox1, basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    }
    resetEntry();
    RadioButton1->setChecked(true);
    db::Dataset* documents = inventory::ADODS_pdd();
    ui::applyFilter(documents, {});
    reopenDocuments();
    showBar();
    PageControl1->setCurrentIndex(0);
}

// Empties the entry tab for a new count, including the stored buffer of counted goods. It is used
// at opening, after a save and after a count has been applied, so anything still being entered is
// dropped at those points.
void TsppdForm::resetEntry()
{
    {
        // The three controls are reset as one step. Their slots would query stock or search in
        // between, while the page is only half cleared.
        const QSignalBlocker quietList(ComboBox1);
        const QSignalBlocker quietDate(DateEdit1);
        const QSignalBlocker quietSearch(Edit2);
        ComboBox1->setCurrentIndex(-1);
        DateEdit1->setDate(QDate::currentDate());
        Edit2->clear();
    }
    Edit1->clear();
    // A new count belongs to the operator now logged in; a continued one replaces this text with
    // the document's own operator.
    Label11->setText(app::currentOperator());
    ui::applyFilter(inventory::ADOQ_pdsysp(), {});
    // With no warehouse chosen the stock grid is opened on the key that matches nothing, so it
    // shows its columns and no rows.
    openStock(NoKey);
    inventory::ClearCount();
    reopenCount();
    setCountUnderWay(false);
    // Comes after the date was set to today, since the number is drawn from the date box.
    ShowNumber();
    IsNewDocument = true;
}

// Locks the warehouse and the date while a count has lines. The counted lines carry book
// quantities of one warehouse, so changing it midway would mix two warehouses in one document.
void TsppdForm::setCountUnderWay(bool on)
{
    ComboBox1->setEnabled(!on);
    DateEdit1->setEnabled(!on);
}

void TsppdForm::openStock(const QString& warehouse)
{
    openWith(inventory::ADOQ_pdsysp(), "ckmc", warehouse);
    layOutGrid(DBGrid1, StockWidths);
}

// Reads the buffer again after it was changed outside this dataset and puts the cursor back near
// where it was. Rows count from 0: with five rows and the cursor on row 4, deleting that row
// leaves four, and min(4, 3) selects row 3, the new last one. linesChanged() comes last so that
// the base sees the new rows.
void TsppdForm::reopenCount()
{
    db::Dataset* count = inventory::ADODS_tmppdsp();
    const int row = count->isOpen() ? count->recNo() : 0;
    count->close();
    count->open();
    if (row > 0) count->moveTo(std::min(row, count->recordCount() - 1));
    linesChanged();
}

// Reading the list again loses the current row. Given a number, it looks that document up again;
// without one, the caller has to place the cursor and refresh the bar.
void TsppdForm::reopenDocuments(const QString& keep)
{
    db::Dataset* documents = inventory::ADODS_pdd();
    documents->close();
    documents->open();
    if (!keep.isEmpty()) documents->locate(QStringLiteral("盘点单号"), keep);
    layOutGrid(DBGrid3, DocumentWidths);
}

// Makes the lower half of the query tab follow the current document: number, warehouse and lines.
// Without a current document the labels are cleared and the lines opened on NoKey, so no lines of
// an earlier document stay visible. Whatever moves the cursor of the document list has to call
// this afterwards.
void TsppdForm::showBar()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    QString number = NoKey;
    if (documents->hasCurrentRow()) {
        number = documents->field("盘点单号").asString();
        Label8->setText(number);
        Label9->setText(documents->field("盘点仓库").asString());
    } else {
        Label8->clear();
        Label9->clear();
    }
    openWith(inventory::ADOQ_pdspxx(), "pddh", number);
    layOutGrid(DBGrid4, LineWidths);
}

// Gathers what a save needs apart from the lines, which stay in the count buffer. The operator is
// taken from Label11 and not from the login, so a continued count keeps the operator it was loaded
// with.
inventory::StocktakingSave TsppdForm::saving() const
{
    inventory::StocktakingSave s;
    s.isNew = IsNewDocument;
    s.number = header().number;
    s.date = DateEdit1->date();
    s.warehouse = chosen(ComboBox1);
    s.operatorName = Label11->text();
    s.remark = Edit1->text().trimmed();
    return s;
}

// The number goes to two places: the base's header, from which saving() reads it, and Label5,
// which the operator sees because the base's own label is hidden.
void TsppdForm::ShowNumber()
{
    const QString number = inventory::NextStocktakingNumber(DateEdit1->date());
    setNumber(number);
    Label5->setText(number);
}

int TsppdForm::askSaveChoice(const QString& question)
{
    return app::AskSaveChoice(question);
}

// Loads the stock of the newly chosen warehouse. An empty text means that no warehouse is chosen,
// and the grid is then left as it is.
void TsppdForm::ComboBox1Change()
{
    const QString warehouse = ComboBox1->currentText();
    if (warehouse.isEmpty()) return;
    ui::guarded([&] {
        // The old filter is removed before the query runs for the new warehouse; a search text
        // still in the box is then applied to the new rows.
        ui::applyFilter(inventory::ADOQ_pdsysp(), {});
        openStock(warehouse);
        if (!Edit2->text().isEmpty()) Edit2Change();
    });
}

void TsppdForm::Edit2Change()
{
    db::Dataset* stock = inventory::ADOQ_pdsysp();
    if (!stock->isOpen()) return;
    searchList(stock, {QStringLiteral("商品编号"), QStringLiteral("商品名称")}, Edit2->text());
}

// Asks for the counted quantity of one goods, for both the stock grid and the counted grid. If the
// dialog is left without a result, nothing is reloaded or locked. Otherwise the buffer is read
// again and the warehouse and date are locked, from the first line on.
bool TsppdForm::countGoods(const QString& number, const QString& name, const QString& unit, const QString& model,
                           double book, double count, bool add)
{
    ui::LineDialog::Goods goods;
    goods.number = number;
    goods.name = name;
    goods.unit = unit;
    goods.model = model;
    goods.stock = db::displayText(book);
    if (!pdspslForm->open(goods, book, count, add)) return false;
    ui::guarded([this] { reopenCount(); });
    setCountUnderWay(true);
    return true;
}

// Counts the goods highlighted in the stock grid. A goods already in the buffer is changed and not
// added a second time, after a question. With a book quantity of 12 and no count yet, the dialog
// opens with 12 and 12 as an addition; if 10 was counted before, it opens with 12 and 10 as a
// change.
void TsppdForm::BitBtn10Click()
{
    db::Dataset* stock = inventory::ADOQ_pdsysp();
    if (!stock->hasCurrentRow()) return;
    const QString number = stock->field("商品编号").asString();
    const QString name = stock->field("商品名称").asString();
    const double book = stock->field("库存数").asFloat();
    std::optional<inventory::CountLine> counted;
    // When the lookup fails nothing is known about an earlier count, so the step ends here and
    // does not risk adding the goods twice.
    if (!ui::guarded([&] { counted = inventory::FindCountedGoods(number); })) return;
    if (counted
        && !ui::confirm(QStringLiteral("“") + name + QStringLiteral("”在仓库“") + ComboBox1->currentText()
                        + QStringLiteral("”中已经存在，是否要修改盘点数量？")))
        return;
    // The book quantity is the count until the operator types another.
    countGoods(number, name, stock->field("单位").asString(), stock->field("规格型号").asString(), book,
               counted ? counted->count : book, !counted);
}

// Changes a counted line. The book quantity comes from the line itself and not from the stock
// grid, which may be filtered or stand on another goods.
void TsppdForm::BitBtn1Click()
{
    if (!hasLines()) return;
    db::Dataset* count = inventory::ADODS_tmppdsp();
    countGoods(count->field("商品编号").asString(), count->field("商品名称").asString(), count->field("单位").asString(),
               count->field("规格型号").asString(), count->field("库存数量").asFloat(),
               count->field("盘点数量").asFloat(), false);
}

void TsppdForm::BitBtn2Click()
{
    if (!hasLines()) return;
    deleteCurrentLine();
    // With the last line gone the warehouse and date can be chosen again. If the deletion did not
    // happen, the lines are still there and the lock stays.
    if (!hasLines()) setCountUnderWay(false);
}

// The grid row only serves to find the goods number; the removal goes by that number, and the
// buffer is then read again.
void TsppdForm::removeLine(int row)
{
    db::Dataset* count = inventory::ADODS_tmppdsp();
    inventory::RemoveCountedGoods(db::displayText(count->value(row, QStringLiteral("商品编号"))));
    reopenCount();
}

// Takes the snapshot that post() saves and has it checked together with the number of counted
// goods. An empty answer means the save may go on. The focus moves to the warehouse box only when
// that is what is missing.
bool TsppdForm::checkSave()
{
    mSaving = saving();
    const int goods = hasLines() ? inventory::ADODS_tmppdsp()->recordCount() : 0;
    const QString problem = inventory::CheckStocktakingSave(mSaving, goods);
    if (problem.isEmpty()) return true;
    ui::showWarning(problem);
    if (mSaving.warehouse.isEmpty()) ComboBox1->setFocus();
    return false;
}

void TsppdForm::post()
{
    inventory::SaveStocktaking(mSaving);
}

// The document list is refreshed before the entry is cleared, and the query tab is brought
// forward, because a saved count still has to be applied there before it changes any stock.
void TsppdForm::resetAfterSave()
{
    reopenDocuments();
    showBar();
    resetEntry();
    PageControl1->setCurrentIndex(1);
}

// Shows the documents of one state, or all of them for an empty state. The cursor goes to the
// first match and the bar follows, as the document shown before may have been filtered out.
void TsppdForm::filterDocuments(const QString& state)
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->isOpen()) return;
    ui::applyFilter(documents, state.isEmpty() ? db::Filter() : db::Filter().equals(QStringLiteral("盘点状态"), state));
    documents->first();
    showBar();
}

void TsppdForm::RadioButton1Click()
{
    ui::guarded([this] { filterDocuments({}); });
}

void TsppdForm::RadioButton2Click()
{
    ui::guarded([this] { filterDocuments(inventory::AppliedCount); });
}

void TsppdForm::RadioButton3Click()
{
    ui::guarded([this] { filterDocuments(inventory::PendingCount); });
}

void TsppdForm::DBGrid3CellClick()
{
    ui::guarded([this] { showBar(); });
}

// Loads a saved count back into the entry tab. The state in the list gives a quick refusal for an
// applied count, but the list may be out of date, so ContinueStocktaking() decides on the stored
// state. It runs before any control is touched: if it fails, the entry tab's controls keep what
// they show.
void TsppdForm::BitBtn6Click()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->hasCurrentRow()) return;
    if (documents->field("盘点状态").asString() == inventory::AppliedCount) {
        ui::showWarning(QStringLiteral("该盘点单据已生效，不能继续盘点！"));
        return;
    }
    const QString number = documents->field("盘点单号").asString();
    ui::guarded([&] {
        // The state is read again as the buffer is refilled.
        const inventory::StocktakingHeader h = inventory::ContinueStocktaking(number);
        setNumber(h.number);
        Label5->setText(h.number);
        Label11->setText(h.operatorName);
        Edit1->setText(h.remark);
        {
            // The document's own warehouse, date and number must stand as loaded. Without the
            // blockers, setting the warehouse would already query the stock, which is done once
            // below.
            const QSignalBlocker quietList(ComboBox1);
            const QSignalBlocker quietDate(DateEdit1);
            const QSignalBlocker quietSearch(Edit2);
            Edit2->clear();
            DateEdit1->setDate(QDate::fromString(h.date, QStringLiteral("yyyy-MM-dd")));
            // findText gives -1 for a warehouse that is no longer in the list, and the box then
            // shows none chosen; the stock below is opened by the document's warehouse name in
            // either case.
            ComboBox1->setCurrentIndex(ComboBox1->findText(h.warehouse));
        }
        ui::applyFilter(inventory::ADOQ_pdsysp(), {});
        openStock(h.warehouse);
        reopenCount();
        setCountUnderWay(true);
        // From here on saving() reports the document as an existing one, under the number set
        // above, until resetEntry() starts a new count.
        IsNewDocument = false;
        PageControl1->setCurrentIndex(0);
    });
}

void TsppdForm::BitBtn7Click()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->hasCurrentRow()) return;
    const QString number = documents->field("盘点单号").asString();
    if (!ui::confirm(QStringLiteral("确定删除盘点单据[") + number + QStringLiteral("]及盘点信息吗？"))) return;
    // Remembered before the deletion, because the reopened list starts at its own first row.
    // Deleting row 4 of five rows selects row 3; deleting row 1 selects the document that moved up
    // into row 1.
    const int row = documents->recNo();
    ui::guarded([&] {
        inventory::DeleteStocktaking(number);
        reopenDocuments();
        if (documents->recordCount() > 0) documents->moveTo(std::min(row, documents->recordCount() - 1));
        showBar();
    });
}

// Adds the differences of a saved count to the stock. The state in the list only saves a needless
// question; the outcome of ApplyStocktaking() decides which message is shown, since the document
// may have been applied or deleted since the list was read.
void TsppdForm::BitBtn5Click()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->hasCurrentRow()) return;
    const QString number = documents->field("盘点单号").asString();
    const QString applied = QStringLiteral("盘点单据[") + number + QStringLiteral("]已经盘点！");
    if (documents->field("盘点状态").asString() == inventory::AppliedCount) {
        ui::showWarning(applied);
        return;
    }
    if (!ui::confirm(QStringLiteral("确认修正单据[") + number + QStringLiteral("]吗？\n")
                     + QStringLiteral("修正时，把本次盘点的差额数量添加到库存中！")))
        return;
    inventory::ApplyOutcome outcome = inventory::ApplyOutcome::Missing;
    {
        // The block ends the busy cursor before the result message opens.
        ui::BusyCursor busy;
        if (!ui::guarded([&] { outcome = inventory::ApplyStocktaking(number); })) return;
        // Reloading has its own guard, so if it fails after the count was applied, the operator is
        // still told the outcome below.
        ui::guarded([&] {
            reopenDocuments(number);
            // Only a count that took effect ends the one on the entry page.
            if (outcome == inventory::ApplyOutcome::Applied) resetEntry();
        });
    }
    switch (outcome) {
    case inventory::ApplyOutcome::Applied: ui::showWarning(QStringLiteral("商品库存盘点完成！")); break;
    case inventory::ApplyOutcome::AlreadyApplied: ui::showWarning(applied); break;
    case inventory::ApplyOutcome::Missing:
        ui::showWarning(QStringLiteral("盘点单据[") + number + QStringLiteral("]已被删除！"));
        break;
    }
}

void TsppdForm::BitBtn8Click()
{
    close();
}

void TsppdForm::BitBtn9Click()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->hasCurrentRow()) return;
    // The sheet's lines are the bar's: the bar follows the document printed.
    if (!ui::guarded([this] { showBar(); }))
        return;
    inventory::StocktakingHeader h;
    h.number = documents->field("盘点单号").asString();
    h.date = documents->field("盘点时间").asString();
    h.warehouse = documents->field("盘点仓库").asString();
    h.state = documents->field("盘点状态").asString();
    h.operatorName = documents->field("操作员").asString();
    h.remark = documents->field("备注").asString();
    inventory::PrintStocktakingSheet(h, inventory::ADOQ_pdspxx());
}

void TsppdForm::BitBtn11Click()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    if (!documents->hasCurrentRow()) return;
    inventory::ShowUncountedGoods(documents->field("盘点单号").asString());
}

void TsppdForm::BitBtn12Click()
{
    inventory::OpenStocktakingHistory();
}

// Drops the filters and closes the lists before the base finishes the closing. The datasets
// outlive the window's showing, so a filter left on them would still be there when they are used
// next.
void TsppdForm::formClose()
{
    db::Dataset* documents = inventory::ADODS_pdd();
    ui::applyFilter(documents, {});
    documents->close();
    db::Dataset* stock = inventory::ADOQ_pdsysp();
    ui::applyFilter(stock, {});
    stock->close();
    inventory::ADOQ_pdspxx()->close();
    ui::DocumentForm::formClose();
}

namespace inventory {

// Resets the window before showing it, so each opening starts with a new count. The reset runs
// outside ui::guarded, so an error raised while loading is not caught here.
void OpenStocktaking()
{
    TsppdForm* f = sppdForm;
    f->startNew();
    f->showModal();
}

} // namespace inventory
