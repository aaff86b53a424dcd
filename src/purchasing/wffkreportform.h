#pragma once
// The supplier payment voucher: a 210.08 × 90 mm slip with the date and
// number, the paying shop and the supplier paid, the amount in capitals and
// in figures, the method, remark, handler and operator. It prints a voucher
// being entered and re-prints a saved payment or opening payable.

#include "app/reportform.h"
#include "platform/money.h"

#include <QDate>

class TWolaPreview;

class TwffkreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TwffkreportForm(QObject* parent = nullptr);
};

extern TwffkreportForm* wffkreportForm;

namespace purchasing {

// What the voucher shows besides the shop and the supplier's contact, which it reads.
struct PaymentVoucher {
    QDate date;
    QString number;
    QString supplier;
    Money amount;
    QString method, remark, handler, operatorName;
};

// Fills the voucher's labels and shows it in the print preview; nullptr when
// a failure was shown instead.
TWolaPreview* PrintPaymentVoucher(const PaymentVoucher& voucher);

} // namespace purchasing
