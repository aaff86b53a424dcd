#include "app/gzrysingleform.h"

#include "app/czszform.h"
#include "app/operators.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TgzrysingleForm* gzrysingleForm = nullptr;

TgzrysingleForm::TgzrysingleForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("gzrysingleForm");
    setWindowTitle(QStringLiteral("操作人员"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("操作人员："), "Edit1", this);
    Edit2 = ui::addEditRow(grid, 1, QStringLiteral("操作密码："), "Edit2", this, true);
    Edit3 = ui::addEditRow(grid, 2, QStringLiteral("确认密码："), "Edit3", this, true);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    setMinimumWidth(300);
    connect(BitBtn1, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn2Click);
}

void TgzrysingleForm::BitBtn1Click()
{
    ui::guarded([&] {
        using R = app::AddOperatorResult;
        switch (app::addOperator(Edit1->text(), Edit2->text(), Edit3->text())) {
        case R::EmptyName:
            ui::showError(QStringLiteral("操作人员不能为空！"));
            Edit1->setFocus();
            return;
        case R::EmptyPassword:
            ui::showError(QStringLiteral("操作密码不能为空！"));
            Edit2->setFocus();
            return;
        case R::PasswordsDiffer:
            ui::showWarning(QStringLiteral("两次密码不同，请重新输入！"));
            Edit2->clear();
            Edit3->clear();
            Edit2->setFocus();
            return;
        case R::Duplicate:
            ui::showWarning(QStringLiteral("该操作人员已存在，请输入其它名称！"));
            Edit1->clear();
            Edit2->clear();
            Edit3->clear();
            Edit1->setFocus();
            return;
        case R::Ok:
            // The lists start again from the first operator; unwritten switches are dropped.
            czszForm->OpenLists();
            accept();
            return;
        }
    });
}

void TgzrysingleForm::BitBtn2Click()
{
    reject();
}
