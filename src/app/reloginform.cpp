/*
 * Lets another operator take over the running program. OpenShiftChange refills the one shared
 * dialog and shows it, and save() checks the password before the new name reaches the login form
 * and the main window.
 */
#include "app/reloginform.h"

#include "app/loginform.h"
#include "app/mainform.h"
#include "app/operators.h"

#include <QComboBox>
#include <QLineEdit>

TreloginForm* reloginForm = nullptr;

TreloginForm::TreloginForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("换班登录"), QStringLiteral("登录"), QStringLiteral("取消"), parent)
{
    setObjectName("reloginForm");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    addRow(QStringLiteral("操作人员："), ComboBox1);
    Edit1 = addEdit(QStringLiteral("用户密码："), "Edit1", Echo::Password);
    setMinimumWidth(300);
    // activated fires on the user's own choice and not on setCurrentIndex, so filling the list
    // does not move the focus.
    connect(ComboBox1, &QComboBox::activated, this, &TreloginForm::ComboBox1Change);
}

void TreloginForm::ComboBox1Change()
{
    Edit1->setFocus();
}

bool TreloginForm::save()
{
    const QString name = ComboBox1->currentText();
    switch (app::checkOperatorPassword(name, Edit1->text())) {
    case app::LoginCheck::NoSuchOperator:
        // An operator deleted meanwhile cannot take over with an empty password.
        return refuse(QStringLiteral("查无此人！"), ComboBox1);
    case app::LoginCheck::WrongPassword:
        Edit1->clear();
        return refuse(QStringLiteral("操作密码不正确，不能换班登录！"), Edit1);
    case app::LoginCheck::Ok:
        break;
    }
    // Reached after a successful check; a refused login leaves the current operator in place.
    LoginForm->OperatorName = name;
    mainForm->showOperator(name);
    return true;
}

namespace app {

void OpenShiftChange()
{
    reloginForm->ComboBox1->clear();
    reloginForm->ComboBox1->addItems(operatorNames());
    // With no operators the index is -1, and save() then works with an empty name.
    reloginForm->ComboBox1->setCurrentIndex(reloginForm->ComboBox1->count() > 0 ? 0 : -1);
    reloginForm->Edit1->clear();
    reloginForm->showModal();
}

} // namespace app
