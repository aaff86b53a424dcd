/*
 * Drives the stock transfer window on top of StockDocumentForm, with the entry page on the first
 * tab and the history on the second. OpenTransfer calls startNew before showing the window, so
 * nothing from an earlier use remains. For a save, checkSave copies the boxes and lines into
 * mSaving and tests that copy, and post writes the same copy, so post relies on a checkSave that
 * has passed. Code that adds or changes lines calls linesChanged afterwards.
 */
#include "inventory/kcdbform.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "basedata/sjdrform.h"
#include "inventory/datasets.h"
#include "inventory/kcdbquerypage.h"
#include "inventory/khjhxgspform.h"
#include "inventory/khjhzjspform.h"
#include "inventory/lltlreportform.h"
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
#include <QSignalBlocker>
#include <QTabWidget>

TkcdbForm* kcdbForm = nullptr;

namespace {

const QList<int> LineWidths = {50, 180, 80, 120, 80, 80, 0};

} // namespace

using namespace ui::kit;

TkcdbForm::TkcdbForm(QWidget* parent)
    : inventory::StockDocumentForm(QStringLiteral("库存调拨"), inventory::TransferLines(), parent)
{
    setObjectName("kcdbForm");
    QWidget* page = entryPage();
    PageControl1->setTabText(0, QStringLiteral("库存调拨单"));
    Label1->setText(QStringLiteral("库存调拨单"));
    ExitQuestion = QStringLiteral("当前单据还未保存，是否保存？");

    ComboBox1 = pickList(page, "ComboBox1", 120);
    ComboBox2 = pickList(page, "ComboBox2", 120);
    ComboBox3 = pickList(page, "ComboBox3", 100);
    Edit1 = edit(page, "Edit1");

    QGridLayout* header = headerGrid();
    header->addWidget(caption(page, "调出仓库："), 0, 0);
    header->addWidget(ComboBox1, 0, 1);
    header->addWidget(caption(page, "调入仓库："), 0, 2);
    header->addWidget(ComboBox2, 0, 3);
    header->addWidget(caption(page, "调拨日期："), 0, 4);
    header->addWidget(DateEdit1, 0, 5);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加商品"));
    SpeedButton8 = ui::makeButton(page, "SpeedButton8", QStringLiteral("修改"));
    SpeedButton9 = ui::makeButton(page, "SpeedButton9", QStringLiteral("删除"));
    SpeedButton10 = ui::makeButton(page, "SpeedButton10", QStringLiteral("打印"));
    BitBtn5 = ui::makeButton(page, "BitBtn5", QStringLiteral("数据导入"));
    for (QPushButton* b : {BitBtn1, SpeedButton8, SpeedButton9, SpeedButton10, BitBtn5}) lineButtonRow()->addWidget(b);
    lineButtonRow()->addStretch(1);

    QGridLayout* footer = footerGrid();
    footer->addWidget(caption(page, "经办人："), 0, 0);
    footer->addWidget(ComboBox3, 0, 1);
    footer->addWidget(caption(page, "备    注："), 0, 2);
    footer->addWidget(Edit1, 0, 3);
    footer->setColumnStretch(3, 1);

    QueryPage = new inventory::TransferQueryPage(PageControl1);
    setHistory(QueryPage);
    PageControl1->addTab(QueryPage, QStringLiteral("库存调拨情况"));
    // Leaving from the history tab closes the whole window, not just the tab.
    connect(QueryPage, &inventory::TransferQueryPage::exitRequested, this, &QWidget::close);

    setLines(mLines.dataset(), LineWidths);
    setRequiredLists(ComboBox1, ComboBox3);
    setFixedSize(720, 520);

    connect(BitBtn1, &QPushButton::clicked, this, &TkcdbForm::BitBtn1Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TkcdbForm::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TkcdbForm::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TkcdbForm::SpeedButton10Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TkcdbForm::BitBtn5Click);
    // A double click takes the same path as the change button, including its test for an empty
    // list.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TkcdbForm::SpeedButton8Click);
}

// Collects what is to be saved. The document number shown in the window is not copied into it,
// unlike in slipHeader, which prints that number.
inventory::TransferDocument TkcdbForm::document() const
{
    inventory::TransferDocument d;
    d.date = DateEdit1->date();
    d.outWarehouse = ComboBox1->currentText();
    d.inWarehouse = ComboBox2->currentText();
    d.handler = chosen(ComboBox3);
    d.remark = Edit1->text();
    d.operatorName = app::currentOperator();
    d.lines = mLines.lines();
    return d;
}

