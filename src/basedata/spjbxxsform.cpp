/*
 * Takes one new value for a pick list and adds it to the list's dataset. OpenListEntry prepares
 * the shared dialog for a kind, and save trims the text, refuses an empty one and passes it to
 * AddListValue. The dataset has to be open already, as it is while the list editor shows it.
 */
#include "basedata/spjbxxsform.h"

#include "basedata/goods.h"
#include "platform/db/dataset.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TspjbxxsForm* spjbxxsForm = nullptr;

TspjbxxsForm::TspjbxxsForm(QWidget* parent)
    : ui::EditDialog(QString(), parent)
{
    setObjectName("spjbxxsForm");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(200);
    rows()->addWidget(Label1, 0, 0);
    rows()->addWidget(Edit1, 0, 1);
}

bool TspjbxxsForm::save()
{
    const QString value = Edit1->text().trimmed();
    if (value.isEmpty()) return refuse(QStringLiteral("项目名称不能为空！"), Edit1);
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (!list || !list->isOpen()) return false;
    basedata::AddListValue(list, value);
    return true;
}

namespace basedata {

bool OpenListEntry(ListKind kind)
{
    // Indexed by the numeric value of ListKind, so the order must follow the enum and a new kind
    // needs a label here.
    static const char* const labels[] = {"", "规格型号：", "单    位：", "颜    色：", "付款方式："};
    TspjbxxsForm* f = spjbxxsForm;
    f->Label1->setText(QString::fromUtf8(labels[int(kind)]));
    f->setWindowTitle(ListTable(kind));
    f->Edit1->clear();
    f->ListKind = kind;
    return f->showModal() == QDialog::Accepted;
}

} // namespace basedata
