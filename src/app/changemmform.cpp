#include "changemmform.h"

#include "guard.h"
#include "messages.h"
#include "operators.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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
    QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
    const char* labels[3] = {"原密码：", "新密码：", "确认密码："};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setEchoMode(QLineEdit::Password);
        grid->addWidget(*edits[i], i, 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName("BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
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
