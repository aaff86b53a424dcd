#pragma once
// The joint payment of a check-out: the amount due split over stored value,
// cash, credit card and voucher, each kind ticked before its amount is
// typed; 确定 confirms parts that add up to the amount due exactly.

#include "platform/money.h"
#include "platform/ui/editdialog.h"

class QCheckBox;

namespace ui {
class CurrencyEdit;
}

class TlhjzForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TlhjzForm(QWidget* parent = nullptr);

    ui::CurrencyEdit* CurrencyEdit1;   // 应付金额
    QCheckBox* CheckBox1;              // 储值卡结帐
    ui::CurrencyEdit* CurrencyEdit2;
    QCheckBox* CheckBox2;              // 现金结帐
    ui::CurrencyEdit* CurrencyEdit3;
    QCheckBox* CheckBox3;              // 信用卡结帐
    ui::CurrencyEdit* CurrencyEdit4;
    QCheckBox* CheckBox4;              // 代金券结帐
    ui::CurrencyEdit* CurrencyEdit5;

    bool Confirmed = false;
    Money CardBalance;        // the upper bound of the stored-value part
    QString MemberCardNo;     // the walk-in card pays nothing by stored value
    Money CashPart, CardPart, CreditCardPart, VoucherPart;

public slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();

protected:
    bool save() override;

private:
    // Ticked: the amount left after the other three; unticked: 0, and the edit off.
    void ticked(QCheckBox* box, ui::CurrencyEdit* edit);
    QList<ui::CurrencyEdit*> amounts() const;
};

extern TlhjzForm* lhjzForm;

namespace retail {

struct PaymentParts;

// The joint dialog on the amount due for the card with its balance; the
// confirmed parts into `parts` (stored value, cash, credit card, voucher).
bool AskJointPayment(Money due, const QString& card, Money balance, PaymentParts& parts);

} // namespace retail
