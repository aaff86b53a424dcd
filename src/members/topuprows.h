#pragma once
// The rows a top-up leaves behind, written inside the caller's save: by the
// top-up of a card and by the opening amount of a new member alike.

#include "platform/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace members {

// The [会员充值] row of a top-up.
void InsertTopUpHistory(const QString& card, const QString& name, const QString& level, const QDateTime& when,
                        Money paid, Money bonus, const QString& payKind, const QString& operatorName);
// A member top-up header: no number, [实付金额] paid, [欠款金额] −paid.
void InsertTopUpHeader(const QString& card, const QString& name, const QDate& day, Money paid, Money discount,
                       const QString& operatorName);

} // namespace members
