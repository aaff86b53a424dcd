#include "basedata/spjbxxsform.h"

#include "basedata/goods.h"
#include "basedata/spjbxxform.h"
#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TspjbxxsForm* spjbxxsForm = nullptr;

TspjbxxsForm::TspjbxxsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("spjbxxsForm");
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    row->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(200);
    row->addWidget(Edit1, 1);
    layout->addLayout(row);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TspjbxxsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TspjbxxsForm::reject);
}

void TspjbxxsForm::BitBtn1Click()
{
    const QString value = Edit1->text().trimmed();
    if (value.isEmpty()) {
        ui::showError(QStringLiteral("项目名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (!list || !list->isOpen()) return;
    if (ui::guarded([&] { basedata::AddListValue(list, value); })) accept();
}
