/*
 * Takes the old password and the new one twice, and leaves the checking to
 * app::changeOperatorPassword. save turns each result into a message, and only Ok lets it return
 * true. TargetOperator must be set before the dialog is shown, as OpenPasswordChange does.
 */
#include "app/changemmform.h"

#include "app/loginform.h"
#include "app/operators.h"

#include <QLineEdit>

TchangemmForm* changemmForm = nullptr;

TchangemmForm::TchangemmForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("更改密码"), parent)
{
    setObjectName("changemmForm");
    Edit1 = addEdit(QStringLiteral("原密码："), "Edit1", Echo::Password);
    Edit2 = addEdit(QStringLiteral("新密码："), "Edit2", Echo::Password);
    Edit3 = addEdit(QStringLiteral("确认密码："), "Edit3", Echo::Password);
    setMinimumWidth(300);
}

bool TchangemmForm::save()
{
    using R = app::PasswordChangeResult;
    switch (app::changeOperatorPassword(TargetOperator, Edit1->text(), Edit2->text(), Edit3->text())) {
    case R::NoSuchOperator:
        return refuse(QStringLiteral("查无此人，不能更改密码！"), nullptr);
    case R::WrongOldPassword:
        // Only the old password is emptied, so the two new entries need not be typed again.
        Edit1->clear();
        return refuse(QStringLiteral("原密码不正确，不能更改密码！"), Edit1);
    case R::EmptyPassword:
        return refuse(QStringLiteral("操作密码不能为空！"), Edit2);
    case R::PasswordsDiffer:
        Edit2->clear();
        Edit3->clear();
        return refuse(QStringLiteral("两次密码不同，请重新输入！"), Edit2, ui::Icon::Warning);
    case R::Ok:
        break;
    }
    return true;
}

namespace app {

void OpenPasswordChange()
{
    for (QLineEdit* e : {changemmForm->Edit1, changemmForm->Edit2, changemmForm->Edit3}) e->clear();
    // Read at every opening, because the window outlives one login and must serve whoever is at
    // work now.
    changemmForm->TargetOperator = LoginForm->OperatorName;
    changemmForm->showModal();
}

} // namespace app
