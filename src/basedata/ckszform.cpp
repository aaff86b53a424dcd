/*
 * Supplies the warehouse-specific steps of the shared list window. Changing and deleting work on
 * the list's current row and pass its number on, while the find, edit and print steps hand over to
 * windows reached through global pointers, which must be set before the list is used.
 */
#include "basedata/ckszform.h"

#include "app/vekoraldmform.h"
#include "basedata/ckcxform.h"
#include "basedata/ckszreportform.h"
#include "basedata/ckszsform.h"
#include "basedata/datasets.h"
#include "basedata/warehouses.h"
#include "platform/report/format.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"

TckszForm* ckszForm = nullptr;

TckszForm::TckszForm(QWidget* parent)
    : ui::ListForm({QStringLiteral("仓库设置"), basedata::ADODS_ck(), {0, 120, 120, 120, 170, 200},
                    {QStringLiteral("仓库")}, QStringLiteral("是否要删除该仓库信息？"), {}},
                   parent)
{
    setObjectName("ckszForm");
    // The editing steps below do not reload the list; the data module's notice goes to the list's
    // reopener instead.
    if (vekoralDMForm)
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, reopener(), &ui::ListReopener::tablesChanged);
}

void TckszForm::addRecord()
{
    basedata::OpenWarehouseEditorForAdd();
}

void TckszForm::changeRecord()
{
    const db::Dataset* ds = list();
    // The braces fill WarehouseFields by position, so the order must follow its members.
    basedata::OpenWarehouseEditorForChange(ds->field("编号").asInteger(),
                                           {ds->field("仓库名称").asString(), ds->field("负责人").asString(),
                                            ds->field("联系电话").asString(), ds->field("仓库地址").asString(),
                                            ds->field("备注").asString()});
}

QString TckszForm::deleteRefusal() const
{
    // Compares the name, not the number; other rows get an empty string.
    return list()->field("仓库名称").asString() == basedata::MainWarehouse ? basedata::warehouseProtectedText()
                                                                         : QString();
}

QString TckszForm::deleteRecord()
{
    return basedata::DeleteWarehouse(list()->field("编号").asInteger());
}

void TckszForm::findRecords()
{
    ckcxForm->openQuery();
}

void TckszForm::printList()
{
    // Set at each print, so the sheet carries the time of this one.
    ckszreportForm->setLabel("QRLabel2", report::printTimeText());
    ckszreportForm->setDataset(list());
    ckszreportForm->preview();
}

namespace basedata {

void OpenWarehouseList()
{
    // A failed open ends here, so the window is not shown over an unopened list.
    if (!ui::guarded([] { ckszForm->openList(); })) return;
    ckszForm->showModal();
}

} // namespace basedata
