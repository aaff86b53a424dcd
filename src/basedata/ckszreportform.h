#pragma once
// The printed warehouse list: the warehouses as the list shows them, under
// the title "仓库信息" and the print time.

#include "app/reportform.h"

class TckszreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TckszreportForm(QObject* parent = nullptr);
};

extern TckszreportForm* ckszreportForm;
