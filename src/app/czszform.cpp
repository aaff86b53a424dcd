/*
 * Shows operators on the left and the rights of one of them on the right. Clicking an operator
 * writes the switches held for the previous one, then loads the new rights; clicking a right flips
 * it in the held batch. Closing the window writes what is still held. mShownOperator records whose
 * rights are loaded, which can differ from the list's cursor, and both grids work on datasets
 * shared through app/datasets.h.
 */
#include "app/czszform.h"

#include "app/datasets.h"
#include "app/gzrysingleform.h"
#include "app/operators.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TczszForm* czszForm = nullptr;

namespace {
// Stands in for an operator's name when the list is empty, so the rights query can still be opened
// and give the grid its columns.
const QString NoOperator = QStringLiteral("XXXYYYZZZ");
}

TczszForm::TczszForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("czszForm");
    setWindowTitle(QStringLiteral("操作人员权限设置"));
    resize(560, 420);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setFixedWidth(120);
    left->addWidget(DBGrid1);
    BitBtn1 = new QPushButton(QStringLiteral("增加"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("删除"), this);
    BitBtn2->setObjectName("BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        // Keeps Enter from pressing 增加 or 删除 by way of the dialog's automatic default button.
        b->setAutoDefault(false);
        left->addWidget(b);
    }
    layout->addLayout(left);
    DBGrid2 = new ui::DBGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setCellSelection(true);
    // Column 3, counted from 0, is 操作权限, the fourth field ADOQ_czqx selects; a change in that
    // select's order must be matched here and in the widths.
    DBGrid2->setCheckBoxColumn(3);
    layout->addWidget(DBGrid2);

    connect(DBGrid1, &ui::DBGrid::cellClicked, this, &TczszForm::DBGrid1CellClick);
    connect(DBGrid2, &ui::DBGrid::cellClicked, this, &TczszForm::DBGrid2CellClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TczszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TczszForm::BitBtn2Click);
}

void TczszForm::setRightsColumns()
{
    DBGrid2->setDataset(app::ADOQ_czqx());
    // The first column, the operator's name, gets width 0 because it is the same in every row.
    DBGrid2->setColumnWidths({0, 122, 150, 80});
}

void TczszForm::ShowRightsOf(const QString& operatorName)
{
    db::Dataset* rights = app::ADOQ_czqx();
    rights->close();   // rights switched but not written are dropped
    // The parameter is set between close and open so that the query runs for the new operator.
    rights->setParam("czry", operatorName);
    rights->open();
    mShownOperator = operatorName;
    setRightsColumns();
}

void TczszForm::OpenLists()
{
    db::Dataset* list = app::ADODS_gzry();
    list->close();
    list->open();
    DBGrid1->setDataset(list);
    DBGrid1->setColumnWidths({80});
    ShowRightsOf(list->isEmpty() ? NoOperator : list->field("操作人员").asString());
}

void TczszForm::DBGrid1CellClick(int row, int)
{
    ui::guarded([&] {
        db::Dataset* list = app::ADODS_gzry();
        if (!list->isOpen() || list->isEmpty()) return;
        list->moveTo(row);
        // This must come before ShowRightsOf, which closes the dataset and would drop the switches
        // just made.
        app::ADOQ_czqx()->updateBatch();
        ShowRightsOf(list->field("操作人员").asString());
    });
}

void TczszForm::DBGrid2CellClick(int row, int column)
{
    db::Dataset* rights = app::ADOQ_czqx();
    // Only a click in the 操作权限 column switches a right; clicks on the other columns change
    // nothing.
    if (!rights->isOpen() || rights->fieldName(column) != QStringLiteral("操作权限")) return;
    if (rights->isEmpty()) return;
    rights->moveTo(row);
    const bool on = rights->field("操作权限").asBoolean();
    rights->setFieldValue("操作权限", !on);
    // The dataset is in batch mode, so post only adds the change to the batch; updateBatch writes
    // it later.
    rights->post();
}

void TczszForm::BitBtn1Click()
{
    // The lists start again from the first operator; unwritten switches are dropped.
    if (app::OpenAddOperator()) ui::guarded([this] { OpenLists(); });
}

void TczszForm::BitBtn2Click()
{
    ui::guarded([&] {
        db::Dataset* list = app::ADODS_gzry();
        if (!list->isOpen() || list->isEmpty()) return;
        if (!ui::confirm(QStringLiteral("确定删除该操作人员吗？"), QStringLiteral("删除"))) return;
        // The operator whose rights are on screen goes, whatever row the list's cursor is on.
        const QString victim = mShownOperator != NoOperator ? mShownOperator : list->field("操作人员").asString();
        const int at = list->recNo();
        app::deleteOperator(victim);
        list->reopen();
        DBGrid1->setColumnWidths({80});
        // Keeps the cursor near the deleted row: if it stood at 4 and four rows remain, qMin picks
        // 3, the last one.
        if (!list->isEmpty()) list->moveTo(qMin(at, list->recordCount() - 1));
        ShowRightsOf(list->isEmpty() ? NoOperator : list->field("操作人员").asString());
    });
}

void TczszForm::formClose()
{
    ui::guarded([&] {
        db::Dataset* rights = app::ADOQ_czqx();
        if (rights->isOpen()) rights->updateBatch();
    });
    // The datasets are closed only after the batch is written, since closing first would lose the
    // held switches.
    app::ADOQ_czqx()->close();
    app::ADODS_gzry()->close();
}

namespace app {

void OpenOperatorRights()
{
    czszForm->OpenLists();
    czszForm->showModal();
}

} // namespace app
