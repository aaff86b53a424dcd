#pragma once
// The printed employee list: the employees as the list shows them, under
// the title "员工信息" and the print time, with their count.

#include "app/reportform.h"

class TygszreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TygszreportForm(QObject* parent = nullptr);
};

extern TygszreportForm* ygszreportForm;
