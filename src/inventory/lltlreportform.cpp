#include "inventory/lltlreportform.h"

namespace inventory {

// The layout comes with the transfer slip; until then nothing is shown.
TWolaPreview* PrintTransferSlip(const QString&)
{
    return nullptr;
}

} // namespace inventory
