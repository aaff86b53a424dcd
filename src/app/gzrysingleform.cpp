#include "gzrysingleform.h"

#include "czszform.h"
#include "guard.h"
#include "messages.h"
#include "operators.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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
    QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
    const char* labels[3] = {"操作人员：", "操作密码：", "确认密码："};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        if (i > 0) (*edits[i])->setEchoMode(QLineEdit::Password);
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
