/*
 * Asks for a new operator's name and a password typed twice, and lets app::addOperator judge the
 * three texts; its result picks the message and the box passed to refuse, or lets save succeed.
 * The one global dialog serves each call of OpenAddOperator, so it must be made before that.
 */
#include "app/gzrysingleform.h"

#include "app/operators.h"

#include <QLineEdit>

TgzrysingleForm* gzrysingleForm = nullptr;

TgzrysingleForm::TgzrysingleForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("操作人员"), parent)
{
    setObjectName("gzrysingleForm");
    Edit1 = addEdit(QStringLiteral("操作人员："), "Edit1");
    Edit2 = addEdit(QStringLiteral("操作密码："), "Edit2", Echo::Password);
    Edit3 = addEdit(QStringLiteral("确认密码："), "Edit3", Echo::Password);
    setMinimumWidth(300);
}

bool TgzrysingleForm::save()
{
    using R = app::AddOperatorResult;
    switch (app::addOperator(Edit1->text(), Edit2->text(), Edit3->text())) {
    case R::EmptyName:
        return refuse(QStringLiteral("操作人员不能为空！"), Edit1);
    case R::EmptyPassword:
        return refuse(QStringLiteral("操作密码不能为空！"), Edit2);
    case R::PasswordsDiffer:
        // The typed characters are masked, so both boxes are emptied for a fresh start; the name
        // stays.
        Edit2->clear();
        Edit3->clear();
        return refuse(QStringLiteral("两次密码不同，请重新输入！"), Edit2, ui::Icon::Warning);
    case R::Duplicate:
        for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
        return refuse(QStringLiteral("该操作人员已存在，请输入其它名称！"), Edit1, ui::Icon::Warning);
    case R::Ok:
        break;
    }
    return true;
}

namespace app {

bool OpenAddOperator()
{
    for (QLineEdit* e : {gzrysingleForm->Edit1, gzrysingleForm->Edit2, gzrysingleForm->Edit3}) e->clear();
    return gzrysingleForm->showModal() == QDialog::Accepted;
}

} // namespace app
