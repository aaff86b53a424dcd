#pragma once
// The printed sale lines: per line its date, number, goods, price after
// discount, quantity, amount and profit, with their sums and the count of lines.

#include "app/reportform.h"

class TxsdjmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxsdjmxreportForm(QObject* parent = nullptr);
};

extern TxsdjmxreportForm* xsdjmxreportForm;
