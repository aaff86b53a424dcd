/*
 * Asks for the cash handed over and shows the change. AskCashPayment resets the shared dialog,
 * shows it modally and returns Confirmed, which save() sets once the payment covers the amount
 * due. Typing a payment recalculates the change through textChanged.
 */
#include "retail/xjjzform.h"

#include "platform/ui/currencyedit.h"

#include <QFont>
#include <QGridLayout>
#include <QPushButton>

TxjjzForm* xjjzForm = nullptr;

namespace {

ui::CurrencyEdit* amount(QWidget* parent, const char* name, bool readOnly)
{
    auto* e = new ui::CurrencyEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    // Keeps the tab order off the display fields, leaving the payment as the one amount to type
    // in.
    if (readOnly) e->setFocusPolicy(Qt::NoFocus);
    // Read across the counter.
    QFont big = e->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    e->setFont(big);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

} // namespace

TxjjzForm::TxjjzForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("付款"), QStringLiteral("确定"), QStringLiteral("退出"), parent)
{
    setObjectName("xjjzForm");
    CurrencyEdit1 = amount(this, "CurrencyEdit1", true);
    CurrencyEdit1->setFrame(false);
    CurrencyEdit2 = amount(this, "CurrencyEdit2", false);
    CurrencyEdit3 = amount(this, "CurrencyEdit3", true);
    QPalette red = CurrencyEdit3->palette();
    red.setColor(QPalette::Text, Qt::red);
    CurrencyEdit3->setPalette(red);
    addRow(QStringLiteral("应付金额："), CurrencyEdit1);
    addRow(QStringLiteral("付款金额："), CurrencyEdit2);
    addRow(QStringLiteral("找零金额："), CurrencyEdit3);
    rows()->setVerticalSpacing(18);
    BitBtn1->setDefault(true);
    setFixedSize(442, 326);
    connect(CurrencyEdit2, &QLineEdit::textChanged, this, &TxjjzForm::CurrencyEdit2Change);
}

void TxjjzForm::CurrencyEdit2Change()
{
    // For 87.50 due and 100 paid this shows 12.50; while the payment is still too small the figure
    // is negative.
    CurrencyEdit3->setValue(CurrencyEdit2->value() - CurrencyEdit1->value());
}

bool TxjjzForm::save()
{
    // An exact payment passes; a smaller one is refused and leaves Confirmed false.
    if (CurrencyEdit2->value() < CurrencyEdit1->value())
        return refuse(QStringLiteral("付款金额小于应付金额，请重新输入！"), CurrencyEdit2, ui::Icon::Warning);
    Confirmed = true;
    return true;
}

namespace retail {

bool AskCashPayment(Money due)
{
    TxjjzForm* d = xjjzForm;
    // The dialog is reused, so a true left from the last payment would make a cancelled one count
    // as paid.
    d->Confirmed = false;
    d->CurrencyEdit1->setValue(due);
    // Proposing the exact amount lets the cashier confirm at once when no change is needed.
    d->CurrencyEdit2->setValue(due);
    // Needed because textChanged stays silent when the text is the same: after 100 paid on 50, a
    // new due of 100 would keep the old change of 50.
    d->CurrencyEdit3->setValue(Money());
    d->showModal();
    return d->Confirmed;
}

} // namespace retail
