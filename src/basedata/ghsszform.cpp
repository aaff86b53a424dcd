/*
 * Drives the supplier list window, which shows the shared dataset ADODS_ghs. The overrides read
 * the current row and pass the work on: adding and changing go to the supplier editor, deleting to
 * basedata::DeleteSupplier, searching to ghscxForm and printing to ghsszreportForm. The global
 * forms must therefore exist before OpenSupplierList or a list action reaches them.
 */
#include "basedata/ghsszform.h"

#include "app/vekoraldmform.h"
#include "basedata/ghscxform.h"
#include "basedata/ghsszreportform.h"
#include "basedata/ghsszsform.h"
#include "basedata/suppliers.h"
#include "platform/report/format.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"

TghsszForm* ghsszForm = nullptr;

TghsszForm::TghsszForm(QWidget* parent)
    // Column 7, [备注信息], is the supplier hub's remark and stays hidden here.
    : ui::ListForm({QStringLiteral("供货商信息"), vekoralDMForm->ADODS_ghs, {0, 120, 80, 100, 100, 150, 180, 0},
                    {QStringLiteral("供货商")}, QStringLiteral("是否要删除该供货商信息？"), {}},
                   parent)
{
    setObjectName("ghsszForm");
    resize(900, 420);
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, reopener(), &ui::ListReopener::tablesChanged);
}

void TghsszForm::addRecord()
{
    // A cancelled editor gives nullopt and the list is left alone; a saved one gives the new name,
    // the value to look for in the name column.
    if (const std::optional<QString> added = basedata::OpenSupplierEditorForAdd(basedata::SupplierEditorCaller::SupplierList))
        reopener()->showAfterReopen(QStringLiteral("供货商名称"), *added);
}

void TghsszForm::changeRecord()
{
    const db::Dataset* ds = list();
    // The row is copied into a Supplier first, so the editor works on a snapshot and not on the
    // live dataset.
    basedata::Supplier s;
    s.key = ds->field("编号").asInteger();
    s.fields = {ds->field("供货商名称").asString(), ds->field("联系人").asString(), ds->field("联系电话").asString(),
                ds->field("联系地址").asString(), ds->field("备注").asString()};
    s.payable = ds->field("我方应付金额").asMoney();
    basedata::OpenSupplierEditorForChange(basedata::SupplierEditorCaller::SupplierList, s);
}

QString TghsszForm::deleteRefusal() const
{
    return list()->field("供货商名称").asString() == basedata::DefaultSupplier ? basedata::supplierProtectedText()
                                                                              : QString();
}

QString TghsszForm::deleteRecord()
{
    return basedata::DeleteSupplier(list()->field("编号").asInteger());
}

void TghsszForm::findRecords()
{
    ghscxForm->openQuery();
}

void TghsszForm::printList()
{
    ghsszreportForm->setLabel("QRLabel2", report::printTimeText());
    // The count is of the rows listed: a query's filter applies.
    ghsszreportForm->setLabel("QRLabel3", report::recordCountText(list()));
    ghsszreportForm->setDataset(list());
    ghsszreportForm->preview();
}

namespace basedata {

void OpenSupplierList()
{
    // When opening the list fails, the window is not shown at all.
    if (!ui::guarded([] { ghsszForm->openList(); })) return;
    ghsszForm->showModal();
}

} // namespace basedata
