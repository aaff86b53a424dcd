#pragma once
// The top-up receipt: a 58 × 76 mm slip with the shop, the card, what was
// paid and credited, the balance, the time and the cashier.

#include "app/reportform.h"
#include "platform/money.h"

#include <QDateTime>

class ThyczdjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit ThyczdjreportForm(QObject* parent = nullptr);
};

extern ThyczdjreportForm* hyczdjreportForm;

namespace members {

struct TopUpReceipt {
    QString card, name, level;
    Money paid, credited, balance;
    QString payKind;
    QDateTime when;
    QString cashier;
};

// Fills the receipt's lines (the shop's name, address and telephone from
// the shop information) and shows it in the print preview.
void PrintTopUpReceipt(const TopUpReceipt& receipt);

} // namespace members
