/*
 * Shows the employee list and supplies its add, change, delete, find and print actions. Changing
 * and deleting take the current row of ADODS_ygxx, the dataset that the query form and the report
 * are built on too. OpenEmployeeList loads the list before it shows the window.
 */
#include "basedata/ygszform.h"

#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/ygcxform.h"
#include "basedata/ygszreportform.h"
#include "basedata/ygszsform.h"
#include "platform/report/format.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"

TygszForm* ygszForm = nullptr;

TygszForm::TygszForm(QWidget* parent)
    // Column 6, [备注信息], is the salesman hub's remark and stays hidden here.
    : ui::ListForm({QStringLiteral("员工设置"), basedata::ADODS_ygxx(), {0, 120, 120, 120, 170, 200, 0},
                    {QStringLiteral("员工信息")}, QStringLiteral("是否要删除该员工信息？"), {}},
                   parent)
{
    setObjectName("ygszForm");
    // Without the data module the form is still built, but its list is not told of table changes.
    if (vekoralDMForm)
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, reopener(), &ui::ListReopener::tablesChanged);
}

void TygszForm::addRecord()
{
    basedata::OpenEmployeeEditorForAdd(basedata::EmployeeEditorCaller::EmployeeList);
}

void TygszForm::changeRecord()
{
    const db::Dataset* ds = list();
    // The braces fill EmployeeFields by position: name, post, phone, address, remark.
    basedata::OpenEmployeeEditorForChange(basedata::EmployeeEditorCaller::EmployeeList, ds->field("编号").asInteger(),
                                          {ds->field("员工姓名").asString(), ds->field("所任职务").asString(),
                                           ds->field("联系电话").asString(), ds->field("联系地址").asString(),
                                           ds->field("备注").asString()});
}

QString TygszForm::deleteRecord()
{
    basedata::DeleteEmployee(list()->field("编号").asInteger());
    return {};
}

void TygszForm::findRecords()
{
    ygcxForm->openQuery();
}

void TygszForm::printList()
{
    ygszreportForm->setLabel("QRLabel2", report::printTimeText());
    // The count is of the rows listed: a query's filter applies.
    ygszreportForm->setLabel("QRLabel3", report::recordCountText(list()));
    // The report gets the same dataset the count was taken from, so number and rows agree.
    ygszreportForm->setDataset(list());
    ygszreportForm->preview();
}

namespace basedata {

void OpenEmployeeList()
{
    // A failed load leaves the window unopened.
    if (!ui::guarded([] { ygszForm->openList(); })) return;
    ygszForm->showModal();
}

} // namespace basedata
