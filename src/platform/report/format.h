#pragma once
// Display masks of printed numbers ("0.00", "#,##0.00", "0.####") and the
// default text of values and sums.

#include "platform/money.h"

#include <QString>
#include <QVariant>

namespace report {

// A number written with a mask: zeros are digits always written, '#' digits
// written only when they matter, ',' in the integer part groups thousands;
// text before and after the digits is kept. Decimals are rounded on the
// decimal value, halves to the even digit. An empty mask gives the default text.
QString formatNumber(Money value, const QString& mask);
QString formatNumber(double value, const QString& mask);

// A value of a data field: null prints empty; numbers take the mask when there
// is one; everything else prints in its default text form.
QString formatValue(const QVariant& value, const QString& mask);

// The default text of an amount: as many decimals as it has, "12.5", "100".
QString plainText(Money value);

// The text of the print-time labels: prefix + "yyyy-MM-dd hh:mm:ss" + four spaces.
QString printTimeText(const QString& prefix = QStringLiteral("打印时间："));

} // namespace report
