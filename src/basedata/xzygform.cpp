/*
 * Lets the user pick one employee from a searchable list and returns the row as a PickedSalesman.
 * Adding and changing go through the shared editor ygszsForm; when it is accepted, both buttons
 * pass its SavedName to showSaved, which reopens the list and moves to that employee. PickSalesman
 * calls pick() on xzygForm directly, so the form must exist by then.
 */
#include "basedata/xzygform.h"

#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/ygszsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

TxzygForm* xzygForm = nullptr;

namespace {

db::Dataset* pickList()
{
    return basedata::ADODS_xzyg();
}

const QString NameColumn = QStringLiteral("员工姓名");

} // namespace

TxzygForm::TxzygForm(QWidget* parent)
    : ui::RecordPickForm<basedata::PickedSalesman>(QStringLiteral("选择业务员"), QStringLiteral("查找业务员："),
                                                   pickList(), parent)
{
    setObjectName("xzygForm");
    // Width 0 hides the first column, as in the employee list.
    DBGrid1->setColumnWidths({0, 90, 90, 154, 154});
    searchAsTyped({NameColumn, QStringLiteral("所任职务"), QStringLiteral("联系电话"), QStringLiteral("联系地址")});
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("新增业务员"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("修改"));
    setButtons({BitBtn1, BitBtn2});
    BitBtn3 = chooseButton();
    BitBtn4 = cancelButton();
    resize(560, 380);
    // Enter in the search box goes to the list, Enter in the list takes the employee.
    enterChooses();
    connect(BitBtn1, &QPushButton::clicked, this, &TxzygForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzygForm::BitBtn2Click);

    mReopener = new ui::ListReopener(pickList(), {QStringLiteral("员工信息")}, this);
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);
}

std::optional<basedata::PickedSalesman> TxzygForm::recordOf(const db::Dataset& row) const
{
    return basedata::PickedSalesman{row.field(NameColumn).asString(), row.field("所任职务").asString(),
                                    row.field("联系电话").asString(), row.field("联系地址").asString()};
}

void TxzygForm::showSaved(const QString& name)
{
    // An empty name leaves the list and the search as they are.
    if (name.isEmpty()) return;
    mReopener->showAfterReopen(NameColumn, name);
    mReopener->reopenNow();
    db::Dataset* list = pickList();
    // Case is ignored, so a saved "li" is found on a row "Li". A match keeps the user's search
    // text.
    if (list->hasCurrentRow() && list->field(NameColumn).asString().compare(name, Qt::CaseInsensitive) == 0) return;
    // The search hides the employee just saved: it gives way.
    Edit1->clear();
    list->locate(NameColumn, name);
}

void TxzygForm::BitBtn1Click()
{
    ui::guarded([this] {
        // SavedName is read only after Accepted: a cancelled editor still holds the name of an
        // earlier save.
        if (basedata::OpenEmployeeEditorForAdd(basedata::EmployeeEditorCaller::SalesmanPicker) == QDialog::Accepted)
            showSaved(ygszsForm->SavedName);
    });
}

void TxzygForm::BitBtn2Click()
{
    if (!pickList()->hasCurrentRow()) return;
    ui::guarded([this] {
        const qint64 key = pickList()->field("编号").asInteger();
        // EmployeeFields also holds a remark, which the picked row does not carry, so the employee
        // is read by key. When none is found, no editor opens.
        const std::optional<basedata::EmployeeFields> e = basedata::ReadEmployee(key);
        if (!e) return;
        if (basedata::OpenEmployeeEditorForChange(basedata::EmployeeEditorCaller::SalesmanPicker, key, *e)
            == QDialog::Accepted)
            showSaved(ygszsForm->SavedName);
    });
}

namespace basedata {

std::optional<PickedSalesman> PickSalesman()
{
    return xzygForm->pick();
}

} // namespace basedata
