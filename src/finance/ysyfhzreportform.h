#pragma once
// The printed payables: each party with what is owed either way, both sums.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TysyfhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TysyfhzreportForm(QObject* parent = nullptr);

    // The payables as listed, with the print time.
    TWolaPreview* printPayables(db::Dataset* payables);
};

extern TysyfhzreportForm* ysyfhzreportForm;
