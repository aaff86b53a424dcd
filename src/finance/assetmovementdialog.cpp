/*
 * Builds the input window shared by asset increases and decreases, resets it in prepare(), and in
 * save() hands the boxes as one AssetMovement to the subclass's post() and shows whatever that
 * refuses.
 */
#include "finance/assetmovementdialog.h"

#include "basedata/goods.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace finance {

AssetMovementDialog::AssetMovementDialog(const QString& caption, const QString& amountLabel, QWidget* parent)
    : ui::EditDialog(caption, parent)
{
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(amountLabel, CurrencyEdit1);
    Edit1 = addEdit(QStringLiteral("附加说明："), "Edit1");
    ComboBox1 = ui::kit::pickList(this, "ComboBox1");
    addRow(QStringLiteral("经办人："), ComboBox1);
    setBoxWidth(16);
}

void AssetMovementDialog::prepare()
{
    ui::kit::fillList(ComboBox1, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    // Index -1 leaves no handler chosen, so the last opening's choice is not carried over.
    ComboBox1->setCurrentIndex(-1);
    CurrencyEdit1->setValue(Money());
    Edit1->clear();
}

// An empty result from post() means the row was written and save() returns true; otherwise the
// refusal picks the box it concerns.
bool AssetMovementDialog::save()
{
    const AssetMovement m{QDate::currentDate(), CurrencyEdit1->value(), ui::kit::chosen(ComboBox1), Edit1->text()};
    if (const auto r = post(m)) {
        QWidget* box = r->box == AssetBox::Amount ? static_cast<QWidget*>(CurrencyEdit1)
                                                  : static_cast<QWidget*>(ComboBox1);
        return refuse(r->message, box, r->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    return true;
}

} // namespace finance
