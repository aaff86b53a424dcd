#pragma once
// The salesman sales statistics' list prints: its documents with their
// amounts, and its summary per goods with quantity, amount, profit and stock.
// The window sets the title, the range, the time, the count and the list.

#include "app/reportform.h"

class TywyxsdjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywyxsdjreportForm(QObject* parent = nullptr);
};

class TywyxshzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywyxshzreportForm(QObject* parent = nullptr);
};

extern TywyxsdjreportForm* ywyxsdjreportForm;
extern TywyxshzreportForm* ywyxshzreportForm;
