#pragma once
// Member pending bills ([会员挂帐单] with its lines in [会员挂帐单明细]): a
// till sale parked for its member, to be taken back and checked out later.

#include "basedata/linebuffer.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace retail {

struct PendingBill {
    QString card, name;       // the member on the sale window
    QString operatorName;
    QDateTime parkedAt;       // its date is the bill's date and numbers it
    QList<basedata::DocumentLine> lines;
};

// Parks the bill in one transaction: draws its "GZ" number for the date,
// writes the header with the lines' quantity and amount totals (the sum of
// the lines' amounts), then the lines in their order; nothing else.
// Returns the number. Raises db::DbError with nothing written when the
// database refuses any of it.
QString ParkSale(const PendingBill& bill);

// The bill's lines in the order they were parked, with the prices,
// discounts and amounts they had then.
QList<basedata::DocumentLine> PendingBillLines(const QString& number);

// Deletes the bill, its lines first, in one transaction.
void DeletePendingBill(const QString& number);

} // namespace retail
