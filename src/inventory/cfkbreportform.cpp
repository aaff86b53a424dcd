#include "inventory/cfkbreportform.h"

namespace inventory {

// The layout comes with the split and bundle document; until then nothing is shown.
TWolaPreview* PrintSplitBundleDocument(basedata::DocumentKind, const QString&)
{
    return nullptr;
}

} // namespace inventory
