#pragma once
// The data module's datasets that the base-data windows use, each made
// with its SQL on first use.

#include "dataset.h"

namespace basedata {

} // namespace basedata
