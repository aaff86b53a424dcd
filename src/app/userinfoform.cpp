/*
 * Edits the shop's record in five fields and keeps the stored name in ShopName.
 * OpenShopInformation loads the record before showing the window, so entries left from a cancelled
 * run are overwritten. save checks the name, stores the record, and only then changes ShopName and
 * the main window's caption.
 */
#include "app/userinfoform.h"

#include "app/mainform.h"
#include "app/shopinfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TuserinfoForm* userinfoForm = nullptr;

TuserinfoForm::TuserinfoForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("用户信息设置"), parent)
{
    setObjectName("userinfoForm");
    Edit1 = addEdit(QStringLiteral("用户名称："), "Edit1");
    Edit2 = addEdit(QStringLiteral("联系电话："), "Edit2");
    Edit3 = addEdit(QStringLiteral("电子邮箱："), "Edit3");
    Edit4 = addEdit(QStringLiteral("公司网址："), "Edit4");
    Edit5 = addEdit(QStringLiteral("联系地址："), "Edit5");
    setBoxWidth(30);
    // The rows stand in the group box "用户信息".
    auto* box = new QGroupBox(QStringLiteral("用户信息"), this);
    // A layout can belong to one owner only, so the rows leave the dialog's body before the group
    // box takes them.
    body()->removeItem(rows());
    box->setLayout(rows());
    body()->insertWidget(0, box);
}

void TuserinfoForm::LoadShopInformation()
{
    // Without a record the fields are shown blank.
    const auto info = app::readShopInformation().value_or(app::ShopInformation{});
    Edit1->setText(info.name);
    Edit2->setText(info.phone);
    Edit3->setText(info.email);
    Edit4->setText(info.website);
    Edit5->setText(info.address);
}

bool TuserinfoForm::save()
{
    const QString name = Edit1->text().trimmed();
    // Checked after trimming, so a name of spaces is refused as well.
    if (name.isEmpty()) return refuse(QStringLiteral("用户名称不能为空！"), Edit1, ui::Icon::Warning);
    // Nothing was rewritten: the caption must not claim a new name.
    if (!app::saveShopInformation({name, Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()}))
        return refuse(QStringLiteral("用户信息表中没有记录，保存失败！"), nullptr);
    ShopName = name;
    // The main window may not exist at this point; ShopName keeps the name in any case.
    if (mainForm) mainForm->setShopCaption(ShopName);
    return true;
}

namespace app {

void OpenShopInformation()
{
    userinfoForm->LoadShopInformation();
    userinfoForm->showModal();
}

} // namespace app
