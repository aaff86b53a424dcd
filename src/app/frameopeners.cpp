#include "frameopeners.h"

#include "bqxxform.h"
#include "changemmform.h"
#include "czszform.h"
#include "loginform.h"
#include "operators.h"
#include "reloginform.h"
#include "userinfoform.h"
#include "xtjsform.h"

#include <QComboBox>
#include <QLineEdit>

namespace app {

void OpenOperatorRights()
{
    czszForm->OpenLists();
    czszForm->showModal();
}

void OpenPasswordChange()
{
    changemmForm->Edit1->clear();
    changemmForm->Edit2->clear();
    changemmForm->Edit3->clear();
    changemmForm->TargetOperator = LoginForm->OperatorName;
    changemmForm->showModal();
}

void OpenShopInformation()
{
    userinfoForm->LoadShopInformation();
    userinfoForm->showModal();
}

void OpenShiftChange()
{
    reloginForm->ComboBox1->clear();
    reloginForm->ComboBox1->addItems(operatorNames());
    reloginForm->ComboBox1->setCurrentIndex(reloginForm->ComboBox1->count() > 0 ? 0 : -1);
    reloginForm->Edit1->clear();
    reloginForm->showModal();
}

void ShowCopyrightBox()
{
    bqxxForm->showModal();
}

void ShowIntroductionBox()
{
    xtjsForm->showModal();
}

} // namespace app
