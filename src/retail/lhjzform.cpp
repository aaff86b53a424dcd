/*
 * Splits one charge over stored value, cash, credit card and voucher. AskJointPayment resets the
 * shared dialog, shows it and copies the four parts out only if it was confirmed. Ticking a kind
 * of payment proposes what the others leave open, and save() accepts the split only when the parts
 * add up exactly to the charge. The accepted amounts are kept in plain fields, apart from the edit
 * boxes.
 */
#include "retail/lhjzform.h"

#include "members/cardbooking.h"
#include "platform/ui/currencyedit.h"
#include "retail/checkout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TlhjzForm* lhjzForm = nullptr;

namespace {

ui::CurrencyEdit* amount(QWidget* parent, const char* name)
{
    auto* e = new ui::CurrencyEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = e->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    e->setFont(big);
    return e;
}

QCheckBox* kind(QWidget* parent, const char* name, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TlhjzForm::TlhjzForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("联合结帐"), QStringLiteral("确定"), QStringLiteral("退出"), parent)
{
    setObjectName("lhjzForm");
    CurrencyEdit1 = amount(this, "CurrencyEdit1");
    CurrencyEdit1->setReadOnly(true);
    // The charge is fixed here, so the box takes neither typing nor focus.
    CurrencyEdit1->setFocusPolicy(Qt::NoFocus);
    QFont bold = CurrencyEdit1->font();
    bold.setBold(true);
    CurrencyEdit1->setFont(bold);
    addRow(QStringLiteral("应付金额："), CurrencyEdit1);

    auto* group = new QGroupBox(QStringLiteral("请选择结帐方式并输入金额"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(12);
    CheckBox1 = kind(group, "CheckBox1", "储值卡结帐");
    CurrencyEdit2 = amount(group, "CurrencyEdit2");
    CheckBox2 = kind(group, "CheckBox2", "现金结帐");
    CurrencyEdit3 = amount(group, "CurrencyEdit3");
    CheckBox3 = kind(group, "CheckBox3", "信用卡结帐");
    CurrencyEdit4 = amount(group, "CurrencyEdit4");
    CheckBox4 = kind(group, "CheckBox4", "代金券结帐");
    CurrencyEdit5 = amount(group, "CurrencyEdit5");
    const std::pair<QCheckBox*, ui::CurrencyEdit*> rows[] = {
        {CheckBox1, CurrencyEdit2}, {CheckBox2, CurrencyEdit3}, {CheckBox3, CurrencyEdit4}, {CheckBox4, CurrencyEdit5}};
    int row = 0;
    for (const auto& [box, edit] : rows) {
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row++, 1);
        // Each kind's box, then its amount: Tab and Enter go down the list.
        setTabOrder(box, edit);
    }
    // Links each amount to the next kind's box; the last amount has no next box and leads to the
    // confirm button instead.
    for (int i = 0; i + 1 < int(std::size(rows)); ++i) setTabOrder(rows[i].second, rows[i + 1].first);
    setTabOrder(rows[3].second, BitBtn1);
    grid->setColumnStretch(1, 1);
    body()->addWidget(group, 1);
    BitBtn1->setDefault(true);
    setFixedSize(446, 374);

    // clicked fires for the user's clicks but not for setChecked, so the reset in AskJointPayment
    // does not run ticked().
    connect(CheckBox1, &QCheckBox::clicked, this, &TlhjzForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TlhjzForm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TlhjzForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TlhjzForm::CheckBox4Click);
}

QList<ui::CurrencyEdit*> TlhjzForm::amounts() const
{
    // Just the four parts; CurrencyEdit1 holds the charge and must stay out of the sums.
    return {CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5};
}

void TlhjzForm::ticked(QCheckBox* box, ui::CurrencyEdit* edit)
{
    if (!box->isChecked()) {
        // Zeroed as well as disabled, because save() adds up all four amounts whether ticked or
        // not.
        edit->setValue(Money());
        edit->setEnabled(false);
        return;
    }
    // Proposes the rest of the charge, ignoring this box's own old amount: with 100 due and 60 on
    // the card, ticking cash fills in 40. If the others already exceed the charge the proposal is
    // negative, and save() refuses it.
    Money left = CurrencyEdit1->value();
    for (ui::CurrencyEdit* other : amounts())
        if (other != edit) left -= other->value();
    edit->setValue(left);
    edit->setEnabled(true);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
}

void TlhjzForm::CheckBox1Click() { ticked(CheckBox1, CurrencyEdit2); }
void TlhjzForm::CheckBox2Click() { ticked(CheckBox2, CurrencyEdit3); }
void TlhjzForm::CheckBox3Click() { ticked(CheckBox3, CurrencyEdit4); }
void TlhjzForm::CheckBox4Click() { ticked(CheckBox4, CurrencyEdit5); }

bool TlhjzForm::save()
{
    // A negative part would raise a balance, or pay cash out, without a top-up or a refund.
    for (ui::CurrencyEdit* e : amounts())
        if (e->value() < Money()) return refuse(QStringLiteral("结帐金额不能为负数，请重新输入！"), e, ui::Icon::Warning);
    Money sum;
    for (ui::CurrencyEdit* e : amounts()) sum += e->value();
    // Overpaying is refused like underpaying: 120 in cash for a charge of 100 does not pass, and
    // no change is worked out. A charge of 0 passes with nothing ticked.
    if (sum != CurrencyEdit1->value())
        return refuse(QStringLiteral("付款金额不等于结算金额，请重新输入！"), nullptr, ui::Icon::Warning);
    // Tested before the balance, so that the walk-in card gets its own message.
    if (CheckBox1->isChecked() && CurrencyEdit2->value() != Money() && MemberCardNo == members::WalkInCard)
        return refuse(retail::WalkInStoredValueRefusal(), CurrencyEdit2, ui::Icon::Warning);
    // The whole balance may be spent: with 60 on the card, 60 passes and 60.01 does not. The
    // balance is the one handed to AskJointPayment, not read again here.
    if (CheckBox1->isChecked() && CurrencyEdit2->value() > CardBalance)
        return refuse(QStringLiteral("储值卡余额不足，请重新输入！"), CurrencyEdit2, ui::Icon::Warning);
    if (!ui::confirm(QStringLiteral("确定要结帐吗？"))) return false;
    // Written only after every check and the confirmation, so a refused attempt leaves the earlier
    // values in place.
    CardPart = CurrencyEdit2->value();
    CashPart = CurrencyEdit3->value();
    CreditCardPart = CurrencyEdit4->value();
    VoucherPart = CurrencyEdit5->value();
    Confirmed = true;
    return true;
}

namespace retail {

bool AskJointPayment(Money due, const QString& card, Money balance, PaymentParts& parts)
{
    TlhjzForm* d = lhjzForm;
    d->CurrencyEdit1->setValue(due);
    // Unticking from code does not clear the amounts, so the next loop empties and disables them
    // itself.
    for (QCheckBox* box : {d->CheckBox1, d->CheckBox2, d->CheckBox3, d->CheckBox4}) box->setChecked(false);
    for (ui::CurrencyEdit* e : {d->CurrencyEdit2, d->CurrencyEdit3, d->CurrencyEdit4, d->CurrencyEdit5}) {
        e->setValue(Money());
        e->setEnabled(false);
    }
    d->CardBalance = balance;
    d->MemberCardNo = card;
    d->CashPart = d->CardPart = d->CreditCardPart = d->VoucherPart = Money();
    // The dialog is reused; a flag left over from the last payment would make a cancelled one
    // count as confirmed.
    d->Confirmed = false;
    d->showModal();
    // On cancel the caller's parts stay untouched.
    if (!d->Confirmed) return false;
    // Only these four parts are written; weChat and alipay keep what the caller had in them.
    parts.storedValue = d->CardPart;
    parts.cash = d->CashPart;
    parts.creditCard = d->CreditCardPart;
    parts.voucher = d->VoucherPart;
    return true;
}

} // namespace retail
