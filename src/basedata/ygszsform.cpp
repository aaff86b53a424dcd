/*
 * Edits one employee in a single dialog object that the employee list and the salesman picker
 * share. The two open functions set the boxes, AddMode and, for a change, EditKey before
 * showModal; save() then adds or changes by them.
 */
#include "basedata/ygszsform.h"

#include <QLineEdit>

TygszsForm* ygszsForm = nullptr;

TygszsForm::TygszsForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("员工设置"), parent)
{
    setObjectName("ygszsForm");
    Edit1 = addEdit(QStringLiteral("员工姓名："), "Edit1");
    Edit2 = addEdit(QStringLiteral("所任职务："), "Edit2");
    Edit4 = addEdit(QStringLiteral("联系电话："), "Edit4");
    Edit5 = addEdit(QStringLiteral("联系地址："), "Edit5");
    Edit6 = addEdit(QStringLiteral("备    注："), "Edit6");
    setBoxWidth(40);
}

bool TygszsForm::save()
{
    const basedata::EmployeeFields fields{Edit1->text(), Edit2->text(), Edit4->text(), Edit5->text(), Edit6->text()};
    const QString refusal = AddMode ? basedata::AddEmployee(fields) : basedata::ChangeEmployee(EditKey, fields);
    // The name box goes with each refusal, whichever field it concerns.
    if (!refusal.isEmpty()) return refuse(refusal, Edit1);
    // Outer blanks are dropped so that the picker looks for the bare name: " 张三 " becomes "张三".
    SavedName = fields.name.trimmed();
    return true;
}

namespace basedata {

int OpenEmployeeEditorForAdd(EmployeeEditorCaller caller)
{
    TygszsForm* f = ygszsForm;
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit4, f->Edit5, f->Edit6}) e->clear();
    // An earlier change may have left the shared box read-only.
    f->Edit1->setReadOnly(false);
    f->AddMode = true;
    f->CallerMode = caller;
    return f->showModal();
}

int OpenEmployeeEditorForChange(EmployeeEditorCaller caller, qint64 key, const EmployeeFields& fields)
{
    TygszsForm* f = ygszsForm;
    f->Edit1->setText(fields.name);
    f->Edit2->setText(fields.post);
    f->Edit4->setText(fields.phone);
    f->Edit5->setText(fields.address);
    f->Edit6->setText(fields.remark);
    // Documents name the employee as handler: the name stays.
    f->Edit1->setReadOnly(true);
    f->AddMode = false;
    f->EditKey = int(key);
    f->CallerMode = caller;
    return f->showModal();
}

} // namespace basedata
