#include "inventory/goodsmovementstats.h"

namespace inventory {

// The statistics come with the stock query's second page; until then nothing is counted.
void RebuildGoodsMovementStatistics(const QString&, const QString&, const QString&)
{
}

} // namespace inventory
