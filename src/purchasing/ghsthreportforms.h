#pragma once
// The printed returns to suppliers: the summary by goods and supplier and
// the flow of every returned line, each with its sums and row count.

#include "app/reportform.h"

class TghsthhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TghsthhzreportForm(QObject* parent = nullptr);
};

class TghsthmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TghsthmxreportForm(QObject* parent = nullptr);
};

extern TghsthhzreportForm* ghsthhzreportForm;
extern TghsthmxreportForm* ghsthmxreportForm;
