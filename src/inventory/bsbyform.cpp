/*
 * Enters a loss or overflow document and has it checked, posted or printed. The kind list drives
 * the title, the date caption and the document number, while the goods lines live in mLines, whose
 * dataset feeds the grid. The line buttons change mLines and then call linesChanged when something
 * really changed. Saving is split in two: checkSave takes a snapshot of the window and validates
 * it, and post writes that snapshot. The form is shared, so startNew must reset it before it is
 * shown.
 */
#include "inventory/bsbyform.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "basedata/goodsfacts.h"
#include "inventory/bsbyquerypage.h"
#include "inventory/bsbyreportform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TbsbyForm* bsbyForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 120, 60, 80, 60, 60, 180, 0};

} // namespace

using namespace ui::kit;

TbsbyForm::TbsbyForm(QWidget* parent)
    : inventory::StockDocumentForm(QStringLiteral("商品报损/报溢"), inventory::LossLines(), parent)
{
    setObjectName("bsbyForm");
    QWidget* page = entryPage();
    PageControl1->setTabText(0, QStringLiteral("报损/报溢"));
    ExitQuestion = QStringLiteral("当前单据还未保存，是否保存？");

    ComboBox1 = pickList(page, "ComboBox1", 100);
    // The order matters: kind() maps the position in this list to the kind, and not the text.
    ComboBox1->addItems({QStringLiteral("商品报损"), QStringLiteral("商品报溢")});
    ComboBox2 = pickList(page, "ComboBox2", 120);
    ComboBox3 = pickList(page, "ComboBox3", 100);
    Edit1 = edit(page, "Edit1");
    Label5 = caption(page, "报损日期：");
    Label5->setObjectName("Label5");

    QGridLayout* header = headerGrid();
    header->addWidget(caption(page, "单据类型："), 0, 0);
    header->addWidget(ComboBox1, 0, 1);
    header->addWidget(caption(page, "仓库名称："), 0, 2);
    header->addWidget(ComboBox2, 0, 3);
    header->addWidget(Label5, 0, 4);
    header->addWidget(DateEdit1, 0, 5);
    header->setColumnStretch(3, 1);

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加商品"));
    SpeedButton1 = ui::makeButton(page, "SpeedButton1", QStringLiteral("修改"));
    SpeedButton2 = ui::makeButton(page, "SpeedButton2", QStringLiteral("删除"));
    SpeedButton5 = ui::makeButton(page, "SpeedButton5", QStringLiteral("打印"));
    for (QPushButton* b : {BitBtn1, SpeedButton1, SpeedButton2, SpeedButton5}) lineButtonRow()->addWidget(b);
    lineButtonRow()->addStretch(1);

    QGridLayout* footer = footerGrid();
    footer->addWidget(caption(page, "经办人："), 0, 0);
    footer->addWidget(ComboBox3, 0, 1);
    footer->addWidget(caption(page, "备    注："), 0, 2);
    footer->addWidget(Edit1, 0, 3);
    footer->setColumnStretch(3, 1);

    QueryPage = new inventory::LossQueryPage(PageControl1);
    setHistory(QueryPage);
    PageControl1->addTab(QueryPage, QStringLiteral("报损/报溢查询"));
    connect(QueryPage, &inventory::LossQueryPage::exitRequested, this, &QWidget::close);

    // The grid shows the dataset owned by mLines, so the lines are edited through mLines and not
    // through a copy.
    setLines(mLines.dataset(), LineWidths);
    setRequiredLists(ComboBox2, ComboBox3);
    setFixedSize(720, 520);

    // Connected after the list was filled, so the index change from adding the first item does not
    // run the slot on a half-built window.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TbsbyForm::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TbsbyForm::BitBtn1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TbsbyForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TbsbyForm::SpeedButton2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TbsbyForm::SpeedButton5Click);
    // A double click on a line edits it through the same slot as the 修改 button; the cell's
    // position is dropped, as the slot works on the current line.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TbsbyForm::SpeedButton1Click);
}

inventory::LossKind TbsbyForm::kind() const
{
    // Index 0 and -1, no choice, both count as a loss; index 1 is an overflow.
    return ComboBox1->currentIndex() <= 0 ? inventory::LossKind::Loss : inventory::LossKind::Overflow;
}

inventory::LossDocument TbsbyForm::document() const
{
    // Gathers the boxes and lines into a value of its own; the remark loses its outer blanks, and
    // the operator is the one current at the time of the call.
    inventory::LossDocument d;
    d.kind = kind();
    d.date = DateEdit1->date();
    d.warehouse = chosen(ComboBox2);
    d.handler = chosen(ComboBox3);
    d.remark = Edit1->text().trimmed();
    d.operatorName = app::currentOperator();
    d.lines = mLines.lines();
    return d;
}

