#include "app/reloginform.h"

#include "app/loginform.h"
#include "app/mainform.h"
#include "app/operators.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TreloginForm* reloginForm = nullptr;

TreloginForm::TreloginForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("reloginForm");
    setWindowTitle(QStringLiteral("换班登录"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("操作人员："), this), 0, 0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    grid->addWidget(ComboBox1, 0, 1);
    Edit1 = ui::addEditRow(grid, 1, QStringLiteral("用户密码："), "Edit1", this, true);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("登录"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    setMinimumWidth(300);
    connect(ComboBox1, &QComboBox::activated, this, &TreloginForm::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TreloginForm::BitBtn2Click);
}

void TreloginForm::ComboBox1Change()
{
    Edit1->setFocus();
}

void TreloginForm::BitBtn1Click()
{
    ui::guarded([&] {
        const QString name = ComboBox1->currentText();
        switch (app::checkOperatorPassword(name, Edit1->text())) {
        case app::LoginCheck::NoSuchOperator:
            // An operator deleted meanwhile cannot take over with an empty password.
            ui::showError(QStringLiteral("查无此人！"));
            ComboBox1->setFocus();
            return;
        case app::LoginCheck::WrongPassword:
            ui::showError(QStringLiteral("操作密码不正确，不能换班登录！"));
            Edit1->clear();
            Edit1->setFocus();
            return;
        case app::LoginCheck::Ok:
            break;
        }
        LoginForm->OperatorName = name;
        mainForm->panel(1)->setText(QStringLiteral(" 操作人员：") + name);
        accept();
    });
}

void TreloginForm::BitBtn2Click()
{
    reject();
}
