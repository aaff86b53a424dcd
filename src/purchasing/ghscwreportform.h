#pragma once
// The printed account table of the suppliers: per supplier its purchases,
// returns and their difference under one caption, its payable, paid and
// their difference under another, with the sums and the row count.

#include "app/reportform.h"

class TghscwreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TghscwreportForm(QObject* parent = nullptr);
};

extern TghscwreportForm* ghscwreportForm;
