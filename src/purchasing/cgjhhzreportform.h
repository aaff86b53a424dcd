#pragma once
// The printed goods summary of purchases: per goods its quantity, amount
// and present stock, with their sums and the count of goods.

#include "app/reportform.h"

class TcgjhhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TcgjhhzreportForm(QObject* parent = nullptr);
};

extern TcgjhhzreportForm* cgjhhzreportForm;
