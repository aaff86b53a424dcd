/*
 * One editor window serves both adding and changing. The open functions fill the boxes and set
 * AddMode, and EditKey for a change, before the modal run; save reads them back to choose between
 * insert and update.
 */
#include "basedata/ckszsform.h"

#include <QLineEdit>

TckszsForm* ckszsForm = nullptr;

TckszsForm::TckszsForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("仓库设置"), parent)
{
    setObjectName("ckszsForm");
    Edit1 = addEdit(QStringLiteral("仓库名称："), "Edit1");
    Edit2 = addEdit(QStringLiteral("负 责 人："), "Edit2");
    Edit3 = addEdit(QStringLiteral("联系电话："), "Edit3");
    Edit4 = addEdit(QStringLiteral("仓库地址："), "Edit4");
    Edit5 = addEdit(QStringLiteral("备    注："), "Edit5");
    setBoxWidth(40);
}

bool TckszsForm::save()
{
    const basedata::WarehouseFields fields{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
    const QString refusal = AddMode ? basedata::AddWarehouse(fields) : basedata::ChangeWarehouse(EditKey, fields);
    // A text coming back is a refusal; it is reported against the name box, whichever field caused
    // it.
    if (!refusal.isEmpty()) return refuse(refusal, Edit1);
    return true;
}

namespace basedata {

int OpenWarehouseEditorForAdd()
{
    TckszsForm* f = ckszsForm;
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5}) e->clear();
    // The window is reused, and an earlier change leaves the name box read-only.
    f->Edit1->setReadOnly(false);
    f->AddMode = true;
    return f->showModal();
}

int OpenWarehouseEditorForChange(qint64 key, const WarehouseFields& fields)
{
    TckszsForm* f = ckszsForm;
    f->Edit1->setText(fields.name);
    f->Edit2->setText(fields.manager);
    f->Edit3->setText(fields.phone);
    f->Edit4->setText(fields.address);
    f->Edit5->setText(fields.remark);
    // Documents and stock rows name the warehouse: its name stays.
    f->Edit1->setReadOnly(true);
    // save must see false here, or it would add a second warehouse instead of changing the one in
    // EditKey.
    f->AddMode = false;
    f->EditKey = int(key);
    return f->showModal();
}

} // namespace basedata
