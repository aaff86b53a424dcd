#include "app/ceclform.h"

#include "platform/ui/formkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TceclForm* ceclForm = nullptr;

TceclForm::TceclForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("ceclForm");
    setWindowTitle(QStringLiteral("差额处理"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(QStringLiteral("请在下面两项中对差额的处理做出选择："), this);
    Label2->setObjectName("Label2");
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName("RadioButton2");
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn1->setDefault(true);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TceclForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TceclForm::BitBtn2Click);
    DifferenceChoice = 0;
}

void TceclForm::BitBtn1Click()
{
    if (RadioButton1->isChecked()) DifferenceChoice = 1;
    else if (RadioButton2->isChecked()) DifferenceChoice = 2;
    accept();
}

void TceclForm::BitBtn2Click()
{
    reject();
}

void TceclForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is the 取消 button's key.
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        BitBtn2->click();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}
