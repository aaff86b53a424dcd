#include "reloginform.h"

#include "guard.h"
#include "loginform.h"
#include "mainform.h"
#include "messages.h"
#include "operators.h"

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
    grid->addWidget(new QLabel(QStringLiteral("用户密码："), this), 1, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setEchoMode(QLineEdit::Password);
    grid->addWidget(Edit1, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("登录"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName("BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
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
