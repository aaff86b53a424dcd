/*
 * Edits one account in a single shared dialog that serves both adding and changing. The two open
 * functions load the boxes and set AddMode, then show the dialog; save reads the boxes and lets
 * AddMode pick the finance call.
 */
#include "finance/xjyhszform.h"

#include "finance/cashbank.h"
#include "platform/ui/currencyedit.h"

#include <QDate>
#include <QLineEdit>

TxjyhszForm* xjyhszForm = nullptr;

TxjyhszForm::TxjyhszForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("银行设置"), parent)
{
    setObjectName("xjyhszForm");
    Edit1 = addEdit(QStringLiteral("银行名称："), "Edit1");
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(QStringLiteral("期初金额："), CurrencyEdit1);
    Edit2 = addEdit(QStringLiteral("备    注："), "Edit2");
    setBoxWidth(16);
}

bool TxjyhszForm::save()
{
    const finance::AccountFields fields{Edit1->text(), CurrencyEdit1->value(), Edit2->text()};
    const QDate today = QDate::currentDate();
    // Either call answers with a message, and an empty one means success. EditKey counts just for
    // a change; an add leaves whatever key the last change set.
    const QString refusal =
        AddMode ? finance::AddAccount(today, fields) : finance::ChangeAccount(today, EditKey, fields);
    if (!refusal.isEmpty()) return refuse(refusal, Edit1);
    return true;
}

namespace finance {

int OpenAccountEditorForAdd()
{
    TxjyhszForm* f = xjyhszForm;
    f->Edit1->clear();
    f->Edit2->clear();
    f->CurrencyEdit1->setValue(Money());
    // Undoes the read-only state an earlier change may have left on this shared box.
    f->Edit1->setReadOnly(false);
    f->AddMode = true;
    return f->showModal();
}

int OpenAccountEditorForChange(qint64 key, const QString& name, Money opening, const QString& remark)
{
    TxjyhszForm* f = xjyhszForm;
    f->Edit1->setText(name);
    // The account's lines name it: its name stays.
    f->Edit1->setReadOnly(true);
    f->Edit2->setText(remark);
    f->CurrencyEdit1->setValue(opening);
    f->EditKey = int(key);
    f->AddMode = false;
    return f->showModal();
}

} // namespace finance
