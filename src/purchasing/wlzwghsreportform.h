#pragma once
// The printed list of a supplier's documents: date, supplier, number, kind,
// the four amounts with their sums, handler and operator, under a title and
// date range the caller writes, with their count.

#include "app/reportform.h"

class TwlzwghsreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TwlzwghsreportForm(QObject* parent = nullptr);

    // The column the supplier field prints: [供货商] as laid out, or a list's own name for it.
    void setSupplierColumn(const QString& column) { QuickRep1->setFieldColumn("QRDBText2", column); }
    // The first four fields pointed at a list's own names for date, supplier, number and kind.
    void pointAt(const QString& date, const QString& supplier, const QString& number, const QString& kind)
    {
        QuickRep1->setFieldColumn("QRDBText1", date);
        setSupplierColumn(supplier);
        QuickRep1->setFieldColumn("QRDBText3", number);
        QuickRep1->setFieldColumn("QRDBText4", kind);
    }
};

extern TwlzwghsreportForm* wlzwghsreportForm;
