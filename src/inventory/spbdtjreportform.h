#pragma once
// The printed goods-movement statistics: per goods its stock, purchases,
// purchase returns and sales with their totals, over the query's dates,
// with the sums of every figure and the count of goods.

#include "app/reportform.h"

class TspbdtjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TspbdtjreportForm(QObject* parent = nullptr);

    // The date range, the print time and the count written; the report bound to the statistics.
    void fill(const QString& d1, const QString& d2, db::Dataset* statistics);
};

extern TspbdtjreportForm* spbdtjreportForm;

namespace inventory {

// The statistics [商品变动统计] as they stand, over the query's date texts
// d1 to d2, in the print preview. Returns the preview, or nullptr when a
// failure was shown instead.
TWolaPreview* PrintGoodsMovementStatistics(const QString& d1, const QString& d2);

} // namespace inventory
