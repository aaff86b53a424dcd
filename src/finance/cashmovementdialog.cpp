/*
 * Builds the input window shared by paying out and paying in, with the labels and hint supplied by
 * the subclass. prepare() refills both lists on every opening, so new accounts and employees
 * appear, and clears the rest. save() gathers the boxes into a Movement dated today, passes it to
 * the subclass's post(), and on refusal points at the box concerned.
 */
#include "finance/cashmovementdialog.h"

#include "basedata/goods.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace finance {

CashMovementDialog::CashMovementDialog(const QString& caption, const QString& accountLabel,
                                       const QString& amountLabel, const QString& hint, QWidget* parent)
    : ui::EditDialog(caption, parent)
{
    ComboBox1 = ui::kit::pickList(this, "ComboBox1");
    addRow(accountLabel, ComboBox1);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(amountLabel, CurrencyEdit1);
    ComboBox2 = ui::kit::pickList(this, "ComboBox2");
    addRow(QStringLiteral("经 办 人："), ComboBox2);
    Edit1 = addEdit(QStringLiteral("备    注："), "Edit1");
    addNote(hint);
    setBoxWidth(16);
}

void CashMovementDialog::prepare(const QString& account)
{
    ui::kit::fillList(ComboBox1, AccountNames());
    // findText gives -1 for a name not in the list, which leaves no account chosen.
    ComboBox1->setCurrentIndex(ComboBox1->findText(account));
    ui::kit::fillList(ComboBox2, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    ComboBox2->setCurrentIndex(-1);
    CurrencyEdit1->setValue(Money());
    Edit1->clear();
}

bool CashMovementDialog::save()
{
    const Movement m{QDate::currentDate(), ui::kit::chosen(ComboBox1), CurrencyEdit1->value(),
                     ui::kit::chosen(ComboBox2), Edit1->text()};
    if (const auto r = post(m)) {
        // Account is the fallback: a refusal for neither amount nor handler goes to the account
        // box.
        QWidget* box = r->box == MovementBox::Amount    ? static_cast<QWidget*>(CurrencyEdit1)
                       : r->box == MovementBox::Handler ? static_cast<QWidget*>(ComboBox2)
                                                        : static_cast<QWidget*>(ComboBox1);
        return refuse(r->message, box, r->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    return true;
}

} // namespace finance
