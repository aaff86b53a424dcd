#include "datasets.h"

#include "vekoraldmform.h"

namespace basedata {

// Warehouses and employees
db::Dataset* ADODS_ck() { return vekoralDMForm->dataset("ADODS_ck", "select * from [仓库] order by [编号]"); }
db::Dataset* ADODS_ygxx() { return vekoralDMForm->dataset("ADODS_ygxx", "select * from [员工信息] order by [编号]"); }

} // namespace basedata