void TbsbyForm::startNew()
{
    // The lists are read again at each opening, so warehouses and employees added since the last
    // one appear.
    fillList(ComboBox2, basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    fillList(ComboBox3, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
    Edit1->clear();
    {
        // Set from here, not chosen: no kind or date change runs.
        const QSignalBlocker quietKind(ComboBox1);
        const QSignalBlocker quietDate(DateEdit1);
        ComboBox1->setCurrentIndex(0);
        DateEdit1->setDate(QDate::currentDate());
    }
    // Must follow the block above, because the number is worked out from the kind and date just
    // set.
    ShowNumber();
    mLines.clear();
    linesChanged();
    // Called directly, since the blocked signal did not run ComboBox1Change and the captions could
    // still show the previous document's kind.
    showKind();
    QueryPage->prepareLoss();
    PageControl1->setCurrentIndex(0);
}

void TbsbyForm::showKind()
{
    const inventory::LossKindNames& n = inventory::kindNames(kind());
    Label1->setText(n.title);
    Label5->setText(n.dateCaption);
}

void TbsbyForm::ComboBox1Change()
{
    showKind();
    // Each kind has its own number kind, so switching between loss and overflow needs the number
    // looked up again.
    ui::guarded([this] { ShowNumber(); });
}

void TbsbyForm::ShowNumber()
{
    // Shows the coming number for the chosen kind and date; both boxes must be set before this is
    // called.
    setNumber(basedata::ComingDocumentNumber(inventory::numberKind(kind()), DateEdit1->date()));
}

bool TbsbyForm::checkSave()
{
    // Kept as a member so that post writes exactly the document checked here, even if a box were
    // to change in between.
    mSaving = document();
    const std::optional<inventory::LossProblem> p = inventory::CheckLossDocument(mSaving);
    if (!p) return true;
    ui::showError(p->text);
    // The focus moves to the warehouse or handler when one of them is at fault; for other problems
    // the message alone is shown and the focus stays.
    if (p->box == inventory::LossProblem::Box::Warehouse) ComboBox2->setFocus();
    else if (p->box == inventory::LossProblem::Box::Handler) ComboBox3->setFocus();
    return false;
}

void TbsbyForm::post()
{
    // Relies on checkSave having filled mSaving and accepted it first.
    inventory::PostLossOverflowDocument(mSaving);
}

void TbsbyForm::BitBtn1Click()
{
    const QString warehouse = chosen(ComboBox2);
    // The picker is given the warehouse, so one has to be chosen before goods can be added.
    if (warehouse.isEmpty()) {
        ui::showError(QStringLiteral("仓库名称不能为空！"));
        ComboBox2->setFocus();
        return;
    }
    // Stays false if the picker is left without adding or fails part way, and then the lines are
    // not refreshed.
    bool added = false;
    ui::guarded([&] { added = inventory::PickLossGoods(mLines, warehouse, kind()); });
    if (added) linesChanged();
}

void TbsbyForm::SpeedButton1Click()
{
    if (!hasLines()) return;
    bool changed = false;
    ui::guarded([&] {
        const basedata::DocumentLine line = mLines.line();
        // The line carries the goods number; the goods facts, including the stock shown in the
        // editor, are looked up afresh. If the number finds nothing, the line stays as it is and
        // no editor opens.
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
        if (!goods) return;
        changed = bsbyxgspForm->open(TbsbyxgspForm::Caller::DocumentLines, false, QStringLiteral("修改商品信息"),
                                     *goods, db::displayText(goods->stock), line);
    });
    if (changed) linesChanged();
}

void TbsbyForm::SpeedButton2Click()
{
    deleteCurrentLine();
}

void TbsbyForm::SpeedButton5Click()
{
    // Filled from the boxes as they stand and not from mSaving, so a document can be printed
    // before it is saved. The number comes from the base form's header.
    inventory::LossHeader h;
    h.number = header().number;
    h.date = DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    h.warehouse = chosen(ComboBox2);
    h.handler = chosen(ComboBox3);
    h.operatorName = app::currentOperator();
    h.remark = Edit1->text().trimmed();
    if (h.warehouse.isEmpty()) ComboBox2->setFocus();
    inventory::PrintEnteredLossOverflowDocument(kind(), h, mLines.dataset());
}

namespace inventory {

void OpenLossOverflow()
{
    TbsbyForm* f = bsbyForm;
    // Resets the shared window before it is shown; otherwise the boxes and lines of its last use
    // would still be there.
    f->startNew();
    f->showModal();
}

} // namespace inventory
