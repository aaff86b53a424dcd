#include "app/userinfoform.h"

#include "app/mainform.h"
#include "app/shopinfo.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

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
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("用户名称："), "Edit1", box);
    Edit2 = ui::addEditRow(grid, 1, QStringLiteral("联系电话："), "Edit2", box);
    Edit3 = ui::addEditRow(grid, 2, QStringLiteral("电子邮箱："), "Edit3", box);
    Edit4 = ui::addEditRow(grid, 3, QStringLiteral("公司网址："), "Edit4", box);
    Edit5 = ui::addEditRow(grid, 4, QStringLiteral("联系地址："), "Edit5", box);
    layout->addWidget(box);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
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
