#pragma once
// The printed stock list "库存变动情况": the rows the current-stock query
// shows, filter included and in its order, with the warehouse, the print
// time, the record count and the sums of stock, sales and stock values.

#include "app/reportform.h"

class TkcbdreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TkcbdreportForm(QObject* parent = nullptr);

    // The warehouse, the print time and the count written; the report bound to the list.
    void fill(const QString& warehouse, db::Dataset* list);
};

extern TkcbdreportForm* kcbdreportForm;

namespace inventory {

// The stock list as it is filtered now, under the warehouse box's text
// ("所有仓库" for the total list), in the print preview. Returns the
// preview, or nullptr when a failure was shown instead.
TWolaPreview* PrintStockList(const QString& warehouse, db::Dataset* list);

} // namespace inventory
