#include "basedata/ckszsform.h"

#include "basedata/ckszform.h"
#include "basedata/warehouses.h"
#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TckszsForm* ckszsForm = nullptr;

TckszsForm::TckszsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("ckszsForm");
    setWindowTitle(QStringLiteral("仓库设置"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("仓库名称："), "Edit1", this);
    Edit2 = ui::addEditRow(grid, 1, QStringLiteral("负 责 人："), "Edit2", this);
    Edit3 = ui::addEditRow(grid, 2, QStringLiteral("联系电话："), "Edit3", this);
    Edit4 = ui::addEditRow(grid, 3, QStringLiteral("仓库地址："), "Edit4", this);
    Edit5 = ui::addEditRow(grid, 4, QStringLiteral("备    注："), "Edit5", this);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TckszsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TckszsForm::BitBtn2Click);
}

void TckszsForm::BitBtn1Click()
{
    const basedata::WarehouseFields fields{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
    ui::guarded([&] {
        const QString refusal =
            AddMode ? basedata::AddWarehouse(fields) : basedata::ChangeWarehouse(EditKey, fields);
        if (!refusal.isEmpty()) {
            ui::showError(refusal);
            Edit1->setFocus();
            return;
        }
        ckszForm->list()->reopen();
        ckszForm->applyGridLayout();
        accept();
    });
}

void TckszsForm::BitBtn2Click()
{
    reject();
}
