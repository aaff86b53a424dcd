#pragma once
// The printed list of sales documents: per sale its date, customer, number,
// amounts and payment ways, with their sums and the count of documents.

#include "app/reportform.h"

class TwlzwkhreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TwlzwkhreportForm(QObject* parent = nullptr);
};

extern TwlzwkhreportForm* wlzwkhreportForm;
