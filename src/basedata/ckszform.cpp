#include "basedata/ckszform.h"

#include "basedata/ckcxform.h"
#include "basedata/ckszreportform.h"
#include "basedata/ckszsform.h"
#include "basedata/datasets.h"
#include "basedata/warehouses.h"
#include "platform/report/format.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QLineEdit>
#include <QPushButton>

TckszForm* ckszForm = nullptr;

TckszForm::TckszForm(QWidget* parent)
    : basedata::ListForm(QStringLiteral("仓库设置"), basedata::ADODS_ck(), {0, 120, 120, 120, 170, 200}, parent)
{
    setObjectName("ckszForm");
    connect(SpeedButton1, &QPushButton::clicked, this, &TckszForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TckszForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TckszForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TckszForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TckszForm::SpeedButton6Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TckszForm::DBGrid1DblClick);
}

void TckszForm::SpeedButton1Click()
{
    for (QLineEdit* e : {ckszsForm->Edit1, ckszsForm->Edit2, ckszsForm->Edit3, ckszsForm->Edit4, ckszsForm->Edit5})
        e->clear();
    ckszsForm->Edit1->setReadOnly(false);
    ckszsForm->AddMode = true;
    ckszsForm->showModal();
}

void TckszForm::SpeedButton2Click()
{
    if (!hasCurrentRow()) return;
    const db::Dataset* ds = list();
    ckszsForm->Edit1->setText(ds->field("仓库名称").asString());
    ckszsForm->Edit2->setText(ds->field("负责人").asString());
    ckszsForm->Edit3->setText(ds->field("联系电话").asString());
    ckszsForm->Edit4->setText(ds->field("仓库地址").asString());
    ckszsForm->Edit5->setText(ds->field("备注").asString());
    // Documents and stock rows name the warehouse: its name stays.
    ckszsForm->Edit1->setReadOnly(true);
    ckszsForm->AddMode = false;
    ckszsForm->EditKey = int(ds->field("编号").asInteger());
    ckszsForm->showModal();
}

void TckszForm::SpeedButton3Click()
{
    if (!hasCurrentRow()) return;
    db::Dataset* ds = list();
    if (ds->field("仓库名称").asString() == basedata::MainWarehouse) {
        ui::showWarning(basedata::warehouseProtectedText());
        return;
    }
    if (!ui::confirm(QStringLiteral("是否要删除该仓库信息？"))) return;
    ui::guarded([&] {
        const int row = ds->recNo();
        const QString refusal = basedata::DeleteWarehouse(ds->field("编号").asInteger());
        if (!refusal.isEmpty()) {
            ui::showWarning(refusal);
            return;
        }
        ds->reopen();
        applyGridLayout();
        if (ds->recordCount() > 0) ds->moveTo(qMin(row, ds->recordCount() - 1));
    });
}

void TckszForm::SpeedButton4Click()
{
    ckcxForm->clearBoxes();
    ckcxForm->showModal();
}

void TckszForm::SpeedButton6Click()
{
    ckszreportForm->setLabel("QRLabel2", report::printTimeText());
    ckszreportForm->setDataset(list());
    ckszreportForm->preview();
}

void TckszForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

namespace basedata {

void OpenWarehouseList()
{
    if (!ui::guarded([] { ckszForm->openList(); })) return;
    ckszForm->showModal();
}

} // namespace basedata
