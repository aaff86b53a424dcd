#pragma once
// The printed goods summary of sales: per goods its quantity, amount and
// present stock, with their sums and the count of goods.

#include "app/reportform.h"

class TxsdhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxsdhzreportForm(QObject* parent = nullptr);
};

extern TxsdhzreportForm* xsdhzreportForm;