// All three boxes are read through chosen, so a box with nothing selected yields an empty string;
// SpeedButton10Click depends on that to find the missing warehouse.
inventory::TransferSlipHeader TkcdbForm::slipHeader() const
{
    inventory::TransferSlipHeader h;
    h.number = header().number;
    h.outWarehouse = chosen(ComboBox1);
    h.inWarehouse = chosen(ComboBox2);
    h.handler = chosen(ComboBox3);
    h.date = DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    h.operatorName = app::currentOperator();
    // As typed: the stored remark's warehouse prefix is the posting's.
    h.remark = Edit1->text().trimmed();
    return h;
}

// The order matters in two places: the date is set before ShowNumber, which derives the number
// from it, and the lines are cleared before linesChanged, so that it works on the empty list.
void TkcdbForm::startNew()
{
    // One pass over the warehouses fills both boxes.
    const QStringList warehouses = basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称"));
    fillList(ComboBox1, warehouses);
    fillList(ComboBox2, warehouses);
    fillList(ComboBox3, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    // Index -1 leaves the boxes without a choice, so no warehouse or handler gets into a transfer
    // merely by being first in its list.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3}) box->setCurrentIndex(-1);
    Edit1->clear();
    {
        // Keeps the date change from reaching the slots connected to DateEdit1. The number is
        // worked out once, by the explicit ShowNumber call after this block.
        const QSignalBlocker quietDate(DateEdit1);
        DateEdit1->setDate(QDate::currentDate());
    }
    ShowNumber();
    mLines.clear();
    linesChanged();
    QueryPage->prepare();
    PageControl1->setCurrentIndex(0);
}

void TkcdbForm::ShowNumber()
{
    setNumber(basedata::ComingDocumentNumber(basedata::DocumentKind::Transfer, DateEdit1->date()));
}

// Returning false reports a problem and puts the focus into the box it concerns; a problem that
// names none of the three boxes leaves the focus where it is. Problems about a line appear as a
// warning, the others as an error. mSaving is overwritten on each attempt, so a refused copy does
// not carry over into the next one.
bool TkcdbForm::checkSave()
{
    mSaving = document();
    const std::optional<inventory::TransferProblem> p = inventory::CheckTransfer(mSaving);
    if (!p) return true;
    using Box = inventory::TransferProblem::Box;
    if (p->aboutLine) ui::showWarning(p->text);
    else ui::showError(p->text);
    if (p->box == Box::OutWarehouse) ComboBox1->setFocus();
    else if (p->box == Box::InWarehouse) ComboBox2->setFocus();
    else if (p->box == Box::Handler) ComboBox3->setFocus();
    return false;
}

void TkcdbForm::post()
{
    // Posts the copy that was checked instead of calling document() again, so what is written is
    // exactly what passed the check.
    inventory::PostTransfer(mSaving);
}

void TkcdbForm::BitBtn1Click()
{
    // The picker is given the out warehouse, so one has to be chosen before goods can be added.
    const QString out = chosen(ComboBox1);
    if (out.isEmpty()) {
        ui::showError(QStringLiteral("调出仓库不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    // Stays false when the guard catches a failure, so linesChanged is called only after the
    // picker has reported an addition.
    bool added = false;
    ui::guarded([&] { added = inventory::PickTransferGoods(out); });
    if (added) linesChanged();
}

void TkcdbForm::SpeedButton8Click()
{
    if (!hasLines()) return;
    if (inventory::ChangeTransferLine()) linesChanged();
}

void TkcdbForm::SpeedButton9Click()
{
    deleteCurrentLine();
}

// Prints from the boxes and lines as they stand, without saving. If no slip comes out, the focus
// goes to the first empty warehouse box, out before in; with both filled it stays put.
void TkcdbForm::SpeedButton10Click()
{
    const inventory::TransferSlipHeader h = slipHeader();
    if (inventory::PrintEnteredTransferSlip(h, mLines.dataset())) return;
    if (h.outWarehouse.isEmpty()) ComboBox1->setFocus();
    else if (h.inWarehouse.isEmpty()) ComboBox2->setFocus();
}

// The import is passed the line count plus one, so with three lines already entered it receives 4.
// The refresh stands outside the guard and runs after a failure too, so it also takes in lines
// added before an import broke off.
void TkcdbForm::BitBtn5Click()
{
    // Lines from a workbook need no warehouse; the save checks their goods.
    ui::guarded([this] { basedata::OpenLineImport(basedata::ImportKind::Transfer, mLines.count() + 1, Money()); });
    linesChanged();
}

namespace inventory {

void OpenTransfer()
{
    TkcdbForm* f = kcdbForm;
    f->startNew();
    f->showModal();
}

} // namespace inventory
