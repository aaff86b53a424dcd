#pragma once
// The prints of the purchase statistics: the salesmen's purchase documents,
// their summary per goods and supplier, and the purchase lines, which the
// salesman and the goods purchase statistics print under titles of their own.
// Each caller sets the range (QRLabel2), the print time (QRLabel3), the count
// and the dataset before every preview.

#include "app/reportform.h"

class TywycgdjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywycgdjreportForm(QObject* parent = nullptr);
};

class TywycghzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywycghzreportForm(QObject* parent = nullptr);
};

// A4 landscape; the title QRLabel1 and the count QRLabel17.
class TywycgmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TywycgmxreportForm(QObject* parent = nullptr);
};

extern TywycgdjreportForm* ywycgdjreportForm;
extern TywycghzreportForm* ywycghzreportForm;
extern TywycgmxreportForm* ywycgmxreportForm;
