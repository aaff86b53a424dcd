#pragma once
// The printed goods list "商品基本信息": the goods the hub's list shows,
// with the record count and the stock total.

#include "app/reportform.h"

class TspxxszreportForm : public app::ReportForm {
    Q_OBJECT
public:
    TspxxszreportForm();
};

extern TspxxszreportForm* spxxszreportForm;

namespace basedata {
// Prints the goods list as it is filtered now, through the shared preview.
void PrintGoodsList(db::Dataset* list);
} // namespace basedata
