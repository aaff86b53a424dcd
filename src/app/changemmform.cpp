#include "app/changemmform.h"

#include "app/operators.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TchangemmForm* changemmForm = nullptr;

TchangemmForm::TchangemmForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("changemmForm");
    setWindowTitle(QStringLiteral("更改密码"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("原密码："), "Edit1", this, true);
    Edit2 = ui::addEditRow(grid, 1, QStringLiteral("新密码："), "Edit2", this, true);
    Edit3 = ui::addEditRow(grid, 2, QStringLiteral("确认密码："), "Edit3", this, true);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    setMinimumWidth(300);
    connect(BitBtn1, &QPushButton::clicked, this, &TchangemmForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TchangemmForm::BitBtn2Click);
}

void TchangemmForm::BitBtn1Click()
{
    ui::guarded([&] {
        using R = app::PasswordChangeResult;
        switch (app::changeOperatorPassword(TargetOperator, Edit1->text(), Edit2->text(), Edit3->text())) {
        case R::NoSuchOperator:
            ui::showError(QStringLiteral("查无此人，不能更改密码！"));
            return;
        case R::WrongOldPassword:
            ui::showError(QStringLiteral("原密码不正确，不能更改密码！"));
            Edit1->clear();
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
        case R::Ok:
            accept();
            return;
        }
    });
}

void TchangemmForm::BitBtn2Click()
{
    reject();
}
