#pragma once
// The salesman performance prints: the figures of every salesman under their
// two header rows, and one salesman's customers with what they bought, paid
// and still owe. The window sets the range, the time, the count and the list.

#include "app/reportform.h"

class TywyyjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywyyjreportForm(QObject* parent = nullptr);
};

class TywyyjmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywyyjmxreportForm(QObject* parent = nullptr);
};

extern TywyyjreportForm* ywyyjreportForm;
extern TywyyjmxreportForm* ywyyjmxreportForm;
