#pragma once
// The print of the goods a stocktaking left out: their number, name, unit,
// model, colour, quantity and warehouse, the print date and the record count.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TpypkreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TpypkreportForm(QObject* parent = nullptr);

    // The date and count labels written for the rows; the report bound to them.
    void fill(db::Dataset* rows);
};

extern TpypkreportForm* pypkreportForm;
