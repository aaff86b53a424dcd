#pragma once
// The data module's datasets that the base-data windows use, each made
// with its SQL on first use.

#include "dataset.h"

namespace basedata {

// Warehouses and employees: the lists and their printed lists.
db::Dataset* ADODS_ck();
db::Dataset* ADODS_ygxx();

} // namespace basedata
