/*
 * Sets the opening value of the fixed assets. OpenAssetOpening asks first whether the opening may
 * be set, loads the existing row into the shared dialog and shows it; save writes amount and
 * remark through SetAssetOpening and reports a refusal at the amount box.
 */
#include "finance/zcqcform.h"

#include "finance/assets.h"
#include "finance/dialogs.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QLineEdit>

TzcqcForm* zcqcForm = nullptr;

TzcqcForm::TzcqcForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("固定资产期初设定"), parent)
{
    setObjectName("zcqcForm");
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(QStringLiteral("期初金额："), CurrencyEdit1);
    Edit1 = addEdit(QStringLiteral("附加说明："), "Edit1");
    setBoxWidth(16);
}

bool TzcqcForm::save()
{
    // The rule writes the row that is there, or the first one, whatever the opening found.
    if (const auto r = finance::SetAssetOpening(QDate::currentDate(), CurrencyEdit1->value(), Edit1->text()))
        return refuse(r->message, CurrencyEdit1, r->warning ? ui::Icon::Warning : ui::Icon::Error);
    return true;
}

namespace finance {

bool OpenAssetOpening()
{
    TzcqcForm* f = zcqcForm;
    // Turns true as the last step of the guarded block, so a refusal or an error while reading
    // leaves it false and the dialog stays closed.
    bool open = false;
    ui::guarded([&] {
        if (const QString refusal = AssetOpeningRefusal(); !refusal.isEmpty()) {
            ui::showWarning(refusal);
            return;
        }
        const std::optional<AssetOpeningRow> row = ReadAssetOpening();
        // Without a row the boxes are reset to an empty remark and a zero amount, clearing what
        // the last opening left.
        f->Edit1->setText(row ? row->remark : QString());
        f->CurrencyEdit1->setValue(row ? row->amount : Money());
        f->AddMode = !row;
        open = true;
    });
    return open && f->showModal() == QDialog::Accepted;
}

} // namespace finance
