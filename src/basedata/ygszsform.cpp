#include "basedata/ygszsform.h"

#include "basedata/employees.h"
#include "basedata/ygszform.h"
#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TygszsForm* ygszsForm = nullptr;

TygszsForm::TygszsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("ygszsForm");
    setWindowTitle(QStringLiteral("员工设置"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("员工姓名："), "Edit1", this);
    Edit2 = ui::addEditRow(grid, 1, QStringLiteral("所任职务："), "Edit2", this);
    Edit4 = ui::addEditRow(grid, 2, QStringLiteral("联系电话："), "Edit4", this);
    Edit5 = ui::addEditRow(grid, 3, QStringLiteral("联系地址："), "Edit5", this);
    Edit6 = ui::addEditRow(grid, 4, QStringLiteral("备    注："), "Edit6", this);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TygszsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TygszsForm::BitBtn2Click);
}

void TygszsForm::BitBtn1Click()
{
    const basedata::EmployeeFields fields{Edit1->text(), Edit2->text(), Edit4->text(), Edit5->text(), Edit6->text()};
    ui::guarded([&] {
        const QString refusal =
            AddMode ? basedata::AddEmployee(fields) : basedata::ChangeEmployee(EditKey, fields);
        if (!refusal.isEmpty()) {
            ui::showError(refusal);
            Edit1->setFocus();
            return;
        }
        // The employee list is refreshed whoever opened the editor.
        ygszForm->list()->reopen();
        ygszForm->applyGridLayout();
        accept();
    });
}

void TygszsForm::BitBtn2Click()
{
    reject();
}
