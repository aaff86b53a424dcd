#include "basedata/xzygform.h"

#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/ygszsform.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listform.h"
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
    : ui::PickForm(QStringLiteral("选择业务员"), QStringLiteral("查找业务员："), pickList(), parent)
{
    setObjectName("xzygForm");
    DBGrid1->setColumnWidths({0, 90, 90, 154, 154});
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("新增业务员"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("修改"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("确定"));
    BitBtn3->setDefault(true);
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("取消"));
    setButtons({BitBtn1, BitBtn2, BitBtn3, BitBtn4});
    resize(560, 380);
    // Enter in the search box goes to the list, Enter in the list takes the employee.
    setEnterMovesFocus(true);
    setEnterButton(BitBtn3);

    mReopener = new ui::ListReopener(pickList(), {QStringLiteral("员工信息")}, this);
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);

    connect(Edit1, &QLineEdit::textChanged, this, &TxzygForm::Edit1Change);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TxzygForm::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TxzygForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzygForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TxzygForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TxzygForm::BitBtn4Click);
}

bool TxzygForm::hasCurrentRow() const
{
    return pickList()->hasCurrentRow();
}

void TxzygForm::Edit1Change()
{
    db::Dataset* list = pickList();
    if (!list->isOpen()) return;
    ui::applyFilter(list, db::Filter::search({NameColumn, QStringLiteral("所任职务"), QStringLiteral("联系电话"),
                                              QStringLiteral("联系地址")},
                                             Edit1->text()));
}

void TxzygForm::showSaved(const QString& name)
{
    if (name.isEmpty()) return;
    mReopener->showAfterReopen(NameColumn, name);
    mReopener->reopenNow();
    db::Dataset* list = pickList();
    if (hasCurrentRow() && list->field(NameColumn).asString().compare(name, Qt::CaseInsensitive) == 0) return;
    // The search hides the employee just saved: it gives way.
    Edit1->clear();
    list->locate(NameColumn, name);
}

void TxzygForm::BitBtn1Click()
{
    ui::guarded([this] {
        if (basedata::OpenEmployeeEditorForAdd(basedata::EmployeeEditorCaller::SalesmanPicker) == QDialog::Accepted)
            showSaved(ygszsForm->SavedName);
    });
}

void TxzygForm::BitBtn2Click()
{
    if (!hasCurrentRow()) return;
    ui::guarded([this] {
        const qint64 key = pickList()->field("编号").asInteger();
        const std::optional<basedata::EmployeeFields> e = basedata::ReadEmployee(key);
        if (!e) return;
        if (basedata::OpenEmployeeEditorForChange(basedata::EmployeeEditorCaller::SalesmanPicker, key, *e)
            == QDialog::Accepted)
            showSaved(ygszsForm->SavedName);
    });
}

void TxzygForm::BitBtn3Click()
{
    if (!hasCurrentRow()) return;
    const db::Dataset* list = pickList();
    Chosen = basedata::PickedSalesman{list->field(NameColumn).asString(), list->field("所任职务").asString(),
                                      list->field("联系电话").asString(), list->field("联系地址").asString()};
    accept();
}

void TxzygForm::BitBtn4Click()
{
    reject();
}

namespace basedata {

std::optional<PickedSalesman> PickSalesman()
{
    TxzygForm* f = xzygForm;
    f->openList();
    f->Chosen.reset();
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->Chosen;
}

} // namespace basedata
