#pragma once
// The count sheet of a stocktaking: the warehouse, number and date over the
// counted goods with their book and counted quantities, the record count and
// both sums, the remark and the operator. Printed also without lines.

#include "app/reportform.h"
#include "inventory/stocktaking.h"

namespace db {
class Dataset;
}

class TkcpdreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TkcpdreportForm(QObject* parent = nullptr);

    // The labels written for the document; the report bound to its lines.
    void fill(const inventory::StocktakingHeader& header, db::Dataset* lines);
};

extern TkcpdreportForm* kcpdreportForm;

namespace inventory {
// The document's sheet over its lines in the print preview; nullptr when a failure was shown.
TWolaPreview* PrintStocktakingSheet(const StocktakingHeader& header, db::Dataset* lines);
} // namespace inventory
