/*
 * Collects a money transfer between two accounts and hands it to finance::TransferMoney.
 * OpenTransfer first calls prepare to reload the lists and reset the boxes, since the one form is
 * reused, and then shows it; save builds the transfer from the boxes, dated today, and turns a
 * refusal into a message at the box concerned.
 */
#include "finance/yhzzform.h"

#include "basedata/goods.h"
#include "finance/cashbank.h"
#include "finance/dialogs.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

TyhzzForm* yhzzForm = nullptr;

TyhzzForm::TyhzzForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("转帐"), parent)
{
    setObjectName("yhzzForm");
    ComboBox1 = ui::kit::pickList(this, "ComboBox1");
    addRow(QStringLiteral("转出帐户："), ComboBox1);
    ComboBox2 = ui::kit::pickList(this, "ComboBox2");
    addRow(QStringLiteral("转入帐户："), ComboBox2);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(QStringLiteral("转帐金额："), CurrencyEdit1);
    ComboBox3 = ui::kit::pickList(this, "ComboBox3");
    addRow(QStringLiteral("经 办 人："), ComboBox3);
    Edit1 = addEdit(QStringLiteral("备    注："), "Edit1");
    addNote(QStringLiteral("（转帐：由一个帐户向另外一个帐户转一定金额）"));
    setBoxWidth(16);
}

void TyhzzForm::prepare(const QString& fromAccount)
{
    const QStringList accounts = finance::AccountNames();
    ui::kit::fillList(ComboBox1, accounts);
    // findText gives -1 for a name not in the list, which leaves no from-account chosen.
    ComboBox1->setCurrentIndex(ComboBox1->findText(fromAccount));
    ui::kit::fillList(ComboBox2, accounts);
    ui::kit::fillList(ComboBox3, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    ComboBox3->setCurrentIndex(-1);
    CurrencyEdit1->setValue(Money());
    Edit1->clear();
}

bool TyhzzForm::save()
{
    using finance::TransferBox;
    const finance::Transfer t{QDate::currentDate(),       ui::kit::chosen(ComboBox1), ui::kit::chosen(ComboBox2),
                              CurrencyEdit1->value(),     ui::kit::chosen(ComboBox3), Edit1->text()};
    // A returned value is a refusal; an empty optional means the transfer went through and save
    // can return true.
    if (const auto r = finance::TransferMoney(t)) {
        // The casts give the branches one common type, which the conditional operator needs for
        // unrelated widget pointers. A box other than From, To or Amount falls through to the
        // handler's list, so a new TransferBox value needs its own branch here.
        QWidget* box = r->box == TransferBox::From     ? static_cast<QWidget*>(ComboBox1)
                       : r->box == TransferBox::To     ? static_cast<QWidget*>(ComboBox2)
                       : r->box == TransferBox::Amount ? static_cast<QWidget*>(CurrencyEdit1)
                                                       : static_cast<QWidget*>(ComboBox3);
        return refuse(r->message, box, r->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    return true;
}

namespace finance {

bool OpenTransfer(const QString& fromAccount)
{
    yhzzForm->prepare(fromAccount);
    return yhzzForm->showModal() == QDialog::Accepted;
}

} // namespace finance
