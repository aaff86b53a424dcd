#include "userinfoform.h"

#include "guard.h"
#include "mainform.h"
#include "messages.h"
#include "shopinfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TuserinfoForm* userinfoForm = nullptr;

TuserinfoForm::TuserinfoForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("userinfoForm");
    setWindowTitle(QStringLiteral("用户信息设置"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("用户信息"), this);
    auto* grid = new QGridLayout(box);
    QLineEdit** edits[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    const char* labels[5] = {"用户名称：", "联系电话：", "电子邮箱：", "公司网址：", "联系地址："};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), box), i, 0);
        *edits[i] = new QLineEdit(box);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        grid->addWidget(*edits[i], i, 1);
    }
    layout->addWidget(box);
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
    setMinimumWidth(380);
    connect(BitBtn1, &QPushButton::clicked, this, &TuserinfoForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TuserinfoForm::BitBtn2Click);
}

void TuserinfoForm::LoadShopInformation()
{
    const auto info = app::readShopInformation().value_or(app::ShopInformation{});
    Edit1->setText(info.name);
    Edit2->setText(info.phone);
    Edit3->setText(info.email);
    Edit4->setText(info.website);
    Edit5->setText(info.address);
}

void TuserinfoForm::BitBtn1Click()
{
    ui::guarded([&] {
        const QString name = Edit1->text().trimmed();
        if (name.isEmpty()) {
            ui::showWarning(QStringLiteral("用户名称不能为空！"));
            Edit1->setFocus();
            return;
        }
        if (!app::saveShopInformation({name, Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()})) {
            // Nothing was rewritten: the caption must not claim a new name.
            ui::showError(QStringLiteral("用户信息表中没有记录，保存失败！"));
            return;
        }
        ShopName = name;
        if (mainForm) mainForm->setShopCaption(ShopName);
        accept();
    });
}

void TuserinfoForm::BitBtn2Click()
{
    reject();
}
