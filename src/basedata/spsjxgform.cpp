/*
 * Edits the name and amount of one sale price in a shared dialog. EditSalePrice fills the boxes,
 * waits for the dialog and writes both values back only if it was accepted; save keeps it open
 * while the name is blank.
 */
#include "basedata/spsjxgform.h"

#include "platform/ui/currencyedit.h"

#include <QLineEdit>

TspsjxgForm* spsjxgForm = nullptr;

TspsjxgForm::TspsjxgForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("修改售价"), QStringLiteral("确定"), QStringLiteral("退出"), parent)
{
    setObjectName("spsjxgForm");
    Edit1 = addEdit(QStringLiteral("名称："), "Edit1");
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit1->setDecimals(4);   // a sale price keeps the places of its money column
    addRow(QStringLiteral("售价："), CurrencyEdit1);
}

bool TspsjxgForm::save()
{
    if (Edit1->text().trimmed().isEmpty()) return refuse(QStringLiteral("售价名称不能为空！"), Edit1);
    return true;
}

namespace basedata {

bool EditSalePrice(SalePrice& price)
{
    TspsjxgForm* f = spsjxgForm;
    f->Edit1->setText(price.name);
    f->CurrencyEdit1->setValue(price.price);
    // After a cancel the caller's price is untouched, and false tells the price list that it need
    // not redraw.
    if (f->showModal() != QDialog::Accepted) return false;
    // Trimmed again because save only tests the trimmed name and leaves the box as typed.
    price = {f->Edit1->text().trimmed(), f->CurrencyEdit1->value()};
    return true;
}

} // namespace basedata
