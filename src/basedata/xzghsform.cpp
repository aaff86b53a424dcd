#include "basedata/xzghsform.h"

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TxzghsForm* xzghsForm = nullptr;

TxzghsForm::TxzghsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("xzghsForm");
    setWindowTitle(QStringLiteral("选择供货商"));
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("查找供货商："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    search->addWidget(Edit1, 1);
    layout->addLayout(search);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(vekoralDMForm->ADODS_xzghs);
    layout->addWidget(DBGrid1, 1);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("新增供货商"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("修改"));
    // The supplier editor is not built yet.
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("确定"));
    BitBtn3->setDefault(true);
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2, BitBtn3, BitBtn4}));
    resize(560, 380);

    connect(Edit1, &QLineEdit::textChanged, this, &TxzghsForm::Edit1Change);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TxzghsForm::BitBtn3Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TxzghsForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TxzghsForm::BitBtn4Click);
}

void TxzghsForm::Edit1Change()
{
    db::Dataset* list = vekoralDMForm->ADODS_xzghs;
    if (!list->isOpen()) return;
    list->setFiltered(false);
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty()) return;
    list->setFilter(db::Filter::search(
        {QStringLiteral("供货商名称"), QStringLiteral("联系人"), QStringLiteral("联系电话"), QStringLiteral("联系地址")}, text));
    list->setFiltered(true);
}

void TxzghsForm::BitBtn3Click()
{
    db::Dataset* list = vekoralDMForm->ADODS_xzghs;
    if (!list->isOpen() || list->isEmpty() || list->recNo() < 0) return;
    Chosen = list->field("供货商名称").asString();
    accept();
}

void TxzghsForm::BitBtn4Click()
{
    reject();
}

void TxzghsForm::formClose()
{
    vekoralDMForm->ADODS_xzghs->setFiltered(false);
    vekoralDMForm->ADODS_xzghs->close();
}

namespace basedata {

std::optional<QString> PickSupplier(TxzghsForm::Caller caller)
{
    TxzghsForm* f = xzghsForm;
    db::Dataset* list = vekoralDMForm->ADODS_xzghs;
    list->close();
    list->open();
    f->DBGrid1->setColumnWidths({0, 120, 100, 100, 168});
    f->Edit1->clear();
    f->Chosen.clear();
    f->CallerMode = caller;
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->Chosen;
}

} // namespace basedata
