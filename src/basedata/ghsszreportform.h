#pragma once
// The printed supplier list: the suppliers as the list shows them, with
// what the shop owes each, under the title "供货商信息" and the print time,
// with their count.

#include "app/reportform.h"

class TghsszreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TghsszreportForm(QObject* parent = nullptr);
};

extern TghsszreportForm* ghsszreportForm;
