/*
 * Brings each window into a fresh state and then shows it modally. The preparation has to come
 * first, because showModal returns only when the window is closed.
 */
#include "app/frameopeners.h"

#include "app/bqxxform.h"
#include "app/changemmform.h"
#include "app/czszform.h"
#include "app/loginform.h"
#include "app/operators.h"
#include "app/reloginform.h"
#include "app/userinfoform.h"
#include "app/xtjsform.h"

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
    // The form object is kept between openings, so passwords typed last time would still be in the
    // boxes.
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
    // Selects the first name, or nothing (-1) when there are no operators.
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
