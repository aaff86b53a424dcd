#include "basedata/ygszform.h"

#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/ygcxform.h"
#include "basedata/ygszreportform.h"
#include "basedata/ygszsform.h"
#include "platform/report/format.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QLineEdit>
#include <QPushButton>

TygszForm* ygszForm = nullptr;

TygszForm::TygszForm(QWidget* parent)
    // Column 6, [备注信息], is the salesman hub's remark and stays hidden here.
    : basedata::ListForm(QStringLiteral("员工设置"), basedata::ADODS_ygxx(), {0, 120, 120, 120, 170, 200, 0}, parent)
{
    setObjectName("ygszForm");
    connect(SpeedButton1, &QPushButton::clicked, this, &TygszForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TygszForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TygszForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TygszForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TygszForm::SpeedButton6Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TygszForm::DBGrid1DblClick);
}

void TygszForm::SpeedButton1Click()
{
    for (QLineEdit* e : {ygszsForm->Edit1, ygszsForm->Edit2, ygszsForm->Edit4, ygszsForm->Edit5, ygszsForm->Edit6})
        e->clear();
    ygszsForm->Edit1->setReadOnly(false);
    ygszsForm->AddMode = true;
    ygszsForm->CallerMode = 1;
    ygszsForm->showModal();
}

void TygszForm::SpeedButton2Click()
{
    if (!hasCurrentRow()) return;
    const db::Dataset* ds = list();
    ygszsForm->Edit1->setText(ds->field("员工姓名").asString());
    ygszsForm->Edit2->setText(ds->field("所任职务").asString());
    ygszsForm->Edit4->setText(ds->field("联系电话").asString());
    ygszsForm->Edit5->setText(ds->field("联系地址").asString());
    ygszsForm->Edit6->setText(ds->field("备注").asString());
    // Documents name the employee as handler: the name stays.
    ygszsForm->Edit1->setReadOnly(true);
    ygszsForm->AddMode = false;
    ygszsForm->EditKey = int(ds->field("编号").asInteger());
    ygszsForm->CallerMode = 1;
    ygszsForm->showModal();
}

void TygszForm::SpeedButton3Click()
{
    if (!hasCurrentRow()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该员工信息？"))) return;
    db::Dataset* ds = list();
    ui::guarded([&] {
        const int row = ds->recNo();
        basedata::DeleteEmployee(ds->field("编号").asInteger());
        ds->reopen();
        applyGridLayout();
        if (ds->recordCount() > 0) ds->moveTo(qMin(row, ds->recordCount() - 1));
    });
}

void TygszForm::SpeedButton4Click()
{
    ygcxForm->clearBoxes();
    ygcxForm->showModal();
}

void TygszForm::SpeedButton6Click()
{
    ygszreportForm->setLabel("QRLabel2", report::printTimeText());
    // The count is of the rows listed: a query's filter applies.
    ygszreportForm->setLabel("QRLabel3", report::recordCountText(list()));
    ygszreportForm->setDataset(list());
    ygszreportForm->preview();
}

void TygszForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

namespace basedata {

void OpenEmployeeList()
{
    if (!ui::guarded([] { ygszForm->openList(); })) return;
    ygszForm->showModal();
}

} // namespace basedata
