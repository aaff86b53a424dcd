#include "basedata/sptmxxform.h"

#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TsptmxxForm* sptmxxForm = nullptr;

TsptmxxForm::TsptmxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sptmxxForm");
    setWindowTitle(QStringLiteral("商品条码录入"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("商品条码："), "Edit1", this);
    Edit1->setMinimumWidth(220);
    layout->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("（刷码后自动保存，可连续刷码）"), this);
    note->setStyleSheet("color: red;");
    layout->addWidget(note);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(Edit1, &QLineEdit::returnPressed, this, &TsptmxxForm::Edit1KeyPress);
    connect(BitBtn1, &QPushButton::clicked, this, &TsptmxxForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsptmxxForm::reject);
}

void TsptmxxForm::addTyped()
{
    const QString barcode = Edit1->text().trimmed();
    if (ui::guarded([&] { basedata::AppendBarcodeLine(basedata::ADODS_tmpsptm(), barcode); })) Edit1->clear();
    Edit1->setFocus();
}

void TsptmxxForm::Edit1KeyPress()
{
    if (Edit1->text().trimmed().isEmpty()) return;
    addTyped();
}

void TsptmxxForm::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("商品条码不能为空！"));
        Edit1->setFocus();
        return;
    }
    addTyped();
}
