#include "basedata/spsjxgform.h"

#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TspsjxgForm* spsjxgForm = nullptr;

TspsjxgForm::TspsjxgForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("spsjxgForm");
    setWindowTitle(QStringLiteral("修改售价"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = ui::addEditRow(grid, 0, QStringLiteral("名称："), "Edit1", this);
    grid->addWidget(new QLabel(QStringLiteral("售价："), this), 1, 0);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    grid->addWidget(CurrencyEdit1, 1, 1);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("退出"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TspsjxgForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TspsjxgForm::reject);
}

void TspsjxgForm::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("售价名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    accept();
}
