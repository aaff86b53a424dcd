#include "datasets.h"

#include "vekoraldmform.h"

namespace basedata {

} // namespace basedata
