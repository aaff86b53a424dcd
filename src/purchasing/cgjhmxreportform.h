#pragma once
// The printed lines of purchases: date, number, goods, price, quantity and
// amount, with the sums of quantity and amount and the count of lines.

#include "app/reportform.h"

class TcgjhmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TcgjhmxreportForm(QObject* parent = nullptr);

    // The column the date field prints: [进货日期] as laid out, or a list's own name for it.
    void setDateColumn(const QString& column) { QuickRep1->setFieldColumn("QRDBText1", column); }
};

extern TcgjhmxreportForm* cgjhmxreportForm;
