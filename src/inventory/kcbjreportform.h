#pragma once
// The printed stock alarm: the alarm list as the window shows it, filter
// included, under the print time, with its count of rows.

#include "app/reportform.h"

class TkcbjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TkcbjreportForm(QObject* parent = nullptr);

    // The print time and the count of the list's rows written; the report bound to the list.
    void fill(db::Dataset* alarms);
};

extern TkcbjreportForm* kcbjreportForm;

namespace inventory {

// The alarm list as it stands, in the print preview. Returns the preview,
// or nullptr when a failure was shown instead.
TWolaPreview* PrintStockAlarms();

} // namespace inventory
