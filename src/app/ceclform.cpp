/*
 * Lets the operator pick one of two ways to treat a difference, worded by the caller.
 * AskDifference fills the shared dialog and runs it modally; save turns the selected button into
 * DifferenceChoice, which is then returned. If save does not run, the 0 set beforehand stays.
 */
#include "app/ceclform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TceclForm* ceclForm = nullptr;

TceclForm::TceclForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("差额处理"), parent)
{
    setObjectName("ceclForm");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(QStringLiteral("请在下面两项中对差额的处理做出选择："), this);
    Label2->setObjectName("Label2");
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName("RadioButton2");
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2)})
        body()->addWidget(w);
    BitBtn1->setDefault(true);
    DifferenceChoice = 0;
}

bool TceclForm::save()
{
    if (RadioButton1->isChecked()) DifferenceChoice = 1;
    else if (RadioButton2->isChecked()) DifferenceChoice = 2;
    return true;
}

namespace app {

int AskDifference(const QString& question, const QString& firstWay, const QString& secondWay)
{
    ceclForm->Label1->setText(question);
    ceclForm->RadioButton1->setText(firstWay);
    ceclForm->RadioButton2->setText(secondWay);
    // Undoes the selection left from the last question; radio buttons under one parent exclude
    // each other, so the second one is cleared too.
    ceclForm->RadioButton1->setChecked(true);
    ceclForm->DifferenceChoice = 0;
    ceclForm->showModal();
    return ceclForm->DifferenceChoice;
}

} // namespace app
